#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/Image.h"
#include "engine/sdl/Picture.h"

namespace varnock::sdl {

// The pictures that one frame needs for the first time, drawn side by side on helper threads
// while this one goes on preparing the frame. A scene opens with a dozen of them, and each of the
// large ones alone can take longer than a frame.
class PictureJobs {
 public:
  struct Job {
    std::string key;
    const Picture* picture;
    Vec2 size;
    int width, height;
  };
  struct Done {
    std::string key;
    Image image;
  };

  PictureJobs();
  PictureJobs(const PictureJobs&) = delete;
  PictureJobs& operator=(const PictureJobs&) = delete;
  ~PictureJobs();

  // A key that has been added already is drawn once.
  void Add(Job job);
  // Helps with what is left, waits for the helpers, and rethrows the first error.
  std::vector<Done> Finish();

 private:
  struct Slot {
    Job job;
    Image image;
    std::exception_ptr error;
  };

  void Help();
  bool DoOne(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable added_, finished_;
  std::vector<Slot> slots_;
  std::size_t next_ = 0;  // the first slot that nobody has taken
  int running_ = 0;
  bool closed_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace varnock::sdl
