#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Widget.h"
#include "foundation/jobs/Job.h"

namespace varnock {
namespace Util {

// Both show the picture at its natural size, and then scale its object unless given 0. An empty
// name changes nothing.
void SetSpriteWithScale(Ref<Sprite> sprite, const std::string& iconName, float scale);
void SetSpriteWithHeight(Ref<Sprite> sprite, const std::string& iconName, int height);

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::SetSpriteWithHeight, varnock::Util::SetSpriteWithScale;

// A packaged picture, or null.
BitmapPtr GetTexture(const std::string& path);

using TextureCallback = std::function<void(bool hasPicture)>;

// Both take the packaged picture of that name when there is one, and else download it.
// This one shows the icon in place of the old picture until the new one has come.
void SetOrDownloadTexture(const std::string& url, Ref<Texture> contentTexture,
                          Ref<GameObject> loadingIcon = {}, TextureCallback callback = {});
// This one hides the icon and leaves the old picture meanwhile. Null when nothing is downloaded.
JobPtr DownloadTexture(const std::string& url, Ref<Texture> contentTexture,
                       Ref<GameObject> loadingIcon = {}, TextureCallback callback = {});

// The window as a layout 720 units high would see it.
inline float uiScreenHeight() { return 720; }
float uiScreenWidth();
int GetActualPanelWidth(int width);
Vec2 GetScale(int panelWidth);

}  // namespace Orlo::Util
}  // namespace varnock
