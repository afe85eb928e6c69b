#include "engine/sdl/ImageCache.h"

namespace varnock::sdl {
namespace {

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
  while (bytes > budgetInBytes) {
    const auto oldest = std::min_element(slots_.begin(), slots_.end(), [](auto& a, auto& b) {
      return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest->second.lastUsed == frame_) break;
    bytes -= BytesOf(oldest->first, oldest->second.entry);
    slots_.erase(oldest);
  }
  ++frame_;
}

}  // namespace varnock::sdl
