#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Descriptor.h"

namespace varnock::test {

// A web server on a free loopback port, answering from a thread of its own.
class LoopbackHttpServer {
 public:
  // From a request's path to the whole answer. An empty answer keeps the client waiting.
  using Handler = std::function<std::string(const std::string& path)>;

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();

  std::string Url(const std::string& path) const;
  // Each as it came: request line, headers and body.
  std::vector<std::string> Requests() const;

  // Each of `headers` ends in CR LF.
  static std::string Answer(int status, const std::string& body, const std::string& headers = "");

 private:
  void Serve();

  Handler handler_;
  platform::Descriptor listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace varnock::test
