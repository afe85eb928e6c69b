#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace varnock::sdl {

// A few threads that share out one piece of work with the thread that asks for it, and sleep in
// between. They start when first needed; on a single core there are none.
class Workers {
 public:
  explicit Workers(unsigned most);
  // How many helpers this machine gives, with a core left for the thread that asks.
  static unsigned HelpersAtMost(unsigned most);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  // Runs task(0) to task(count - 1), on this thread and the helpers, and returns once all are
  // done. Rethrows the first error. One caller at a time.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& task);

 private:
  void Help();
  // Runs the next task of the batch, with the lock let go meanwhile.
  bool DoOne(std::unique_lock<std::mutex>& lock);

  unsigned most_;
  std::mutex mutex_;
  std::condition_variable started_, finished_;
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0, next_ = 0, done_ = 0;
  std::exception_ptr error_;
  bool closed_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace varnock::sdl
