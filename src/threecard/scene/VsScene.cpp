/*
 * Builds the hidden screen that sets two players against each other for a side show. BuildSide
 * makes one half, a coloured panel, a halo and an anchor for the avatar. BuildVsScreen makes both
 * halves, stores them in the script and resets it once the fields are filled.
 */
#include "threecard/dealer/VsScreenScript.h"
#include "threecard/scene/TableParts.h"

namespace varnock::table_parts {
namespace {

// Below the avatars, which keep the depth they have at their seats.
constexpr int kVsPanelDepth = -10;
constexpr Vec2 kRedPanelAt{150, 0}, kRedAvatarAt{218, -50};
constexpr Vec2 kVsAvatarScale{1.5, 1.5};

struct VsSide {
  Ref<GameObject> panel, halo, anchor;
};

// The blue side is the red one turned half round.
VsSide BuildSide(ui::Parent screen, const std::string& colour, float turn) {
  VsSide side;
  side.panel = ui::Node(screen, "Vs" + colour + "Bg");
  ui::Picture(side.panel, "Face", "SideShow" + colour, kRedPanelAt * turn);
  // Only the place is turned, not the 10 upwards: red's halo is at (218, -40) and blue's at (-218,
  // 60).
  side.halo = ui::Node(side.panel, "Vs" + colour + "ParentBg", kRedAvatarAt * turn + Vec2(0, 10));
  ui::Picture(side.halo, "Rays", "Rays", {}, Vec2(330, 330))->color = theme::kGold;
  ui::SetDepth(side.panel, kVsPanelDepth);
  // A child of the screen, not of the panel, so moving the panel leaves the avatar's anchor where
  // it is.
  side.anchor = ui::Node(screen, "Vs" + colour + "Parent", kRedAvatarAt * turn);
  side.anchor->scale = kVsAvatarScale;
  return side;
}

}  // namespace

Ref<VsScreenScript> BuildVsScreen(ui::Parent root) {
  const Ref<GameObject> screen = ui::Hidden(ui::Layer(root, "vsScreenScript", kVsDepth));
  screen->Get<Panel>()->drawsLayer = VsScreenScript::kLayer;
  const Ref<VsScreenScript> vs = screen->Add<VsScreenScript>();
  vs->m_AudioSource = screen->Add<AudioSource>();
  vs->m_OverLay = ui::Dimmer(screen);
  vs->m_OverLay->name = "m_OverLay";
  ui::SetDepth(vs->m_OverLay, kVsPanelDepth);

  const VsSide blue = BuildSide(screen, "Blue", -1), red = BuildSide(screen, "Red", 1);
  vs->VsBlueBg = blue.panel;
  vs->VsBlueParentBg = blue.halo;
  vs->VsBlueParent = blue.anchor;
  vs->VsRedBg = red.panel;
  vs->VsRedParentBg = red.halo;
  vs->VsRedParent = red.anchor;
  vs->VsTextBg = ui::Picture(screen, "VsTextBg", "VsTitle");
  vs->Reset();
  return vs;
}

}  // namespace varnock::table_parts
