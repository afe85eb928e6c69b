/*
 * Serves a rig over TCP on a thread of its own, to which With passes a job and then waits for it.
 */
#include "support/RigOnPort.h"

namespace varnock::test {

RigOnPort::RigOnPort(net::TcpLimits limits)
    : host_("127.0.0.1", 0, limits), thread_([this] {
        host_.Run(
            [this](auto link) { rig_.server.Accept(std::move(link)); }, [this] { return Serve(); },
            [this](const net::ListenQueue& queue) { return rig_.server.TakesNewcomers(queue); });
      }) {}

RigOnPort::~RigOnPort() {
  host_.Stop();
  thread_.join();
}

void RigOnPort::With(std::function<void(ServerRig&)> work) {
  std::unique_lock lock(mutex_);
  std::future<void> done = job_.emplace(std::move(work)).get_future();
  lock.unlock();
  // Waits only once the lock is free, as Serve needs it to take the job, and rethrows what the job
  // threw.
  done.get();
}

std::chrono::milliseconds RigOnPort::Serve() {
  rig_.Wait(0);
  const std::lock_guard lock(mutex_);
  if (job_) (*std::exchange(job_, std::nullopt))(rig_);
  return std::chrono::milliseconds(5);
}

}  // namespace varnock::test
