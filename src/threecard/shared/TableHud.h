#pragma once

#include "core/connection/GameRoom.h"
#include "engine/widgets/Layout.h"

namespace varnock {

class AlertPopupScript;
class StoreScript;

// The back and store buttons in the top corners of War and Clash. It also answers the back key.
class TableHud : public Component {
 public:
  explicit TableHud(GameRoom room) : room_(room) {}

  Ref<Anchor> _TopLeft, _TopRight;
  // While it is hidden, the back key leaves without asking.
  Ref<GameObject> m_BackButton;
  Ref<GameObject> m_StoreButton;
  Ref<AlertPopupScript> alertPopupScript;
  Ref<StoreScript> storeScript;

  void BackButtonTap();
  void StoreButtonOnTap();

 private:
  void Awake() override { ResizeTopBottomElement(); }
  void Start() override;
  void Update() override;
  void ResizeTopBottomElement();

  GameRoom room_;
};

}  // namespace varnock
