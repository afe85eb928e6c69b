#pragma once

namespace varnock {

// Logs in with the stored token, or, without one, as a new guest under the stored name.
void SendLogin();

}  // namespace varnock
