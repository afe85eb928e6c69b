/*
 * Looks up service keys and the picture host in the platform's settings at each call.
 */
#include "foundation/constants/KTConstants.h"

#include "platform/Platform.h"

namespace varnock::Kestrune::KTConstants {

std::string AMPLITUDE_API_KEY() { return platform::Setting("amplitudeApiKey"); }
std::string FACEBOOK_APP_ID() { return platform::Setting("facebookAppId"); }
std::string FLURRY_API_KEY() { return platform::Setting("flurryApiKey"); }
std::string ONESIGNAL_APPID() { return platform::Setting("platformOneSignalAppId"); }

std::string kFB_AVATAR_URL_FORMAT() {
  // Fills in just the host; "{0}" stays in the result for the caller to replace.
  return platform::Setting("socialPictureHost") + "/{0}/picture?type=square&width=100&height=100";
}

}  // namespace varnock::Kestrune::KTConstants
