#pragma once

namespace varnock::platform {

struct Services;

// Fills in the four SDKs with local forms that send nothing anywhere, and only note each call in
// the data folder's ServiceLog.
void UseStandInSdks(Services& services);

}  // namespace varnock::platform
