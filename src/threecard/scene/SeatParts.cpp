/*
 * Makes the pieces that the local and the opponent seats have in common. BuildBody lays down the
 * empty place, the occupant and the prize label, then adds the gift button, chat bubble, chip
 * template and sounds; each seat builder calls it before adding its own hands and plates with the
 * other functions. The functions write what they make straight into the SeatView, apart from
 * BuildWallet, BuildHand and FlyingCard, which return it for the caller to store.
 */
#include "threecard/scene/SeatParts.h"

#include "core/scene/TableWidgets.h"
#include "engine/Tween.h"
#include "engine/ui/Builders.h"
#include "threecard/shared/Chips.h"

namespace varnock::seat_parts {
namespace {

constexpr float kAvatar = 116, kRing = kAvatar + 32;
constexpr Seconds kRingTurn = 1.6;
// Above the chips that fly to the winner.
constexpr int kPrizeDepth = theme::kHudDepth - 2;

constexpr ui::TextLook kLine{.size = theme::kSmallText, .maxLines = 1};

void BuildEmptyPlace(SeatView& seat) {
  seat.SitHereButton = ui::Picture(seat.gameObject(), "SitHereButton", "EmptySeat");
  seat.SitHereButton->Add<BoxCollider>();
  seat.lbl_SitHere = ui::Text(seat.gameObject(), "lbl_SitHere", "Sit here", {0, -82}, {140, 32},
                              {.size = 24, .shadow = true});
  seat.invite = ui::Picture(seat.gameObject(), "invite", "IconPlus");
}

// The ring starts empty, so a halo shows whose turn it is from the first moment.
void BuildTimer(SeatView& seat) {
  seat.Timerbg = BuildTurnRing(seat.player, {}, kRing);
  const auto addBehind = [&](const char* picture, float diameter, Color color) {
    const Ref<Sprite> part =
        ui::Picture(seat.Timerbg, picture, picture, {}, Vec2(diameter, diameter));
    part->color = color;
    part->depth = -1;
  };
  // Twice the ring's diameter, 296 against 148, so the gold spreads well past the ring's edge.
  addBehind("Glow", 2 * kRing, theme::kGold);
  addBehind("Ring", kRing, theme::kInk);
}

void BuildOccupant(SeatView& seat, float inward) {
  seat.player = ui::Node(seat.gameObject(), "player");
  seat.PlayerIcon = ui::Avatar(seat.player, "PlayerIcon", {}, kAvatar);
  // Hangs the ring on seat.player, so it cannot come before that node is made.
  BuildTimer(seat);
  seat.CircularAnimation = ui::Picture(seat.player, "CircularAnimation", "SideShowRing");
  // A whole turn ends where it began, so the loop has no visible jump.
  Tween::Rotation(seat.CircularAnimation, -360, kRingTurn)->style = Tweener::Style::Loop;

  seat.m_BG = ui::Picture(seat.player, "m_BG", "SeatPlate", kNamePlateAt, kNamePlate);
  seat.playerNameLabel =
      ui::Text(seat.m_BG, "playerNameLabel", "", {0, 15}, {kNamePlate.x - 18, 28}, kLine);
  seat.lbl_PlayerChips = BuildWallet(seat.m_BG, "lbl_PlayerChips", kWalletAt);

  // Sits on the table side of the avatar; BuildBody puts the gift button on the other side by
  // negating the same factor.
  seat.dealerIcon = ui::Picture(seat.player, "dealerIcon", "DealerButton", {inward * 56, -34});
  seat.crown = ui::Picture(seat.player, "crown", "WinnerCrown", {0, 76});
}

void BuildPrize(SeatView& seat) {
  const Ref<GameObject> layer = ui::Layer(seat.gameObject(), "Prize", kPrizeDepth);
  // From here it rises to just below the face, clear of the crown.
  layer->position = {0, -128};
  seat.lbl_PlayWinnerAmountAnim = ui::Hidden(
      ui::Text(layer, "lbl_PlayWinnerAmountAnim", "", {}, {160, 44},
               {.size = 34, .color = theme::kGold, .weight = FontWeight::Black, .maxLines = 1}));
  ui::Picture(seat.lbl_PlayWinnerAmountAnim, "Plate", "RankPlate", {}, Vec2(184, 54))->depth = -1;
}

}  // namespace

void BuildBody(SeatView& seat, float inward, const SeatLinks& links) {
  BuildEmptyPlace(seat);
  BuildOccupant(seat, inward);
  BuildPrize(seat);
  seat.giftIcon = ui::IconButton(seat.gameObject(), "giftIcon", "IconGift", {inward * -58, 42}, 54);
  // Half the avatar's 116 plus 6 puts the bubble at y = 64, just above the face.
  seat.m_ChatMsg = BuildChatBubble(seat.gameObject(), {0, kAvatar / 2 + 6});

  seat.prf_Chip = ChipTemplate();
  // Copied out of the links now, so both points must be set before the seat is built.
  seat.m_OnTableChipPoint = links.chipPoint;
  seat.m_CardPackPoint = links.packPoint;
  seat.m_AudioSource = seat.gameObject()->Add<AudioSource>();
  seat.BetOnDeskSound = {"BetOnDesk"};
  seat.CollectCoinsSound = {"CollectCoins"};
}

Ref<Label> BuildWallet(Ref<GameObject> parent, std::string name, Vec2 at) {
  return ui::Text(parent, std::move(name), "", at, {kNamePlate.x - 30, 28},
                  {.size = 23, .color = theme::kGold, .weight = FontWeight::Black, .maxLines = 1});
}

void BuildStatusPlate(SeatView& seat, Ref<GameObject> parent, Vec2 at) {
  seat.m_PlayerStatusBg =
      ui::Picture(parent, "m_PlayerStatusBg", "StatusPlate", at, Vec2(kNamePlate.x, 62));
  seat.lbl_PlayerCardStatus = ui::Text(seat.m_PlayerStatusBg, "lbl_PlayerCardStatus", "", {0, 1},
                                       {kNamePlate.x - 8, 54}, {.size = theme::kSmallText});
}

void BuildRankPlate(SeatView& seat, Ref<GameObject> parent, Vec2 at) {
  seat.m_HandRankBG = ui::Picture(parent, "m_HandRankBG", "RankPlate", at, Vec2(kNamePlate.x, 36));
  seat.lbl_HandRank = ui::Text(seat.m_HandRankBG, "lbl_HandRank", "", {}, {160, 30}, kLine);
  seat.lbl_HandRank->color = theme::kGold;
  ui::SetDepth(seat.m_HandRankBG, kBadgeDepth);
}

SeatView::Hand BuildHand(Ref<GameObject> parent, float spread, float cardSize) {
  SeatView::Hand hand;
  for (int i = 0; i < SeatView::kHandSize; ++i) {
    // Centred for a hand of three: a spread of 60 gives x = -60, 0 and 60. Another hand size would
    // need a different offset than 1.
    const Vec2 place{(i - 1) * spread, 0};
    const Ref<CardScript> card = BuildCard(parent, "Card" + std::to_string(i), place, cardSize);
    card->SetPos(place);
    // Depths 10, 12 and 14 put each card over the one before it and keep them below the badges at
    // 20.
    card->UpdateDepth(kCardDepth + 2 * i);
    card->Get<BoxCollider>()->Enabled(false);
    hand.at(i) = card;
  }
  return hand;
}

Template FlyingCard(float cardSize) {
  // The size is captured by value because the function runs later, after FlyingCard has returned.
  return {"prf_Card", [cardSize](Ref<GameObject> card) {
            ui::AddPicture(card, "_0053_BACK", theme::kCardSize * cardSize);
          }};
}

}  // namespace varnock::seat_parts
