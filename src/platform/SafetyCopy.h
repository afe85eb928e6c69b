#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/Files.h"

namespace varnock::platform {

// A second file that trails one written too often to wait for the disk. A thread of its own does
// the waiting, so the copy is a moment behind but is whole after a power cut.
class SafetyCopy {
 public:
  explicit SafetyCopy(std::filesystem::path file) : file_(std::move(file)) {}
  // Writes what is still pending.
  ~SafetyCopy();
  SafetyCopy(const SafetyCopy&) = delete;
  SafetyCopy& operator=(const SafetyCopy&) = delete;

  // Returns at once.
  void Keep(std::string content);
  // As ReadFileAtStart.
  FileReadAtStart Read() const;
  const std::filesystem::path& File() const { return file_; }

 private:
  void WriteUntilClosed();
  // None once there is nothing left to write.
  std::optional<std::string> AwaitContent();

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> pending_;
  bool isClosing_ = false;
  std::thread writer_;
};

}  // namespace varnock::platform
