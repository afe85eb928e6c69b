#pragma once

#include <string_view>
#include <vector>

namespace varnock::bench {

inline constexpr double kMilliseconds = 1000;

// Of this process when `pid` is 0.
double ResidentMiB(int pid = 0);
// Processor time of all its threads, in seconds.
double ProcessorSeconds(int pid = 0);
// Seconds since 1970, as the shell's EPOCHREALTIME gives them.
double EpochSeconds();
// A steady clock, in seconds.
double Now();

struct Spread {
  std::size_t count = 0;
  double median = 0, p99 = 0, max = 0;
};
Spread SpreadOf(std::vector<double> samples);

// One measured figure: "first frame  0.142 s  (at most 0.2)".
void Report(std::string_view what, double value, std::string_view unit, double limit = 0);
// The same for a figure that should reach `floor`.
void ReportAtLeast(std::string_view what, double value, std::string_view unit, double floor);
// "deal frames  1432 drawn, median 3.1 ms, 99% 9.8 ms, max 12.0 ms  (99% at most 16.7)".
void Report(std::string_view what, const Spread& spread, std::string_view unit, double limit = 0);

}  // namespace varnock::bench
