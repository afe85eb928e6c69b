/*
 * Shares a stored picture with a store link, fetching the picture first if it is not on disk.
 * ShareScreenshot runs as a routine, so the game goes on during the download. Share then picks the
 * way by platform: a chooser built through the Java bridge on Android, the shell elsewhere.
 */
#include "home/popups/ShareScript.h"

#include <fmt/core.h>
#include <filesystem>

#include "engine/widgets/Button.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "trickgame/VN_Util.h"

namespace varnock {
namespace {

constexpr char kPictureFile[] = "teenpattishare.jpg";
constexpr char kChooserTitle[] = "share your new score";
constexpr Seconds kPauseAfterWriting = 0.3;

std::string ShareText() {
  return fmt::format("Welcome to Varnock {}/store/apps/details?id={}",
                     platform::Setting("storeHost"), platform::Setting("packageId"));
}

void OpenAndroidChooser(platform::JavaBridge& java, const std::filesystem::path& picture) {
  const std::string intentClass = "android.content.Intent";
  const platform::JavaObject intent = java.New(intentClass);
  java.Call(intent, "setAction", {java.GetStatic(intentClass, "ACTION_SEND")});
  const auto uri = java.CallStatic("android.net.Uri", "parse", {"file://" + picture.string()});
  // The picture and the text travel as two extras of one intent, so the receiving app can take
  // either or both.
  java.Call(intent, "putExtra", {java.GetStatic(intentClass, "EXTRA_STREAM"), uri});
  java.Call(intent, "putExtra", {java.GetStatic(intentClass, "EXTRA_TEXT"), ShareText()});
  java.Call(intent, "setType", {std::string("image/jpeg")});
  const auto chooser =
      java.CallStatic(intentClass, "createChooser", {intent, std::string(kChooserTitle)});
  java.Call(java.CurrentActivity(), "startActivity", {chooser});
}

void Share(const std::filesystem::path& picture) {
  platform::JavaBridge& java = *platform::Get().java;
  if (java.IsAndroid()) {
    OpenAndroidChooser(java, picture);
  } else {
    // Only the title and text go this way; the picture is not passed on.
    platform::Get().shell->Share(kChooserTitle, ShareText());
  }
}

Routine DownloadTo(std::filesystem::path file) {
  return VN_Util::fetchImageAtUrl(platform::Setting("sharePictureUrl"),
                                  [file = std::move(file)](const BitmapPtr& picture) {
                                    if (picture)
                                      platform::WriteFileAtomically(file, picture->EncodeJpeg());
                                  });
}

}  // namespace

void ShareScript::Start() { OnClick(m_ShareButton, Bind(this, &ShareScript::ShareButtonOnTap)); }

Routine ShareScript::ShareScreenshot() {
  co_await NextFrame();
  const std::filesystem::path picture = platform::Get().folders.data / kPictureFile;
  if (!std::filesystem::exists(picture)) {
    Routine download = DownloadTo(picture);
    co_await download;
    // The download reports no result, so the file itself tells whether it worked. On failure
    // nothing is shared, and the next tap tries again.
    if (!std::filesystem::exists(picture)) co_return;
    co_await Wait(kPauseAfterWriting);
  }
  Share(picture);
}

}  // namespace varnock
