#pragma once

#include "engine/DrawList.h"
#include "engine/GameObject.h"

namespace varnock {

// Where every shown widget and enabled collider stands right now, and in what order they are drawn
// and touched. It is a snapshot: do not keep it beyond the frame.
class Stage {
 public:
  struct Entry {
    GameObject* object = nullptr;
    Widget* widget = nullptr;         // null when there is none, or it is disabled
    BoxCollider* collider = nullptr;  // likewise
    Pose pose;
    Pose drawnPose;  // differs while a button is pressed
    float alpha = 1;
    Rect clip;
    int depth = 0;
    size_t group = 0;

    // Whether any of the widget can be seen, leaving aside what covers it.
    bool Visible() const;
  };

  Stage();

  // In hierarchy order.
  const std::vector<Entry>& Entries() const { return entries_; }
  DrawList Draw() const;
  Ref<GameObject> HitTest(Vec2 point) const;

 private:
  // What one panel draws.
  struct Group {
    const Panel* panel = nullptr;
    std::vector<size_t> entries, groups;
  };

  void Visit(GameObject& object, Entry entry);
  void AssignGroups();
  void Order(size_t group);

  std::vector<Entry> entries_;
  std::vector<Group> groups_;
  std::vector<size_t> backToFront_;
};

}  // namespace varnock
