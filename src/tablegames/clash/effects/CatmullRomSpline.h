#pragma once

#include <vector>

#include "engine/GameObject.h"

namespace varnock {

// A design aid: the straight lines that trace a smooth path through objects of a scene.
class CatmullRomSpline : public Component {
 public:
  struct Line {
    Vec2 from, to;
  };

  std::vector<Ref<GameObject>> controlPointsList;
  // An open path leaves out its first and last stretch, whose points only steer it.
  bool isLooping = true;

  // Five from each point to the next, in world space.
  std::vector<Line> Lines() const;

 private:
  void DisplayCatmullRomSpline(int pos, std::vector<Line>& lines) const;
  int ClampListPos(int pos) const;
};

}  // namespace varnock
