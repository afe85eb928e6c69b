/*
 * Fetches the time from a server with a single datagram each way. AskTimeServer resolves the name,
 * sends a request and receives the answer into the same 48-byte buffer, from which TransmitTime
 * reads the stamp.
 */
#include "platform/TimeServer.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/Descriptor.h"

namespace varnock::platform {
namespace {

using Packet = std::array<std::uint8_t, 48>;

// 27 is 3 << 3 | 3: protocol version 3, and mode 3 for a client.
constexpr std::uint8_t kVersion3Client = 27;
constexpr size_t kTransmitStampAt = 40;
constexpr timeval kPatience{.tv_sec = 3};

std::uint64_t BigEndianWord(const Packet& packet, size_t at) {
  std::uint64_t word = 0;
  for (size_t i = at; i < at + 4; ++i) word = word << 8 | packet.at(i);
  return word;
}

NetworkTime TransmitTime(const Packet& answer) {
  using namespace std::chrono;
  const std::uint64_t whole = BigEndianWord(answer, kTransmitStampAt);
  const std::uint64_t fraction = BigEndianWord(answer, kTransmitStampAt + 4);
  // The fraction counts units of 1/2^32 s: 0x80000000 * 1000 >> 32 gives 500 ms. The product needs
  // the 64-bit type, as it would overflow 32 bits.
  return sys_days(1900y / January / 1) + milliseconds(whole * 1000 + (fraction * 1000 >> 32));
}

}  // namespace

NetworkTime AskTimeServer(const std::string& host, int port) {
  const addrinfo hints{.ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
    throw std::runtime_error("Cannot find the time server " + host);
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  const Descriptor link(socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  Packet packet{kVersion3Client};
  // The chain stops at the first failure, and the receive timeout has to be set before recv.
  // Connecting a datagram socket fixes its peer, so send needs no address and packets from
  // elsewhere are not received.
  const bool isAnswered =
      setsockopt(link.Get(), SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience) == 0 &&
      connect(link.Get(), address->ai_addr, address->ai_addrlen) == 0 &&
      send(link.Get(), packet.data(), packet.size(), 0) == std::ssize(packet) &&
      recv(link.Get(), packet.data(), packet.size(), 0) == std::ssize(packet);
  if (!isAnswered) throw std::runtime_error("No answer from the time server " + host);
  return TransmitTime(packet);
}

}  // namespace varnock::platform
