#pragma once

#include <string>
#include <string_view>

namespace varnock {
namespace Util {

// The address of a user's picture on the social network; "" for an empty id.
std::string GetFBAvatarURL(std::string_view fbId);

}  // namespace Util

namespace Orlo::Util {

using varnock::Util::GetFBAvatarURL;

}  // namespace Orlo::Util
}  // namespace varnock
