/*
 * Fetches one picture: from the cache folder if a file for its address is there, otherwise over
 * the network, storing what proves to be a real picture. StartDownload runs LoadImage as a job
 * with a time limit; LoadImage settles the address, reads or downloads, and passes results to
 * Deliver. Data is decoded before it is accepted, and the service's question-mark placeholder is
 * treated as no picture. The callback is used at most once, as Deliver takes it out first.
 */
#include "foundation/pictures/PictureDownloaderJob.h"

#include "foundation/pictures/PictureFetch.h"
#include "foundation/util/Hash.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Url.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;

constexpr Seconds kTimeLimit = 100;

// Null for data that is no picture, and for the placeholder however it is encoded.
BitmapPtr DecodeGenuine(std::string_view bytes) {
  static const BitmapPtr placeholder = Bitmap::Decode(PictureDownloaderJob::QuestionMarkPNG());
  const BitmapPtr picture = Bitmap::Decode(bytes);
  const bool isPlaceholder =
      picture && picture->width == placeholder->width && picture->pixels == placeholder->pixels;
  return isPlaceholder ? nullptr : picture;
}

// The cache is only a convenience: trouble with it never keeps a picture from its caller.

std::optional<std::string> ReadCached(const fs::path& file) {
  try {
    return platform::ReadFile(file);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

void WriteCached(const fs::path& file, std::string_view bytes) {
  try {
    platform::WriteFileAtomically(file, bytes);
  } catch (const std::system_error&) {
    // It is downloaded again next time.
  }
}

}  // namespace

void PictureDownloaderJob::StartDownload() {
  // The routine gets its own shared pointer, so this object lives on even if its owner lets go of
  // it. It must therefore already be owned by a shared pointer, or shared_from_this throws.
  const JobPtr job = Job::Create(LoadImage(shared_from_this()));
  job->OnJobComplete.emplace_back(
      [self = shared_from_this()](bool) { self->OnDownloadComplete(); });
  job->Kill(kTimeLimit);
  job_ = job;
}

Routine PictureDownloaderJob::LoadImage(std::shared_ptr<PictureDownloaderJob> download) {
  std::string url = download->m_AvatarURL;
  // An address takes precedence; the id serves only when there is none. The cache file is named
  // after the resulting address, so both ways to the same picture share one file.
  if (url.empty()) url = GetFacebookPictureURLFromID(download->m_FacebookID);
  const fs::path file = CacheFileOf(url);

  if (const auto cached = ReadCached(file)) {
    if (const BitmapPtr picture = DecodeGenuine(*cached)) {
      download->Deliver(picture);
    } else {
      std::error_code ignored;
      fs::remove(file, ignored);
    }
    co_return;
  }

  const auto response = FetchPicture(url);
  while (!response->isDone) co_await NextFrame();
  if (!response->error.empty()) {
    download->Deliver(nullptr);
  } else if (const BitmapPtr picture = DecodeGenuine(response->body)) {
    // Stores the bytes as received, and before delivery, so that the callback can already find the
    // file in the cache.
    WriteCached(file, response->body);
    download->Deliver(picture);
  }
}

// The download is over before the callback runs, so that the callback may ask for the picture anew.
void PictureDownloaderJob::Deliver(BitmapPtr picture) {
  // Moved out first, because OnDownloadComplete clears the member and the receiver would be lost.
  const PictureCallback receiver = std::move(callback);
  OnDownloadComplete();
  if (receiver) receiver(std::move(picture));
}

// Runs again when the job completes after a delivery; the second run changes nothing.
void PictureDownloaderJob::OnDownloadComplete() {
  callback = nullptr;
  isOver_ = true;
}

std::string PictureDownloaderJob::GetFacebookPictureURLFromID(const std::string& facebookID) {
  if (facebookID.empty()) return "";
  // Encoded so that special characters in the id cannot alter the path of the address.
  return platform::Setting("socialPictureHost") + '/' + platform::PercentEncode(facebookID) +
         "/picture";
}

fs::path PictureDownloaderJob::CacheFileOf(const std::string& url) {
  const fs::path folder = platform::Get().folders.cache / "fbcache";
  std::error_code ignored;
  // A failure here is ignored: a later write then fails, which WriteCached absorbs, and the
  // picture still reaches its caller.
  fs::create_directories(folder, ignored);
  // The hash turns an address of any length, slashes included, into a short, valid file name.
  return folder / Util::SHA1Encode(url);
}

std::string_view PictureDownloaderJob::QuestionMarkPNG() {
  // Static, since the returned view points into this string and must outlast the call.
  static const std::string png = FromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAIAAABLbSncAAAAQUlEQVR42nWMCwoAIAhDp11cT75M6UPRY4"
      "jDOWUBbCWKQGTMuI7AtjyDa29mhtL5ihW8/khh3R+yqoged0yr+NABgURD2+dOnnMAAAAASUVORK5CYII=");
  return png;
}

}  // namespace varnock
