#pragma once

#include "net/Link.h"

namespace varnock::net {

// A link whose other end is in the same process and on the same thread.
class MemoryLink final : public Link {
 public:
  struct Ends {
    std::shared_ptr<MemoryLink> client;
    std::shared_ptr<MemoryLink> server;
  };

  // Two open ends. Closing or dropping either closes both. The server's end says that the client is
  // at `clientAddress`.
  static Ends Connect(std::string clientAddress = {});
  // What dialling a server that is not there yields.
  static std::shared_ptr<MemoryLink> Refused();

  explicit MemoryLink(State state) : Link(state) {}
  ~MemoryLink() override { Close(); }

  void Send(std::string_view line) override;
  void Close() override;
  std::string Address() const override { return address_; }

  // Hands this end a line as though the other end had sent it.
  void Inject(std::string line) { Deliver(std::move(line)); }
  // `watcher` sees every line that this end sends.
  void Watch(std::function<void(std::string_view line)> watcher) { watcher_ = std::move(watcher); }

 private:
  std::weak_ptr<MemoryLink> peer_;
  std::string address_;
  std::function<void(std::string_view)> watcher_;
};

}  // namespace varnock::net
