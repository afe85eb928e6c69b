/*
 * Closes a frame for the cache: fleeting entries it did not use go first, then, while the total
 * exceeds the budget, the entries unused the longest. Get and Find stamp a slot with the frame
 * counter that EndFrame compares and then raises, so it has to follow the frame's last lookup.
 */
#include "engine/sdl/ImageCache.h"

#include <algorithm>
#include <vector>

namespace varnock::sdl {
namespace {

// An image that two entries share is counted in both.
std::size_t BytesOf(const std::string& key, const ImageCache::Entry& entry) {
  constexpr std::size_t kBookkeeping = 256;
  const std::size_t pixels = (entry.image ? entry.image->pixels.size() : 0) +
                             (entry.source ? entry.source->pixels.size() : 0);
  return kBookkeeping + key.size() + pixels * sizeof(Pixel);
}

}  // namespace

void ImageCache::EndFrame(std::size_t budgetInBytes) {
  std::erase_if(slots_, [this](const auto& slot) {
    return slot.second.entry.fleeting && slot.second.lastUsed != frame_;
  });
  std::size_t bytes = 0;
  for (const auto& [key, slot] : slots_) bytes += BytesOf(key, slot.entry);
  if (bytes > budgetInBytes) {
    // Oldest first, sorted once: a scene that opens may push out hundreds of entries.
    std::vector<Slots::iterator> unused;
    for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
      if (slot->second.lastUsed != frame_) unused.push_back(slot);
    }
    std::ranges::stable_sort(unused, {},
                             [](Slots::iterator slot) { return slot->second.lastUsed; });
    // Erasing from an unordered_map leaves iterators to the other slots valid, so the sorted list
    // can be worked through.
    for (auto oldest = unused.begin(); oldest != unused.end() && bytes > budgetInBytes; ++oldest) {
      bytes -= BytesOf((*oldest)->first, (*oldest)->second.entry);
      slots_.erase(*oldest);
    }
  }
  ++frame_;
}

}  // namespace varnock::sdl
