#pragma once

#include <future>
#include <mutex>
#include <thread>

#include "net/Tcp.h"
#include "support/ServerRig.h"

namespace varnock::test {

// A rig behind a real port on the loopback address. Table time moves only when the test says so,
// which skips the waiting and keeps a busy machine from changing the game.
class RigOnPort {
 public:
  explicit RigOnPort(net::TcpLimits limits = {});
  ~RigOnPort();

  int Port() const { return host_.Port(); }

  // Links may be used only on the host's thread.
  void With(std::function<void(ServerRig&)> work);

 private:
  std::chrono::milliseconds Serve();

  net::TcpHost host_;
  ServerRig rig_;
  std::mutex mutex_;
  std::optional<std::packaged_task<void(ServerRig&)>> job_;
  std::thread thread_;
};

}  // namespace varnock::test
