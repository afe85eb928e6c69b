/*
 * Builds the screen on which the local player picks a bid: a popup with a grid of number buttons,
 * and Hint and OK below it. The buttons are handed to VN_MakeBidScreen, which sits on the popup's
 * root and is returned to the caller.
 */
#include <fmt/core.h>

#include "trickgame/scene/TrickParts.h"
#include "trickgame/screens/VN_MakeBidScreen.h"

namespace varnock {
namespace {

// Narrow enough to stand between the side seats, whose bids the player wants to see.
constexpr Vec2 kPanelSize{412, 404};
constexpr int kButtonsPerRow = 4;
// The first button is at -138, half of three pitches of 92, so a row of four is centred on the
// panel, with gaps of 8 between buttons.
constexpr Vec2 kButtonSize{84, 86}, kButtonPitch{92, 94}, kFirstButton{-138, 62};
constexpr float kActionRow = -136;

}  // namespace

Ref<VN_MakeBidScreen> BuildBidScreen(ui::Parent root, Ref<VN_Player> me) {
  // The fan joins this layer while the screen is open, and a negative depth lies below it.
  const Ref<GameObject> layer = ui::Layer(root, "Bidding", kBidDepth);
  const ui::PopupParts popup =
      ui::Popup(layer, "vn_MakeBitScreen",
                {.title = "Your Bid", .size = kPanelSize, .at = {0, 6}, .depth = -1});
  popup.root->Child("Dimmer")->Alpha(0.3);
  popup.box->Child("Ribbon")->Get<Widget>()->Width(330);

  const Ref<VN_MakeBidScreen> screen = popup.root->Add<VN_MakeBidScreen>();
  screen->vn_Me_Player = me;
  ui::Text(popup.box, "Question", "How many hands will you win?", {0, 133}, {380, 34},
           {.size = 24, .color = theme::kMuted});

  // Button i stands for the bid i + 1 and keeps index i in bidButtons. For i = 5 both row and
  // column are 1, so the button for 6 lies at {-46, -32}; the row is negated because lower rows
  // have a smaller y.
  for (int i = 0; i < VN_MakeBidScreen::kHighestBid; ++i) {
    const int row = i / kButtonsPerRow;
    const Vec2 at = kFirstButton + kButtonPitch * Vec2(i % kButtonsPerRow, -row);
    const Ref<Sprite> button =
        ui::Picture(popup.box, fmt::format("Button_{}", i + 1), "white_button", at, kButtonSize);
    ui::Text(button, "Label", std::to_string(i + 1), {0, 4}, kButtonSize,
             {.size = 44, .weight = FontWeight::Black});
    ui::MakeButton(button);
    screen->bidButtons.push_back(button);
  }

  screen->m_HintButton = ui::Button(popup.box, "m_HintButton", "Hint", {-110, kActionRow},
                                    ui::ButtonLook::Green, {140, 78});
  screen->m_OkButton =
      ui::Button(popup.box, "m_OkButton", "OK", {76, kActionRow}, ui::ButtonLook::Gold, {208, 78});
  screen->lbl_OkButton = screen->m_OkButton->GetInChildren<Label>();
  return screen;
}

}  // namespace varnock
