#include "engine/sdl/PictureJobs.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <utility>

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

unsigned HelpersWanted() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::min(kMostHelpers, cores > 1 ? cores - 1 : 0);
}

}  // namespace

PictureJobs::PictureJobs() {
  GiveLargeImagesTheirOwnPages();
  HoldPixelFormats();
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

std::vector<PictureJobs::Done> PictureJobs::Finish() {
  std::unique_lock lock(mutex_);
  while (DoOne(lock)) {
  }
  finished_.wait(lock, [this] { return running_ == 0; });
  std::vector<Slot> slots = std::exchange(slots_, {});
  next_ = 0;
  lock.unlock();
  std::vector<Done> done;
  for (Slot& slot : slots) {
    if (slot.error) std::rethrow_exception(slot.error);
    done.push_back({std::move(slot.job.key), std::move(slot.image)});
  }
  return done;
}

void PictureJobs::Help() {
  std::unique_lock lock(mutex_);
  while (true) {
    added_.wait(lock, [this] { return closed_ || next_ < slots_.size(); });
    if (!DoOne(lock) && closed_) return;
  }
}

// Draws the next picture not yet taken, with the lock let go meanwhile.
bool PictureJobs::DoOne(std::unique_lock<std::mutex>& lock) {
  if (next_ >= slots_.size()) return false;
  const std::size_t index = next_++;
  const Job job = slots_[index].job;
  ++running_;
  lock.unlock();
  Image image;
  std::exception_ptr error;
  try {
    image = RasteriseOver(*job.picture, job.size, job.width, job.height);
  } catch (...) {
    error = std::current_exception();
  }
  lock.lock();
  slots_[index].image = std::move(image);
  slots_[index].error = error;
  if (--running_ == 0) finished_.notify_all();
  return true;
}

}  // namespace varnock::sdl
