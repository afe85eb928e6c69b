#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnock::test {

// One of the project's programs, run beside the test and spoken to a line at a time.
// It is killed when this object, or the test's process, ends.
class ChildProcess {
 public:
  // With `openFiles`, it may open no more files than that, as on a host that allows few.
  ChildProcess(std::string_view program, std::vector<std::string> arguments,
               std::optional<std::size_t> openFiles = std::nullopt);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(std::string_view line);
  // Blocks for the next line of its standard output; none once it has closed that.
  std::optional<std::string> ReadLine();
  void Signal(int signal);
  // Closes its input and returns its exit code, or 128 plus the signal that ended it.
  int Wait();
  int Pid() const { return pid_; }

 private:
  int pid_ = -1;
  int socket_ = -1;
  std::string unread_;
  std::optional<int> exitCode_;
};

}  // namespace varnock::test
