#include "core/profile/Settings.h"

#include "foundation/native/Etcetera.h"

namespace varnock::Settings {

std::string APP_VERSION() { return Etcetera::GetBundleVersion(); }

std::string BUILD_VERSION() { return std::to_string(Etcetera::GetBundleVersionCode()); }

}  // namespace varnock::Settings
