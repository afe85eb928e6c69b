/*
 * Builds the whole trick-taking table under one root and leaves references to its parts in the
 * VN_InGameManager, which is created first because the builders write into it. The helpers here
 * make the felt, the card slots, the round banner and the HUD; seats, screens and popups come from
 * other builders. Order matters in BuildTrickScene: the seats precede the bid screen, which is
 * given the local player, and the pause menu comes last because it is handed the settings, the
 * alert and the score board.
 */
#include "trickgame/scene/TrickScene.h"

#include "core/scene/AlertPopup.h"
#include "core/scene/ChatPanels.h"
#include "core/scene/SettingsPopup.h"
#include "core/scene/StartupObjects.h"
#include "core/scene/TableWidgets.h"
#include "rules/TrickRules.h"
#include "trickgame/VN_CardEngine.h"
#include "trickgame/scene/PauseMenuScene.h"
#include "trickgame/scene/TrickParts.h"

namespace varnock {
namespace {

// Cards on the table are larger than those in the hand.
constexpr Vec2 kCentreCardScale{1.3, 1.3};

Ref<GameObject> BuildSlot(ui::Parent table, std::string name, Vec2 at) {
  const Ref<GameObject> slot = ui::Node(table, std::move(name), at);
  slot->scale = kCentreCardScale;
  return slot;
}

void BuildTable(ui::Parent root, Ref<VN_InGameManager> game) {
  ui::Backdrop(root);
  // A little narrower than the screen, which keeps the corners of the outer cards on it.
  game->m_UI_Widget = ui::Area(root, "m_UI_Widget", {}, {690, 1280});

  const Ref<GameObject> table = game->m_Table = ui::Node(root, "Table", kTableMiddle);
  ui::Picture(table, "Marks", "FeltMarks");
  game->m_OnTableDealerPos = ui::Node(table, "m_OnTableDealerPos");
  // The slots are numbered like the seats: 0 bottom, 1 left, 2 top, 3 right. Their places are
  // offsets from the table's middle, so moving kTableMiddle moves all four together.
  game->Center_player_Card_0 = BuildSlot(table, "Center_player_Card_0", {0, -96});
  game->Center_player_Card_1 = BuildSlot(table, "Center_player_Card_1", {-134, 0});
  game->Center_player_Card_2 = BuildSlot(table, "Center_player_Card_2", {0, 96});
  game->Center_player_Card_3 = BuildSlot(table, "Center_player_Card_3", {134, 0});
  game->prf_Empty_Card = CardTemplate("prf_Empty_Card");

  game->lbl_Round = ui::Hidden(ui::Text(root, "lbl_Round", "", {0, 414}, {180, 40},
                                        {.size = 24, .color = theme::kGold, .maxLines = 1}));
  // The plate is a child of the label, so it goes wherever the label goes, and the negative depth
  // draws it behind the text.
  ui::Picture(game->lbl_Round, "Plate", "RoundPlate")->depth = -1;
}

void BuildBanner(ui::Parent root, Ref<VN_InGameManager> game) {
  const Ref<GameObject> layer = ui::Layer(root, "Banner", kBannerDepth);
  layer->position = {0, -50};
  game->m_RoundAnim = ui::Hidden(ui::Area(layer, "m_RoundAnim", {}, {260, 60}));
  const Ref<GameObject> banner = game->m_RoundAnim;
  banner->scale = {1.7, 1.7};

  // The ribbon's tails reach beyond the banner's own width.
  const Ref<GameObject> ribbon = ui::Picture(banner, "Ribbon", "Banner", {0, -3}, Vec2(0, 66));
  // The ribbon is created with no width because these anchors supply it. With 48 added at either
  // end, a banner 260 wide gets a ribbon 356 wide, before scaling.
  const Ref<EdgeAnchors> tails = ribbon->Add<EdgeAnchors>();
  tails->target = game->m_RoundAnim;
  tails->left = {0, -48};
  tails->right = {1, 48};
  game->lbl_RoundAnim =
      ui::Text(banner, "lbl_RoundAnim", "", {0, 2}, {260, 44},
               {.size = 26, .color = theme::kIvory, .weight = FontWeight::Black, .maxLines = 1});
}

void BuildHud(ui::Parent root, Ref<VN_InGameManager> game) {
  const Ref<GameObject> hud = ui::Layer(root, "Hud", theme::kHudDepth);
  const Ref<GameObject> bottom = ui::Pinned(hud, "Bottom", Side::Bottom, {0, 68});
  game->m_ChatButton = ui::IconButton(bottom, "m_ChatButton", "IconChat", {-292, 0});
  game->m_EmojiButton = ui::IconButton(bottom, "m_EmojiButton", "IconEmoji", {292, 0});
  // It shares the table's middle with the trick but sits on the HUD layer, so it is drawn over the
  // cards.
  game->m_WaitingAnimation = ui::Hidden(ui::Spinner(hud, "m_WaitingAnimation", kTableMiddle));

  // The menu button has a layer of its own, above the tutorial and the score board, so neither
  // covers it. Only the pause menu's layer is higher among the table's panels.
  const Ref<GameObject> corner =
      ui::Pinned(ui::Layer(root, "Back", kBackButtonDepth), "Corner", Side::TopLeft, {18, -18});
  game->m_BackButton = ui::IconButton(corner, "m_BackButton", "IconMenu", {});
}

}  // namespace

void BuildTrickScene(Ref<GameObject> root) {
  AddStartupObjects(root);
  const Ref<VN_InGameManager> game = ui::Node(root, "VN_InGameManager")->Add<VN_InGameManager>();
  game->VN_CardEngine = ui::Node(root, "VN_CardEngine")->Add<VN_CardEngine>();

  BuildTable(root, game);
  for (int place = 0; place < rules::kTrickSeats; ++place) {
    // Pushed in order of place, so an index into arrayPlayer is also a seat's place, with 0 at the
    // bottom.
    game->arrayPlayer.push_back(BuildSeat(root, place, game));
  }
  BuildBanner(root, game);
  BuildHud(root, game);
  BuildTutorial(root, game);

  game->vn_MakeBitScreen = BuildBidScreen(root, game->LocalPlayer());
  game->vn_ShowScoreBoardScreen = BuildScoreBoard(root, game);
  BuildOnlineParts(root, game);
  game->chatScreenScript = BuildChatScreen(root);
  game->emojiScreenScript = BuildEmojiScreen(root);
  game->settingsScript = BuildSettingsPopup(root);
  game->alertPopupScript = BuildAlertPopup(root);
  game->menuButtonScript = BuildPauseMenu(root, kTrickRoom, game->settingsScript,
                                          game->alertPopupScript, game->vn_ShowScoreBoardScreen);
}

}  // namespace varnock
