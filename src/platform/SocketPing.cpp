/*
 * Looks for a sign of life from a host without waiting. The constructor opens one of two sockets
 * and sends the echo request if ICMP is allowed; the caller then polls IsDone. Nothing here limits
 * the time, so a silent host keeps IsDone false.
 */
#include "platform/SocketPing.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <cerrno>

#include "platform/Descriptor.h"

namespace varnock::platform {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr uint16_t kHttpsPort = 443;

// Many systems allow ICMP to privileged programs only. There the host is asked for a TCP connection
// instead, and a refusal is as good an answer as an acceptance.
class SocketPing : public Ping {
 public:
  explicit SocketPing(const std::string& ipAddress)
      : echo_(socket(AF_INET, SOCK_DGRAM | kSocketFlags, IPPROTO_ICMP)),
        knock_(echo_.IsOpen() ? -1 : socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)),
        isAddress_(inet_pton(AF_INET, ipAddress.c_str(), &host_.sin_addr) == 1) {
    if (isAddress_ && echo_.IsOpen()) {
      const icmphdr request{.type = ICMP_ECHO};
      sendto(echo_.Get(), &request, sizeof request, 0, Host(), sizeof host_);
    }
  }

  bool IsDone() override {
    // The result is latched because recv takes the reply off the socket, and a later poll would
    // not find it again.
    isDone_ = isDone_ || (isAddress_ && (echo_.IsOpen() ? HasEcho() : HasAnsweredKnock()));
    return isDone_;
  }

 private:
  const sockaddr* Host() const { return reinterpret_cast<const sockaddr*>(&host_); }

  bool HasEcho() {
    icmphdr reply{};
    return recv(echo_.Get(), &reply, sizeof reply, 0) > 0 && reply.type == ICMP_ECHOREPLY;
  }

  bool HasAnsweredKnock() {
    // Each poll repeats connect on the same non-blocking socket: the first call starts the
    // attempt, later ones ask how it went.
    return connect(knock_.Get(), Host(), sizeof host_) == 0 || errno == EISCONN ||
           errno == ECONNREFUSED;
  }

  // Members are initialized in this order: host_ must exist before inet_pton writes into it, and
  // echo_ before knock_ checks it.
  sockaddr_in host_{.sin_family = AF_INET, .sin_port = htons(kHttpsPort)};
  Descriptor echo_;
  Descriptor knock_;
  bool isAddress_;
  bool isDone_ = false;
};

}  // namespace

std::unique_ptr<Ping> StartSocketPing(const std::string& ipAddress) {
  return std::make_unique<SocketPing>(ipAddress);
}

}  // namespace varnock::platform
