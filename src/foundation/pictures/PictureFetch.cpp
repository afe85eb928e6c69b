/*
 * Passes the address to the platform's HTTP client with limits of 100 seconds and 4 << 20 =
 * 4194304 bytes.
 */
#include "foundation/pictures/PictureFetch.h"

#include "platform/Platform.h"

namespace varnock {

std::shared_ptr<const platform::HttpResponse> FetchPicture(const std::string& url) {
  constexpr double kTimeoutSeconds = 100;
  constexpr size_t kMaxBytes = 4 << 20;
  return platform::Get().http->Send(
      {.url = url, .timeoutSeconds = kTimeoutSeconds, .maxBytes = kMaxBytes});
}

}  // namespace varnock
