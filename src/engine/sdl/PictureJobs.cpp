#include "engine/sdl/PictureJobs.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/sdl/Workers.h"

namespace varnock::sdl {
namespace {

// The frame's own thread works too, so this many more cores are asked for at most.
constexpr unsigned kMostHelpers = 3;

// Images are large and short-lived. Each is given pages of its own, which go back to the system
// with it, so that what several threads drew and let go does not stay resident.
constexpr int kOwnPagesFrom = 128 << 10;  // bytes

void GiveLargeImagesTheirOwnPages() {
  static std::once_flag once;
  std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom); });
}

// SDL shares one description of each pixel format among its surfaces, made by whichever thread
// needs it first and freed with the last surface. Held from here on, before any helper starts, it
// is made once, by this thread, and only read by the others.
void HoldPixelFormats() {
  static const std::array held{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                               SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)};
  (void)held;
}

unsigned HelpersWanted() { return Workers::HelpersAtMost(kMostHelpers); }

}  // namespace

PictureJobs::PictureJobs() {
  GiveLargeImagesTheirOwnPages();
  HoldPixelFormats();
}

bool PictureJobs::HasHelpers() { return HelpersWanted() > 0; }

void PictureJobs::WhenAllDone(std::function<void()> callback) {
  const std::lock_guard lock(mutex_);
  whenAllDone_ = std::move(callback);
}

PictureJobs::~PictureJobs() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  added_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void PictureJobs::Add(Job job) {
  std::size_t waiting = 0;
  {
    const std::lock_guard lock(mutex_);
    const auto same = [&job](const Slot& slot) { return slot.job.key == job.key; };
    if (std::ranges::any_of(slots_, same)) return;
    slots_.push_back({std::move(job)});
    waiting = slots_.size() - next_;
  }
  added_.notify_one();
  // Helpers stay, asleep, for the frames that follow.
  if (helpers_.size() < std::min<std::size_t>(waiting, HelpersWanted()))
    helpers_.emplace_back([this] { Help(); });
}

bool PictureJobs::WaitUntil(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return finished_.wait_until(lock, deadline, [this] { return AllDone(); });
}

std::vector<PictureJobs::Done> PictureJobs::Finish() {
  std::unique_lock lock(mutex_);
  while (DoOne(lock)) {
  }
  finished_.wait(lock, [this] { return AllDone(); });
  std::vector<Slot> slots = std::exchange(slots_, {});
  next_ = 0;
  lock.unlock();
  std::vector<Done> done;
  for (Slot& slot : slots) {
    if (slot.error) std::rethrow_exception(slot.error);
    done.push_back({std::move(slot.job.key), std::move(slot.entry)});
  }
  return done;
}

void PictureJobs::Help() {
  std::unique_lock lock(mutex_);
  while (true) {
    added_.wait(lock, [this] { return closed_ || next_ < slots_.size(); });
    if (closed_) return;
    DoOne(lock);
  }
}

// Draws the next picture not yet taken, with the lock let go meanwhile.
bool PictureJobs::DoOne(std::unique_lock<std::mutex>& lock) {
  if (next_ >= slots_.size()) return false;
  const std::size_t index = next_++;
  const std::function<ImageCache::Entry()> draw = slots_[index].job.draw;
  ++running_;
  lock.unlock();
  ImageCache::Entry entry;
  std::exception_ptr error;
  try {
    entry = draw();
  } catch (...) {
    error = std::current_exception();
  }
  lock.lock();
  slots_[index].entry = std::move(entry);
  slots_[index].error = error;
  --running_;
  if (!AllDone()) return true;
  finished_.notify_all();
  if (whenAllDone_) {
    const std::function<void()> callback = whenAllDone_;
    lock.unlock();
    callback();
    lock.lock();
  }
  return true;
}

}  // namespace varnock::sdl
