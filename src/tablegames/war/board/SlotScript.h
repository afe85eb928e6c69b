#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

// One of War's nine seats.
class SlotScript : public Component {
 public:
  Ref<Sprite> m_avata;
  Ref<Label> potValue;
  // May be absent.
  Ref<Label> lbl_PlayerName;
  Ref<Sprite> PlayerBg;
  int pos = 0;
  bool isYou = false;
  Ref<Label> lbl_Prize;
  // The seat stands in a side area.
  bool isPlace = false;

  void hide();
  void show() { ShowPlayer(true); }
  void avatar(int avatarIndex);
  void pot(bool visible, int iValues);
  void SetName(bool visible, const std::string& name);
  // Without a bet property the background keeps its tint.
  void SetBg(const std::string& betProp);
  // For the caller to start, since the seat may be hidden meanwhile.
  Routine prize(int prize);
  // Takes the seat out of its side area, and hides it.
  void Reset();

 private:
  // Not in Start, which for a seat on a hidden board would come after the seat was filled.
  void Awake() override;
  void ShowPlayer(bool visible);

  Ref<GameObject> trPparent;
  Vec2 home_;
};

}  // namespace varnock
