#pragma once

namespace varnock::Etcetera {

// Opens the e-mail composer, addressed to support, with a description of this device.
void SendSupportRequest();

}  // namespace varnock::Etcetera
