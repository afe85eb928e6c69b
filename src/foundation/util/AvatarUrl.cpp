#include "foundation/util/AvatarUrl.h"

#include "foundation/constants/KTConstants.h"
#include "foundation/util/Text.h"
#include "platform/Url.h"

namespace varnock {

std::string Util::GetFBAvatarURL(std::string_view fbId) {
  if (fbId.empty()) return "";
  return Orlo::Util::GetFormattedLocalisedString(KTConstants::kFB_AVATAR_URL_FORMAT(),
                                                 platform::PercentEncode(fbId));
}

}  // namespace varnock
