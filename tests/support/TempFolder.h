#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace varnock::test {

// A fresh folder that is removed, with all it holds, when this object ends.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& file);
// Makes the folders on the way.
void WriteFile(const std::filesystem::path& file, std::string_view content);

}  // namespace varnock::test
