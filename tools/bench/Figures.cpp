/*
 * Takes the raw figures of a process from /proc and the clocks, condenses samples into a Spread,
 * and prints each figure on a line of its own with a verdict where a limit is given. A missed
 * limit is only printed; it does not change how the program ends.
 */
#include "bench/Figures.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace varnock::bench {
namespace {

std::string ProcFile(int pid, std::string_view name) {
  return fmt::format("/proc/{}/{}", pid == 0 ? std::string("self") : std::to_string(pid), name);
}

// A limit of 0 means that the figure has none, and the line then ends after the unit.
std::string Verdict(double value, double limit) {
  if (limit <= 0) return "";
  return fmt::format("  (at most {:g}: {})", limit, value <= limit ? "met" : "MISSED");
}

}  // namespace

double ResidentMiB(int pid) {
  std::ifstream status(ProcFile(pid, "status"));
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this line in kB. stod skips the blanks before the number and stops at the
    // unit after it.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double ProcessorSeconds(int pid) {
  std::ifstream file(ProcFile(pid, "stat"));
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name, in brackets, may hold blanks; the fields after it are plain.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field && index <= 15; ++index) {
    // Fields 14 and 15 are the ticks spent in user and in kernel mode.
    if (index == 14 || index == 15) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double EpochSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Spread SpreadOf(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::ranges::sort(samples);
  const auto at = [&](double share) {
    // The nearest rank, so the result is a sample that occurred. Of 5 samples the median is
    // ceil(2.5) - 1 = 2, the third, and the 99% value is ceil(4.95) - 1 = 4, the last.
    const auto index = static_cast<std::size_t>(std::ceil(share * samples.size())) - 1;
    return samples[std::min(index, samples.size() - 1)];
  };
  return {samples.size(), at(0.5), at(0.99), samples.back()};
}

void Report(std::string_view what, double value, std::string_view unit, double limit) {
  fmt::print("{:<34} {:>9.3f} {}{}\n", what, value, unit, Verdict(value, limit));
  // Flushed so that a figure shows at once even when the output goes to a pipe.
  std::fflush(stdout);
}

void ReportAtLeast(std::string_view what, double value, std::string_view unit, double floor) {
  fmt::print("{:<34} {:>9.3f} {}  (at least {:g}: {})\n", what, value, unit, floor,
             value >= floor ? "met" : "MISSED");
  std::fflush(stdout);
}

void Report(std::string_view what, const Spread& spread, std::string_view unit, double limit) {
  // The limit is held against the 99% value, so a lone slow sample shows in the maximum without
  // missing it.
  fmt::print("{:<34} {:>9} samples, median {:.3f}, 99% {:.3f}, max {:.3f} {}{}\n", what,
             spread.count, spread.median, spread.p99, spread.max, unit, Verdict(spread.p99, limit));
  std::fflush(stdout);
}

}  // namespace varnock::bench
