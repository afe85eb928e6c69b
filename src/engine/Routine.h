#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace varnock {

// A timed sequence, written as a coroutine. It does nothing until it is given to StartRoutine, or
// awaited from another routine: `Routine flip = FlipCard(card); co_await flip;`.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // A member routine must not outlive its `this`, even when it was started on another object.
    // The test is in the body because g++ 12 fails it in the signature.
    template <class First, class... Rest>
    explicit promise_type(First&& first, Rest&&...) {
      if constexpr (std::is_convertible_v<decltype(&first), const Tracked*>) self = first.handle();
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::optional<Handle> self;
    Seconds wait = 0;
    Routine* awaited = nullptr;
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs to the next wait and returns its length; none once the routine is over.
  std::optional<Seconds> Resume();

  auto operator co_await() & {
    struct Awaiter {
      Routine* routine;
      bool await_ready() const { return false; }
      void await_suspend(Frame caller) const { caller.promise().awaited = routine; }
      void await_resume() const {}
    };
    return Awaiter{this};
  }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A wait of 0 lasts until the next frame.
class Wait {
 public:
  explicit Wait(Seconds length) : length_(length) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const { frame.promise().wait = length_; }
  void await_resume() const {}

 private:
  Seconds length_;
};

inline Wait NextFrame() { return Wait(0); }

// Names a routine that was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace varnock
