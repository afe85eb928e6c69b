#include "platform/SafetyCopy.h"

#include <system_error>
#include <utility>

namespace varnock::platform {
namespace {

// Changes come in bursts, and only the last of each needs the disk.
constexpr std::chrono::seconds kGatherTime{2};

}  // namespace

SafetyCopy::~SafetyCopy() {
  {
    const std::lock_guard lock(mutex_);
    isClosing_ = true;
  }
  changed_.notify_one();
  if (writer_.joinable()) writer_.join();
}

void SafetyCopy::Keep(std::string content) {
  if (!writer_.joinable()) writer_ = std::thread(&SafetyCopy::WriteUntilClosed, this);
  const std::lock_guard lock(mutex_);
  if (!std::exchange(pending_, std::move(content))) changed_.notify_one();
}

FileReadAtStart SafetyCopy::Read() const { return ReadFileAtStart(file_); }

void SafetyCopy::WriteUntilClosed() {
  while (const std::optional<std::string> content = AwaitContent()) {
    try {
      WriteFileDurably(file_, *content);
    } catch (const std::system_error&) {
      // The earlier copy stands, and the next change tries again.
    }
  }
}

std::optional<std::string> SafetyCopy::AwaitContent() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return pending_ || isClosing_; });
  changed_.wait_for(lock, kGatherTime, [this] { return isClosing_; });
  return std::exchange(pending_, std::nullopt);
}

}  // namespace varnock::platform
