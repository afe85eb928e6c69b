#pragma once

#include "engine/sdl/Stamp.h"

namespace varnock::sdl {

// A frame in memory, painted by the processor. SDL's own software renderer cannot smooth a turned
// picture's edges, and always repaints everything.
class Canvas {
 public:
  // Repaints only where the stamps differ from the last ones, and returns those places.
  std::vector<Box> Update(std::vector<Stamp> stamps, int width, int height);
  const Image& Pixels() const { return image_; }

 private:
  // Paints within the box alone, so that bands can be painted side by side.
  void Repaint(Box box);

  Image image_;
  std::vector<Stamp> stamps_;
};

}  // namespace varnock::sdl
