#pragma once

#include <functional>
#include <string>

#include "engine/Bitmap.h"
#include "engine/GameObject.h"
#include "foundation/json/JsonValue.h"
#include "foundation/util/SpriteSize.h"
#include "platform/TimeServer.h"

namespace varnock::VN_Util {

using Util::SetObjectBySize;
// Sizes the object's sprite or texture, keeping its picture's proportions.
void SetObjectBySizeHeight(int iSize, Ref<GameObject> go);

// The handler gets null when the download fails or brings no picture.
Routine fetchImageAtUrl(std::string url, std::function<void(BitmapPtr)> completionHandler);
// Into the object's texture widget. A failure changes nothing and calls nothing.
Routine DownloadTextureFromURL(bool isMe, bool isUpdateTexture, std::string url,
                               Ref<GameObject> GoFacebookPicture, int iSize,
                               std::function<void(bool)> VN_LoadingDone = {});
// Without the transparent margins. Null for no picture, and for one with nothing to see.
BitmapPtr EmptySpacesRemovalFromTexture(const BitmapPtr& texture);

// Blocks until the time server answers, and throws when it does not.
platform::NetworkTime GetNetworkTime();

JsonObjectPtr NickNamesJson();
JsonObjectPtr BotNickNamesJson();
// One of the document's "Names", or "Player" when it has none, and then four digits.
std::string NicknameFrom(const JsonObjectPtr& document);
std::string RandomNickname();

// "₹12,34,567.00"
std::string DisplayIndianCurrency(int iNumber);
// "1,005"
std::string DisplayIndianFormet(int iNumber);

Routine LoadScene(Seconds delay, std::string sceneName);

}  // namespace varnock::VN_Util
