/*
 * Sizes, downloads and trims pictures, and makes nicknames and amount texts for the game's
 * screens. A download runs as a routine that looks once a frame whether the data has come, then
 * passes the decoded picture to a callback, which fills the texture widget. The functions stand
 * alone, apart from the nickname document, which stays loaded after its first use.
 */
#include "trickgame/VN_Util.h"

#include <algorithm>
#include <cstdlib>

#include "core/startup/GameManager.h"
#include "engine/Random.h"
#include "engine/widgets/Widget.h"
#include "foundation/json/Documents.h"
#include "foundation/pictures/PictureFetch.h"
#include "foundation/util/Chips.h"
#include "platform/Platform.h"

namespace varnock::VN_Util {
namespace {

// Rows lie one after another, so in a picture 4 wide the pixel at x 1, y 2 has index 9. The cast
// comes before the multiplication so that the product is formed in size_t, not int.
Bitmap::Pixel PixelAt(const Bitmap& picture, int x, int y) {
  return picture.pixels.at(static_cast<size_t>(y) * picture.width + x);
}

}  // namespace

void SetObjectBySizeHeight(int iSize, Ref<GameObject> go) {
  if (!go->Get<Sprite>() && !go->Get<Texture>()) return;
  const Ref<Widget> widget = go->Get<Widget>();
  widget->MakePixelPerfect();
  widget->aspectLock = Widget::AspectLock::ByHeight;
  widget->Height(static_cast<float>(iSize));
}

Routine fetchImageAtUrl(std::string url, std::function<void(BitmapPtr)> completionHandler) {
  const auto download = FetchPicture(url);
  while (!download->isDone) co_await NextFrame();
  // A reported error outweighs whatever body arrived. The handler is called on failure too, so it
  // must accept null.
  completionHandler(download->error.empty() ? Bitmap::Decode(download->body) : nullptr);
}

Routine DownloadTextureFromURL(bool isMe, bool isUpdateTexture, std::string url,
                               Ref<GameObject> GoFacebookPicture, int iSize,
                               std::function<void(bool)> VN_LoadingDone) {
  // Captured by copy, because the handler runs frames later, when this function's parameters are
  // gone.
  return fetchImageAtUrl(std::move(url), [=](const BitmapPtr& picture) {
    if (!picture) return;
    // Stored before the target object is tested, so the local player's picture is kept even when
    // there is nothing left to show it on.
    if (isMe && isUpdateTexture) GameManager::Instance->mFaceBookTex = picture;
    if (!GoFacebookPicture) return;
    const Ref<Texture> texture = GoFacebookPicture->Get<Texture>();
    texture->picture = picture;
    // The sender chooses the picture, so its own size must not decide how much it covers.
    texture->MakePixelPerfect();
    // Scales by the longer side: 400 by 200 with an iSize of 100 gives a factor of 0.25, so 100 by
    // 50.
    texture->size = texture->size * (iSize / std::max(texture->size.x, texture->size.y));
    if (VN_LoadingDone) VN_LoadingDone(true);
  });
}

BitmapPtr EmptySpacesRemovalFromTexture(const BitmapPtr& texture) {
  if (!texture) return nullptr;
  // The bounds start inverted. The first visible pixel sets all four, and if there is none, right
  // stays below left, which is the test after the loops.
  int left = texture->width, right = -1, top = texture->height, bottom = -1;
  for (int y = 0; y < texture->height; ++y) {
    for (int x = 0; x < texture->width; ++x) {
      if (PixelAt(*texture, x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < left) return nullptr;

  constexpr Bitmap::Pixel kClearWhite{255, 255, 255, 0};
  // Both bounds are inclusive, hence the + 1: left 2 and right 5 make a width of 4.
  auto trimmed = std::make_shared<Bitmap>(Bitmap{right - left + 1, bottom - top + 1, {}});
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Bitmap::Pixel pixel = PixelAt(*texture, x, y);
      trimmed->pixels.push_back(pixel.a == 0 ? kClearWhite : pixel);
    }
  }
  return trimmed;
}

platform::NetworkTime GetNetworkTime() {
  return platform::AskTimeServer(platform::Setting("timeServerHost"));
}

JsonObjectPtr NickNamesJson() {
  return Util::DeSerializeJsonDocFromResource("R_Pellwick/NickNames");
}

JsonObjectPtr BotNickNamesJson() {
  return Util::DeSerializeJsonDocFromResource("R_Pellwick/BotNickNames");
}

std::string NicknameFrom(const JsonObjectPtr& document) {
  const JsonArrayPtr names = document ? document->Get("Names").AsArray() : nullptr;
  std::string name = "Player";
  if (names && !names->empty())
    name = names->at(Random::Range(0, static_cast<int>(names->size()))).ToString();
  return name + std::to_string(Random::Range(1000, 9999));
}

std::string RandomNickname() {
  // Loaded on the first call and reused after that. A null document is kept as well, and every
  // name then begins with "Player".
  static const JsonObjectPtr nicknames = NickNamesJson();
  return NicknameFrom(nicknames);
}

std::string DisplayIndianCurrency(int iNumber) {
  // Widened before the sign is dropped, since the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(std::llabs(iNumber));
  // The last three digits form one group and the rest go in pairs: 1234567 gets a comma at 4, then
  // at 2, and becomes 12,34,567. The signed length lets a short number start at or below zero and
  // skip the loop.
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 2) digits.insert(at, ",");
  return (iNumber < 0 ? "-₹" : "₹") + digits + ".00";
}

std::string DisplayIndianFormet(int iNumber) {
  constexpr size_t kLongestGrouped = 10;
  const std::string plain = std::to_string(iNumber);
  // The minus sign counts towards the length, so 2147483647 is still grouped while -1000000000,
  // with 11 characters, is returned plain.
  return plain.size() > kLongestGrouped ? plain : Util::toIndianFormat(iNumber);
}

Routine LoadScene(Seconds delay, std::string sceneName) {
  co_await Wait(delay);
  // The qualifier is needed: a bare name would find this routine and hide the outer function.
  varnock::LoadScene(sceneName);
}

}  // namespace varnock::VN_Util
