#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnock::platform {

// None when there is no such file. Throws std::system_error when there is one that cannot be read,
// which includes anything but a regular file once links are followed: a pipe, whose opening would
// wait for a writer, or a device, which may never end.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Far above any file the game writes for itself, which hold a few KiB.
inline constexpr std::size_t kLargestFileReadAtStart = std::size_t{16} << 20;

struct FileReadAtStart {
  // None when there is no such file, or when it is too large.
  std::optional<std::string> content;
  // Larger than kLargestFileReadAtStart, and so read no further.
  bool isTooLarge = false;
};

// As ReadFile, for the files read before the game can run, which nothing they hold may fill the
// memory with or keep waiting.
FileReadAtStart ReadFileAtStart(const std::filesystem::path& file);

// Makes the folders on the way and replaces the file in one step, so a kill at any moment leaves
// the old content or the new. Only the owner may read it. Throws std::system_error on failure.
// With `keepOldAs`, the old file takes that name once the new content is whole beside it; a failed
// write leaves it where it was, and a kill between the two renames leaves no file of this name.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         const std::filesystem::path& keepOldAs = {});

// The same into a folder that exists, but the content is on the disk before it replaces the old, so
// a power cut too leaves one or the other. Too slow for a frame.
void WriteFileDurably(const std::filesystem::path& file, std::string_view content);

// Creates the file, for its owner only, when it is missing. Throws std::system_error on failure.
void AppendToFile(const std::filesystem::path& file, std::string_view content);

// Raises the process's limit on open files as far as it may go: every connection takes one, and the
// usual soft limit is about a thousand. Returns how many it may now have open.
std::size_t AllowManyOpenFiles();

}  // namespace varnock::platform
