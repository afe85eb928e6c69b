/*
 * Builds one seat of the table: avatar, shadow, turn ring, dealer and status marks, chat bubble,
 * name, tricks and bid. A SeatLook gives the sizes and offsets that differ between places, so
 * BuildSeat and its helpers run the same steps for all four. Only place 0 also gets the card fan,
 * the camera and the turn sign, in BuildOwnParts.
 */
#include <fmt/core.h>
#include <array>

#include "core/scene/TableWidgets.h"
#include "trickgame/scene/TrickParts.h"
#include "trickgame/seat/VN_CardDeckManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

// The defaults are those of the side seats.
struct SeatLook {
  // The side and offset place the whole seat on the screen; the other positions are measured from
  // the middle of the avatar.
  Vec2 side = Side::Center;
  Vec2 offset;
  float avatarSize = 75, avatarScale = 1.3;
  Vec2 nameAt{0, -68};
  float nameWidth = 124;
  Vec2 tricksAt{0, -114};
  Vec2 dealerAt;
  Vec2 chatTip{0, 62};
  BubbleSide chatSide = BubbleSide::Above;
  // Set for seats whose bid bubble has to open to the left, such as the one at the right edge.
  bool bidsLeftward = false;
};

// Indexed by place: 0 is the local player at the bottom, 1 the left side, 2 the top and 3 the
// right side. The order has to match isMe and isPlayer_1 to isPlayer_3 in BuildSeat.
constexpr std::array<SeatLook, 4> kLooks = {{
    {.side = Side::Bottom,
     .offset = {0, 118},
     .avatarSize = 120,
     .avatarScale = 1,
     .nameAt = {0, -72},
     .nameWidth = 230,
     .tricksAt = {148, -4},
     .dealerAt = {58, 44},
     .chatTip = {0, 66},
     .bidsLeftward = true},
    {.offset = {-274, 140}, .dealerAt = {44, 40}},
    {.side = Side::Top,
     .offset = {0, -95},
     .nameWidth = 170,
     .tricksAt = {-130, -2},
     .dealerAt = {-50, 34},
     .chatTip = {0, -88},
     .chatSide = BubbleSide::Below},
    {.offset = {274, 140}, .dealerAt = {-44, 40}, .bidsLeftward = true},
}};

// The avatar is at 0, and cards are above all of these.
constexpr int kGlowDepth = -2, kPlateDepth = 5, kTextDepth = 6;
// One above the layer of the bid screen, so that the bids stay in view while the player chooses.
constexpr int kBidBubbleDepth = kBidDepth + 1;

void BuildPlates(Ref<VN_Player> seat, const SeatLook& look) {
  seat->lbl_Name = ui::Text(seat, "lbl_Name", "", look.nameAt, {look.nameWidth - 14, 32},
                            {.size = theme::kSmallText, .maxLines = 1});
  seat->lbl_Name->depth = kTextDepth;
  // The plate is a child of the name but lies one depth below it, otherwise it could cover the
  // text.
  ui::Picture(seat->lbl_Name, "Plate", "NamePlate", {}, Vec2(look.nameWidth, 38))->depth =
      kPlateDepth;

  const Ref<Sprite> tricks = ui::Picture(seat, "Tricks", "TricksPlate", look.tricksAt);
  tricks->depth = kPlateDepth;
  seat->lbl_Hand =
      ui::Text(tricks, "lbl_Hand", "0/0", {15, 1}, {72, 40},
               {.size = 28, .color = theme::kGold, .weight = FontWeight::Black, .maxLines = 1});
  seat->lbl_Hand->depth = kTextDepth;
}

void BuildBidBubble(Ref<VN_Player> seat, const SeatLook& look) {
  seat->m_iBidBg = ui::Layer(seat, "m_iBidBg", kBidBubbleDepth);
  // Mirrors the bubble: leftward, the picture is flipped and moved to -8 and its text to -15,
  // otherwise they stand at 8 and 15.
  const float away = look.bidsLeftward ? -1 : 1;
  ui::Picture(seat->m_iBidBg, "Bubble", "BidBubble", {away * 8, 0})->flipX = look.bidsLeftward;
  seat->lbl_iBid =
      ui::Text(seat->m_iBidBg, "lbl_iBid", "", {away * 15, 2}, {108, 44},
               {.size = 28, .color = theme::kInk, .weight = FontWeight::Black, .maxLines = 1});
}

void BuildOwnParts(Ref<VN_Player> seat) {
  const Ref<VN_CardDeckManager> hand = seat->cardDeckManagerScript;
  hand->m_CardDeck = ui::Pinned(seat, "m_CardDeck", Side::Bottom, {0, 226});
  hand->_Camera = seat->gameObject()->Add<Camera>();

  seat->m_YourTurnBg = ui::Hidden(ui::Node(seat, "m_YourTurnBg"));
  const Ref<Sprite> glow = ui::Picture(seat->m_YourTurnBg, "Glow", "Glow", {}, Vec2(330, 280));
  glow->color = theme::kGold.WithAlpha(0.7);
  glow->depth = kGlowDepth;
  const Ref<Sprite> tag = ui::Picture(seat->m_YourTurnBg, "Tag", "TurnTag", {0, 103});
  ui::Text(tag, "Label", "Your Turn", {0, 1}, {140, 34},
           {.size = 24, .color = theme::kBrown, .weight = FontWeight::Black});
}

}  // namespace

Ref<VN_Player> BuildSeat(ui::Parent root, int place, Ref<VN_InGameManager> game) {
  // at() throws for a place outside 0 to 3, before anything has been built.
  const SeatLook& look = kLooks.at(place);
  const Ref<GameObject> object =
      ui::Pinned(root, fmt::format("Seat{}", place), look.side, look.offset);
  object->Add<Widget>()->size = {};
  const Ref<VN_Player> seat = object->Add<VN_Player>();
  seat->varnockInGame = game;
  seat->isMe = place == 0;
  seat->isPlayer_1 = place == 1;
  seat->isPlayer_2 = place == 2;
  seat->isPlayer_3 = place == 3;

  // The size as seen on screen: 75 * 1.3 = 97.5 for the other seats and 120 * 1 = 120 for the
  // player's own. The shadow, the ring and the status dot are all derived from it.
  const float diameter = look.avatarSize * look.avatarScale;
  const Vec2 shadowSize = Vec2(diameter, diameter) * 1.7;
  ui::Picture(object, "Shadow", "Glow", {0, -6}, shadowSize)->color = kBlack.WithAlpha(0.7);
  seat->m_PlayeriCon = ui::Avatar(object, "m_PlayeriCon", {}, look.avatarSize, "UserIcon_-1");
  // Only the avatar is scaled and not the seat, so the offsets of the other parts stay in plain
  // units.
  seat->m_PlayeriCon->gameObject()->scale = {look.avatarScale, look.avatarScale};

  seat->cardDeckManagerScript = object->Add<VN_CardDeckManager>();
  seat->cardDeckManagerScript->varnockPlayer = seat;
  seat->cardDeckManagerScript->turnRing = BuildTurnRing(object, {}, diameter + 30);

  seat->m_iConDealer = ui::Picture(object, "m_iConDealer", "DealerMark", look.dealerAt);
  // The status dot goes on the other side from the dealer mark, pulled to the avatar's edge. At
  // place 1, {44, 40} is mirrored to {-44, 40} with a length of about 59.5, and scaling that to
  // the radius of 48.75 gives about {-36, 33}. A dealerAt of zero would divide by zero, so each
  // look sets one.
  const Vec2 opposite{-look.dealerAt.x, look.dealerAt.y};
  const Vec2 onFrame = opposite * (diameter / 2 / Length(opposite));
  seat->m_iConStatus = ui::Picture(object, "m_iConStatus", "StatusDot", onFrame);
  seat->m_ChatMsg = BuildChatBubble(object, look.chatTip, look.chatSide);
  BuildPlates(seat, look);
  BuildBidBubble(seat, look);
  // Has to come after cardDeckManagerScript is assigned, because BuildOwnParts writes the fan and
  // the camera into it.
  if (seat->isMe) BuildOwnParts(seat);
  return seat;
}

}  // namespace varnock
