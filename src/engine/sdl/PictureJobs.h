#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/ImageCache.h"

namespace varnock::sdl {

// The pictures and texts that a frame needs for the first time, drawn side by side on helper
// threads while this one goes on preparing the frame. A scene opens with a dozen of them, and each
// of the large ones alone can take longer than a frame. They may also be left to the helpers while
// the frames go on, and picked up once all are done.
class PictureJobs {
 public:
  struct Job {
    std::string key;
    std::function<ImageCache::Entry()> draw;
  };
  struct Done {
    std::string key;
    ImageCache::Entry entry;
  };

  PictureJobs();
  PictureJobs(const PictureJobs&) = delete;
  PictureJobs& operator=(const PictureJobs&) = delete;
  ~PictureJobs();

  // Whether there are helpers to leave jobs to; on a single core there are none.
  static bool HasHelpers();
  // Called on a helper whenever it has finished the last job there was.
  void WhenAllDone(std::function<void()> callback);

  // A key that has been added already, and not finished since, is drawn once.
  void Add(Job job);
  // Waits, without helping, until every job is done or the time is up; tells which.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline);
  // Helps with what is left, waits for the helpers, and rethrows the first error.
  std::vector<Done> Finish();

 private:
  struct Slot {
    Job job;
    ImageCache::Entry entry;
    std::exception_ptr error;
  };

  void Help();
  bool DoOne(std::unique_lock<std::mutex>& lock);
  bool AllDone() const { return next_ == slots_.size() && running_ == 0; }

  std::mutex mutex_;
  std::condition_variable added_, finished_;
  std::vector<Slot> slots_;
  std::size_t next_ = 0;  // the first slot that nobody has taken
  int running_ = 0;
  bool closed_ = false;
  std::function<void()> whenAllDone_;
  std::vector<std::thread> helpers_;
};

}  // namespace varnock::sdl
