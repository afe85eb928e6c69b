#pragma once

#include <string>
#include <unordered_map>

#include "engine/sdl/Image.h"

namespace varnock::sdl {

// Finished images by key. Beyond its budget it drops those that have gone unused the longest.
class ImageCache {
 public:
  struct Entry {
    ImagePtr image;
    Rect extent;            // what it covers, in units from the middle of its item's rectangle
    bool fleeting = false;  // dropped by the first frame that does not use it
    BitmapPtr source;       // kept alive, because its address is in the key
  };

  // `make` gives the entry when there is none yet. The result lasts until EndFrame.
  const Entry& Get(const std::string& key, const auto& make) {
    auto found = slots_.find(key);
    if (found == slots_.end()) found = slots_.emplace(key, Slot{make()}).first;
    found->second.lastUsed = frame_;
    return found->second.entry;
  }

  // Null when there is none yet; else the same as Get.
  const Entry* Find(const std::string& key) {
    const auto found = slots_.find(key);
    if (found == slots_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.entry;
  }

  // What the frame has used stays, whatever the budget.
  void EndFrame(std::size_t budgetInBytes);

 private:
  struct Slot {
    Entry entry;
    std::uint64_t lastUsed = 0;
  };

  using Slots = std::unordered_map<std::string, Slot>;

  Slots slots_;
  std::uint64_t frame_ = 0;
};

}  // namespace varnock::sdl
