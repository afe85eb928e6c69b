/*
 * Puts pictures on sprites and textures, and works out sizes for a layout 720 units high. A
 * texture request first looks for a packaged picture under the address without its extensions, and
 * on a hit the callback runs before the call returns. Otherwise a download starts, and its end
 * sets the picture, settles the icon and reports the outcome.
 */
#include "foundation/pictures/Textures.h"

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "foundation/pictures/FacebookPictureDownloader.h"
#include "foundation/util/Text.h"

namespace varnock {
namespace Util {

void SetSpriteWithScale(Ref<Sprite> sprite, const std::string& iconName, float scale) {
  if (iconName.empty()) return;
  sprite->spriteName = iconName;
  sprite->MakePixelPerfect();
  if (scale != 0) sprite->gameObject()->scale = {scale, scale};
}

void SetSpriteWithHeight(Ref<Sprite> sprite, const std::string& iconName, int height) {
  if (iconName.empty()) return;
  // A scale of 0 leaves the object's scale alone, so this sets only the name and the natural size,
  // which the next lines measure.
  SetSpriteWithScale(sprite, iconName, 0);
  if (height != 0 && sprite->Height() > 0) {
    // A height of 60 for a sprite 120 high gives a scale of 0.5 on both axes.
    sprite->gameObject()->scale = Vec2(height, height) / sprite->Height();
  }
}

}  // namespace Util

namespace Orlo::Util {
namespace {

void ShowIcon(Ref<GameObject> loadingIcon, bool isShown) {
  if (loadingIcon) loadingIcon->SetActive(isShown);
}

bool UsePackaged(const std::string& url, Ref<Texture> texture, const TextureCallback& callback) {
  const BitmapPtr picture = GetTexture(StripExtensions(url));
  if (!picture) return false;
  texture->picture = picture;
  if (callback) callback(true);
  return true;
}

// When the texture is gone by the end of the download, so is whoever asked: nothing is called.
JobPtr DownloadInto(const std::string& url, Ref<Texture> texture, Ref<GameObject> loadingIcon,
                    bool keepIconOnFailure, TextureCallback callback) {
  return FacebookPictureDownloader::DownloadPictureFromURL(
      url, [=, callback = std::move(callback)](const BitmapPtr& picture) {
        if (!texture) return;
        if (picture) texture->picture = picture;
        // After a failure SetOrDownloadTexture keeps its icon, because it has already cleared the
        // old picture.
        if (picture || !keepIconOnFailure) ShowIcon(loadingIcon, false);
        if (callback) callback(picture != nullptr);
      });
}

}  // namespace

BitmapPtr GetTexture(const std::string& path) {
  return path.empty() ? nullptr : Resources::LoadTexture(path);
}

void SetOrDownloadTexture(const std::string& url, Ref<Texture> contentTexture,
                          Ref<GameObject> loadingIcon, TextureCallback callback) {
  if (UsePackaged(url, contentTexture, callback)) return;
  ShowIcon(loadingIcon, true);
  // Cleared before the download starts, so that this cannot wipe a picture that has just come.
  contentTexture->picture = nullptr;
  DownloadInto(url, contentTexture, loadingIcon, /*keepIconOnFailure=*/true, std::move(callback));
}

JobPtr DownloadTexture(const std::string& url, Ref<Texture> contentTexture,
                       Ref<GameObject> loadingIcon, TextureCallback callback) {
  // Hidden before the packaged lookup, so that the icon is off on both paths.
  ShowIcon(loadingIcon, false);
  if (UsePackaged(url, contentTexture, callback)) return nullptr;
  return DownloadInto(url, contentTexture, loadingIcon, /*keepIconOnFailure=*/false,
                      std::move(callback));
}

float uiScreenWidth() {
  // A window of 1920 by 1080 gives 1920 * 720 / 1080 = 1280 units.
  return Screen::Current().width * uiScreenHeight() / Screen::Current().height;
}

int GetActualPanelWidth(int width) { return static_cast<int>(uiScreenWidth() - width); }

Vec2 GetScale(int panelWidth) {
  constexpr float kScalePerUnit = 0.00305f;
  // With 1280 units across and a panel of 280, this is 1000 * 0.00305 = 3.05.
  const float scale = GetActualPanelWidth(panelWidth) * kScalePerUnit;
  return {scale, scale};
}

}  // namespace Orlo::Util
}  // namespace varnock
