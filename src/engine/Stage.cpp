/*
 * Flattens the object tree into a list of entries and works out their order from back to front.
 * Visit walks the tree, handing pose, alpha, clip, depth and group down from parent to child, and
 * opens a new group at each panel. AssignGroups then files the entries by group, and Order turns
 * the groups into one sequence. Draw follows that sequence forwards and HitTest backwards, so the
 * topmost object is touched first.
 */
#include "engine/Stage.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Screen.h"
#include "engine/widgets/Widget.h"

namespace varnock {
namespace {

constexpr float kInvisible = 1.f / 512;

bool Collapsed(const Pose& pose) { return pose.scale.x == 0 || pose.scale.y == 0; }

}  // namespace

bool Stage::Entry::Visible() const {
  return widget && alpha > kInvisible && !Collapsed(pose) &&
         !Intersection(clip, pose.Bounds(widget->LocalRect())).Empty();
}

// Group 0 has no panel and takes what lies outside them all. Groups are assigned only after the
// whole walk, because a layer may name a panel that is visited later.
Stage::Stage() : groups_(1) {
  Visit(*WorldRoot(), {.clip = Screen::Area()});
  AssignGroups();
  Order(0);
}

// `entry` comes in as the parent's, and is made this object's.
void Stage::Visit(GameObject& object, Entry entry) {
  Pose local = object.LocalPose();
  entry.object = &object;
  entry.pose = entry.pose.Then(local);
  // Only drawnPose gets the pressed scale, so the touch area keeps its size while a button is
  // drawn smaller or larger.
  local.scale = local.scale * object.pressedScale_;
  entry.drawnPose = entry.drawnPose.Then(local);
  entry.alpha *= std::clamp(object.Alpha(), 0.f, 1.f);

  if (const Panel* panel = object.panel_) {
    // The size is the index that the push_back below will give the new group.
    groups_[entry.group].groups.push_back(groups_.size());
    entry.group = groups_.size();
    entry.depth = 0;
    groups_.push_back({.panel = panel});
    if (panel->clipSize) {
      entry.clip = Intersection(entry.clip, entry.pose.Bounds(Rect::Around({}, *panel->clipSize)));
    }
  }

  // Objects without a widget keep the depth of the nearest widget above them within the panel. A
  // disabled widget still sets it.
  if (object.widget_) entry.depth = object.widget_->depth;
  entry.widget = object.widget_ && object.widget_->Enabled() ? object.widget_ : nullptr;
  entry.collider = object.collider_ && object.collider_->Enabled() ? object.collider_ : nullptr;
  if (entry.widget || entry.collider) entries_.push_back(entry);

  for (const auto& child : object.children_) {
    if (child->shown_) Visit(*child, entry);
  }
}

void Stage::AssignGroups() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    const std::string& layer = entry.object->layer;
    for (size_t group = 1; !layer.empty() && group < groups_.size(); ++group) {
      // The last matching panel wins. Only the group changes: clip, alpha and depth still come
      // from the object's place in the tree.
      if (groups_[group].panel->drawsLayer == layer) entry.group = group;
    }
    groups_[entry.group].entries.push_back(i);
  }
}

// Inner panels of negative depth go behind the group's own entries, the others in front: with
// depths -1, 0 and 2 the order is -1, own entries, 0, 2. The sorts are stable, so at equal depth a
// child lies over its parent.
void Stage::Order(size_t group) {
  auto& [panel, entries, inner] = groups_[group];
  const auto panelDepth = [this](size_t i) { return groups_[i].panel->depth; };
  std::ranges::stable_sort(entries, {}, [this](size_t i) { return entries_[i].depth; });
  std::ranges::stable_sort(inner, {}, panelDepth);

  for (size_t i : inner) {
    if (panelDepth(i) < 0) Order(i);
  }
  backToFront_.insert(backToFront_.end(), entries.begin(), entries.end());
  for (size_t i : inner) {
    if (panelDepth(i) >= 0) Order(i);
  }
}

DrawList Stage::Draw() const {
  DrawList frame;
  frame.reserve(entries_.size());
  for (size_t i : backToFront_) {
    const Entry& entry = entries_[i];
    if (!entry.Visible()) continue;
    entry.widget->Draw({.rect = entry.widget->LocalRect(),
                        .pose = entry.drawnPose,
                        .color = entry.widget->color.WithAlpha(entry.alpha),
                        .clip = entry.clip},
                       frame);
  }
  return frame;
}

Ref<GameObject> Stage::HitTest(Vec2 point) const {
  for (auto i = backToFront_.rbegin(); i != backToFront_.rend(); ++i) {
    const Entry& entry = entries_[*i];
    // Alpha plays no part, so a fully transparent object can still be touched. Collapsed poses are
    // ruled out first, as Unapply cannot undo a scale of 0.
    if (entry.collider && !Collapsed(entry.pose) && entry.clip.Contains(point) &&
        entry.collider->LocalRect().Contains(entry.pose.Unapply(point))) {
      return entry.object;
    }
  }
  return {};
}

}  // namespace varnock
