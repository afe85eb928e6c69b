#pragma once

#include <deque>
#include <functional>
#include <future>
#include <list>
#include <mutex>

#include "engine/GameObject.h"

namespace varnock {

// Hands work between threads. After Initialize on the main thread, any thread may use it.
class Dispatcher : public Component {
 public:
  using Action = std::function<void()>;

  static void Initialize();
  // Throws std::logic_error before Initialize.
  static Dispatcher& Instance();

  // Waits for the background actions.
  ~Dispatcher() override;

  // One action runs each frame, the oldest first.
  void ToMainThread(Action action);
  void ToMainThreadAfterDelay(int seconds, Action action);
  void LaunchCoroutine(Routine routine);
  // The action must not touch scene objects. Its failure is reported on the main thread.
  void ToBackgroundThread(Action action);

 private:
  void Update() override;
  Action TakeOldest();
  std::list<std::future<void>> TakeWorkers();

  std::mutex mutex_;
  std::deque<Action> queue_;
  std::list<std::future<void>> workers_;
};

}  // namespace varnock
