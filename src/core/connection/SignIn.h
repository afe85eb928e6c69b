#pragma once

namespace varnock {

// Logs in with the stored token and, for a server that does not know it, the stored name and
// avatar; without a token, as a new guest under the stored name.
void SendLogin();

}  // namespace varnock
