/*
 * Runs a program from the test's own folder, with one end of a socket pair as both its standard
 * input and output. ReadLine keeps whatever arrives after a newline for its next call. Wait reaps
 * the child once and remembers the exit code, which later calls return.
 */
#include "support/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>

namespace varnock::test {

ChildProcess::ChildProcess(std::string_view program, std::vector<std::string> arguments,
                           std::optional<std::size_t> openFiles) {
  std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  // These pointers lead into `path` and `arguments`, so neither may change before execv.
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // Unlike a pipe, a socket can be written to a dead child without SIGPIPE.
  int ends[2];
  // Close-on-exec keeps both original ends out of the new program; the copies that dup2 makes do
  // not inherit the flag and stay open.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (pid_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + path);
  }
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    if (openFiles) {
      const rlimit limit{*openFiles, *openFiles};
      setrlimit(RLIMIT_NOFILE, &limit);
    }
    execv(path.c_str(), argv.data());
    // Unlike exit, this does not run the test's exit handlers or flush its copied buffers in the
    // child.
    _exit(127);
  }
  // While the parent held this end, reading would never report that the child had closed its
  // output.
  close(ends[1]);
  socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
  close(socket_);
}

void ChildProcess::WriteLine(std::string_view line) {
  const std::string text = std::string(line) + '\n';
  send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
  size_t end;
  while ((end = unread_.find('\n')) == std::string::npos) {
    char buffer[16384];
    const ssize_t count = read(socket_, buffer, sizeof buffer);
    if (count <= 0) return std::nullopt;
    unread_.append(buffer, count);
  }
  std::string line = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return line;
}

void ChildProcess::Signal(int signal) {
  // Once the child is reaped, its pid may belong to another process.
  if (!exitCode_) kill(pid_, signal);
}

int ChildProcess::Wait() {
  if (!exitCode_) {
    shutdown(socket_, SHUT_WR);
    int status = 0;
    waitpid(pid_, &status, 0);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *exitCode_;
}

}  // namespace varnock::test
