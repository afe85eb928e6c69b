/*
 * Runs an HTTP server on one background thread that takes connections in turn: it reads a request,
 * stores it under the mutex, passes its path to the handler and sends back what that returns. The
 * handler therefore runs on the server's thread, not the test's. The destructor shuts the listener
 * down, which ends the accept loop, and then joins the thread.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <cstdlib>
#include <list>

namespace varnock::test {
namespace {

// Without a Content-Length the blank line ends the request. With `Content-Length: 5` and a blank
// line found at byte 34, it takes 34 + 4 + 5 = 43 bytes.
bool IsComplete(const std::string& request) {
  constexpr std::string_view kEndOfHeaders = "\r\n\r\n", kLength = "Content-Length: ";
  const size_t end = request.find(kEndOfHeaders);
  if (end == std::string::npos) return false;
  const size_t length = request.find(kLength);
  return length == std::string::npos ||
         request.size() >=
             end + kEndOfHeaders.size() + std::stoul(request.substr(length + kLength.size()));
}

std::string ReadRequest(int client) {
  std::string request;
  char buffer[4096];
  while (!IsComplete(request)) {
    const ssize_t count = recv(client, buffer, sizeof buffer, 0);
    if (count <= 0) break;
    request.append(buffer, count);
  }
  return request;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // A proxy of the machine that runs the tests must not come between.
  setenv("no_proxy", "127.0.0.1", 1);
  // The port is left at 0, so the system picks a free one, and getsockname writes it back here.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_.Get(), generic, size) != 0 || listen(listener_.Get(), SOMAXCONN) != 0 ||
      getsockname(listener_.Get(), generic, &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LoopbackHttpServer::Serve, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
  shutdown(listener_.Get(), SHUT_RDWR);
  thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

std::string LoopbackHttpServer::Answer(int status, const std::string& body,
                                       const std::string& headers) {
  return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                     status, body.size(), headers, body);
}

void LoopbackHttpServer::Serve() {
  // Held until the loop ends, so a client given an empty answer sees an open connection instead of
  // a close.
  std::list<platform::Descriptor> clients;
  while (clients.emplace_back(accept(listener_.Get(), nullptr, nullptr)).IsOpen()) {
    const std::string request = ReadRequest(clients.back().Get());
    {
      const std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    // `GET /a HTTP/1.1` gives start 4 and the path `/a`. An empty request gives start 0, as npos +
    // 1 wraps round, and an empty path.
    const size_t start = request.find(' ') + 1;
    const std::string answer = handler_(request.substr(start, request.find(' ', start) - start));
    send(clients.back().Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
  }
}

}  // namespace varnock::test
