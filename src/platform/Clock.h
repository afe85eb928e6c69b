#pragma once

namespace varnock::platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the clock was made. Never goes back.
  virtual double Monotonic() const = 0;
  // Unix time.
  virtual double UtcSeconds() const = 0;
  // How far local time is ahead of UTC now.
  virtual int UtcOffsetSeconds() const = 0;

  double LocalSeconds() const { return UtcSeconds() + UtcOffsetSeconds(); }
};

class SystemClock : public Clock {
 public:
  SystemClock();

  double Monotonic() const override;
  double UtcSeconds() const override;
  int UtcOffsetSeconds() const override;

 private:
  double start_;
};

// Moves only when told to, so that a run can be repeated.
class VirtualClock : public Clock {
 public:
  static constexpr double kDefaultStart = 1736942400;  // 2025-01-15 12:00:00 UTC

  explicit VirtualClock(double utcSeconds = kDefaultStart) : start_(utcSeconds) {}

  double Monotonic() const override { return elapsed_; }
  double UtcSeconds() const override { return start_ + elapsed_; }
  int UtcOffsetSeconds() const override { return offset_; }

  void Advance(double seconds) { elapsed_ += seconds; }
  // Changes the date as a user would: monotonic time is not affected.
  void SetUtc(double utcSeconds) { start_ = utcSeconds - elapsed_; }
  void SetUtcOffset(int seconds) { offset_ = seconds; }

 private:
  double start_;
  double elapsed_ = 0;
  int offset_ = 0;
};

}  // namespace varnock::platform
