#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace varnock::platform {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
  std::string url;
  std::optional<std::string> body;  // makes it a POST
  HttpHeaders headers;
  double timeoutSeconds = 60;
  size_t maxBytes = 8 << 20;
};

// Written on the main thread only, during Pump. A routine waits for it like this:
//   while (!response->isDone) co_await NextFrame();
struct HttpResponse {
  bool isDone = false;
  int status = 0;
  HttpHeaders headers;  // names in lower case
  std::string body;
  std::string error;  // empty on success; a status of 400 or more is an error too
};

class Http {
 public:
  virtual ~Http() = default;

  // Returns at once. Dropping the result abandons the request.
  [[nodiscard]] virtual std::shared_ptr<const HttpResponse> Send(HttpRequest request) = 0;
};

// Speaks http and https only, redirects included. Costs nothing until its first request.
std::shared_ptr<Http> DesktopHttp();

}  // namespace varnock::platform
