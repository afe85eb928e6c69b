/*
 * Joins two ends in memory, so that a line sent by one lands at once in the other's queue.
 */
#include "net/MemoryLink.h"

namespace varnock::net {

MemoryLink::Ends MemoryLink::Connect(std::string clientAddress) {
  Ends ends{std::make_shared<MemoryLink>(State::Open), std::make_shared<MemoryLink>(State::Open)};
  ends.server->address_ = std::move(clientAddress);
  // The ends hold each other weakly, since two strong pointers would keep both alive for good.
  ends.client->peer_ = ends.server;
  ends.server->peer_ = ends.client;
  return ends;
}

std::shared_ptr<MemoryLink> MemoryLink::Refused() {
  return std::make_shared<MemoryLink>(State::Failed);
}

void MemoryLink::Send(std::string_view line) {
  const auto peer = peer_.lock();
  if (!peer || GetState() != State::Open) return;
  if (watcher_) watcher_(line);
  peer->Deliver(std::string(line));
}

void MemoryLink::Close() {
  MarkEnded();
  if (const auto peer = peer_.lock()) peer->MarkEnded();
}

}  // namespace varnock::net
