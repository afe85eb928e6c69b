/*
 * Checks picture downloads, their cache on disk and the helpers that put pictures on textures and
 * sprites. A loopback server serves the tests that need a real transfer, while FakeHttp lets a
 * test choose the bytes or have no answer at all. The fixture's `note` turns each answer into a
 * width, so `widths` shows both how often a caller was answered and with what. Between a request
 * and its checks the engine has to be stepped, with Run where time must pass and with bare steps
 * where it must not.
 */
#include <gmock/gmock.h>

#include "engine/Screen.h"
#include "foundation/pictures/FacebookPictureDownloader.h"
#include "foundation/pictures/Textures.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/util/Hash.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"
#include "support/LoopbackHttpServer.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;
using namespace FacebookPictureDownloader;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kUrl[] = "https://pictures.example/asha.png";

// One row of default pixels: the width is all that differs, so it identifies the picture that
// comes back.
std::string PngOfWidth(int width) {
  return Bitmap{width, 1, std::vector<Bitmap::Pixel>(width)}.EncodePng();
}

class PicturesTest : public test::EngineTest {
 protected:
  static test::FakeHttp& UseFakeHttp() {
    return test::UseFake<test::FakeHttp>(platform::Get().http);
  }

  // Notes the width of each picture that arrives, or 0 for none.
  const PictureCallback note = [this](const BitmapPtr& picture) {
    widths.push_back(picture ? picture->width : 0);
  };
  std::vector<int> widths;
  const fs::path cache = platform::Get().folders.cache;
};

TEST_F(PicturesTest, DownloadsOnceForTheLatestCallerAndThenServesTheCache) {
  const test::LoopbackHttpServer server([png = PngOfWidth(3)](const std::string&) {
    return test::LoopbackHttpServer::Answer(200, png);
  });
  const std::string url = server.Url("/asha.png");
  // The second request for the same URL joins this job and takes over its callback, so the first
  // callback fails the test if it ever runs.
  const JobPtr job = DownloadPictureFromURL(url, [](const BitmapPtr&) { ADD_FAILURE(); });
  EXPECT_EQ(DownloadPictureFromURL(url, note), job);
  // Frames without time: the time limit must not run out while the real server answers.
  while (job->IsRunning()) engine->Step();
  // The cache file is named by the SHA-1 of the whole URL, so neither slashes nor a query can
  // shape its path.
  EXPECT_EQ(test::ReadFile(cache / "fbcache" / Util::SHA1Encode(url)), PngOfWidth(3));

  DownloadPictureFromURL(url, note);
  Run(1);
  EXPECT_THAT(widths, ElementsAre(3, 3));
  // Two pictures were handed on but one request was served: the second came from the cache.
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(PicturesTest, ALocalFileOrAnOfflineDeviceGivesNothing) {
  // A genuine picture lies at that path, so the 0 noted for the file URL cannot be put down to a
  // missing or broken file.
  test::WriteFile(folder.Path() / "private.png", PngOfWidth(3));
  const JobPtr job =
      DownloadPictureFromURL("file://" + (folder.Path() / "private.png").string(), note);
  while (job->IsRunning()) engine->Step();

  test::UseFake<test::FakeDevice>(platform::Get().device).isReachable = false;
  // Offline there is no job to wait for. The caller is answered before the call returns, as no
  // step lies between it and the check of `widths`.
  EXPECT_EQ(DownloadPictureFromURL(kUrl, note), nullptr);
  EXPECT_THAT(widths, ElementsAre(0, 0));
}

TEST_F(PicturesTest, WhatIsNoGenuinePictureIsNeitherKeptNorHandedOn) {
  test::FakeHttp& http = UseFakeHttp();
  // Encoding it again keeps the pixels but may change the bytes, so the placeholder has to be
  // known by its picture and not by its file.
  const std::string placeholder =
      Bitmap::Decode(PictureDownloaderJob::QuestionMarkPNG())->EncodePng();
  // The cases are a valid picture that is only the placeholder, bytes that are no picture, and a
  // picture 5000 pixels wide.
  for (const std::string& bytes : {placeholder, std::string("<html>"), PngOfWidth(5000)}) {
    http.pages[kUrl] = bytes;
    DownloadPictureFromURL(kUrl, note);
    Run(1);
    EXPECT_FALSE(IsPictureAlreadyDownloaded(kUrl));

    // The same bytes are now planted in the cache, as if an earlier run had left them. They must
    // be dropped from there too.
    test::WriteFile(PictureDownloaderJob::CacheFileOf(kUrl), bytes);
    DownloadPictureFromURL(kUrl, note);
    Run(1);
    EXPECT_FALSE(IsPictureAlreadyDownloaded(kUrl));
  }
  // A rejected picture does not call back at all, not even with null, unlike a file URL or an
  // offline device.
  EXPECT_THAT(widths, IsEmpty());
  // One request for each kind of bytes: the planted files were read and dropped without a new
  // request in the same call.
  EXPECT_EQ(http.requests.size(), 3u);
}

TEST_F(PicturesTest, AStalledDownloadIsGivenUpAfterAHundredSeconds) {
  test::FakeHttp& http = UseFakeHttp();
  http.isSilent = true;
  // The calls come at 0, 99 and 101 seconds. The one at 99 joins the download still running; by
  // 101 that one has been given up, so the last call sends the second request.
  for (const Seconds pause : {99, 2, 1}) {
    DownloadPicture("7/../x", note);
    Run(pause);
  }
  ASSERT_EQ(http.requests.size(), 2u);
  // The slashes of the id are escaped, so it stays a single segment of the path and cannot climb
  // out of it.
  EXPECT_EQ(http.requests[0].url, "https://graph.example.com/7%2F..%2Fx/picture");
  EXPECT_THAT(widths, IsEmpty());
}

TEST_F(PicturesTest, ClearingStaysInsideTheCache) {
  const fs::path outside = folder.Path() / "saves";
  for (const fs::path& file :
       {outside / "keep", cache / "fbcache/sub/keep", cache / "fbcache/old"}) {
    test::WriteFile(file, "x");
  }
  // A link inside the cache that leads out of it: clearing it by name must not delete what it
  // points to.
  fs::create_directory_symlink(outside, cache / "link");
  // An absolute path appended to another with std::filesystem replaces it altogether, so the
  // second name would lead straight to the saves. The valid name comes last, and the ones before
  // it must not throw.
  for (const char* name : {"../saves", outside.c_str(), "link", "missing", "fbcache"})
    ClearFBCache(name);

  EXPECT_TRUE(fs::exists(outside / "keep"));
  // Clearing removes the files directly in the folder and leaves its subfolders alone.
  EXPECT_TRUE(fs::exists(cache / "fbcache/sub/keep"));
  EXPECT_FALSE(fs::exists(cache / "fbcache/old"));
  EXPECT_EQ(LocalStorage::GetLocalStorage("Varnock").GetLong("fb_cache_cleared_timestamp"),
            clock->UtcSeconds());
}

TEST_F(PicturesTest, TheLoadingIconStaysUntilAPictureHasCome) {
  test::FakeHttp& http = UseFakeHttp();
  const auto texture = GameObject::Create("Photo")->Add<Texture>();
  const auto icon = GameObject::Create("Loading");
  std::vector<bool> results;
  const auto noteResult = [&](bool hasPicture) { results.push_back(hasPicture); };

  // No page is set for the URL yet, so this download brings no picture: the result is false and
  // the icon stays.
  Orlo::Util::SetOrDownloadTexture(kUrl, texture, icon, noteResult);
  Run(1);
  EXPECT_TRUE(icon->IsActive());

  http.pages[kUrl] = PngOfWidth(3);
  Orlo::Util::SetOrDownloadTexture(kUrl, texture, icon, noteResult);
  Run(1);
  EXPECT_FALSE(icon->IsActive());

  // A download that outlives its texture.
  EXPECT_NE(Orlo::Util::DownloadTexture("https://pictures.example/late", texture, icon, noteResult),
            nullptr);
  // The old picture stays on the texture while the next one is loading.
  EXPECT_EQ(texture->picture->width, 3);
  Destroy(texture);
  Run(1);
  // The late download reports nothing once its texture is destroyed; the two results are those of
  // the first two calls.
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(PicturesTest, SizesASpriteAndTheLayout) {
  const auto sprite = GameObject::Create("Card")->Add<Sprite>();
  Util::SetSpriteWithHeight(sprite, "CARD_BASE", 71);
  // Neither an empty name nor a scale of 0 may touch the sprite, or its height would no longer be
  // 71.
  Util::SetSpriteWithScale(sprite, "", 3);
  Util::SetSpriteWithScale(sprite, "CARD_BASE", 0);
  EXPECT_FLOAT_EQ(sprite->WorldBounds().Size().y, 71);

  Screen::Resize({2160, 1080});
  EXPECT_EQ(Orlo::Util::GetActualPanelWidth(440), 1000);
  EXPECT_FLOAT_EQ(Orlo::Util::GetScale(440).x, 3.05f);
}

}  // namespace
}  // namespace varnock
