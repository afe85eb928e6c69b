#include "platform/TimeServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <array>
#include <thread>

#include "platform/Descriptor.h"

namespace varnock::platform {
namespace {

// Asks a server on the loopback interface, which answers with that many bytes of one time stamp.
NetworkTime AskServerThatSends(size_t bytes) {
  const Descriptor server(socket(AF_INET, SOCK_DGRAM, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const raw = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  EXPECT_EQ(bind(server.Get(), raw, length), 0);
  getsockname(server.Get(), raw, &length);
  const int port = ntohs(address.sin_port);

  const std::jthread answering([&] {
    std::array<unsigned char, 48> packet{};
    EXPECT_EQ(recvfrom(server.Get(), packet.data(), packet.size(), 0, raw, &length), 48);
    EXPECT_EQ(packet[0], 27);
    packet[43] = 1;
    packet[44] = 0x80;
    sendto(server.Get(), packet.data(), bytes, 0, raw, length);
  });
  return AskTimeServer("127.0.0.1", port);
}

TEST(TimeServer, ReadsTheTransmitStampOfAWholeAnswer) {
  using namespace std::chrono;
  EXPECT_EQ(AskServerThatSends(48), sys_days(1900y / January / 1) + 1500ms);
  EXPECT_THROW(AskServerThatSends(20), std::runtime_error);
}

}  // namespace
}  // namespace varnock::platform
