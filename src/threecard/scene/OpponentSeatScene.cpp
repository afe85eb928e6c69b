/*
 * Builds the seat of another player, which has two hands: a small tilted one beside the avatar for
 * the dealt cards, and a larger one under the name plate for the revealed cards. BuildOpponentSeat
 * works out from the sign of at.x which way the table lies, then mirrors the body and the dealt
 * hand with it; the revealed hand stays centred.
 */
#include "engine/ui/Builders.h"
#include "threecard/scene/SeatParts.h"

namespace varnock {
namespace {

using namespace seat_parts;

constexpr float kDealtCard = 0.52, kDealtSpread = 17, kDealtTilt = 13;
constexpr float kRevealedCard = 0.8, kRevealedSpread = 40;
constexpr Vec2 kStatusAt{0, -156}, kRevealedAt{0, -180};

void BuildDealtHand(PlayerOpponentEntity& seat, Vec2 at) {
  seat.CardDeck = ui::Node(seat.gameObject(), "CardDeck", at);
  seat.CardsArray = BuildHand(seat.CardDeck, kDealtSpread, kDealtCard);
  // Opposite tilts on the outer cards, with the middle one upright, make a fan.
  seat.CardsArray.front()->gameObject()->angle = kDealtTilt;
  seat.CardsArray.back()->gameObject()->angle = -kDealtTilt;
  seat.prf_Card = FlyingCard(kDealtCard);

  seat.m_SeenBg = ui::Picture(seat.CardDeck, "m_SeenBg", "RankPlate", {0, -30}, Vec2(56, 34));
  ui::Picture(seat.m_SeenBg, "Icon", "IconEye", {}, Vec2(30, 30))->color = theme::kGold;
  ui::SetDepth(seat.m_SeenBg, kBadgeDepth);
}

// It hangs from the name plate, over the status, and leaves the player's face in view.
void BuildRevealedHand(PlayerOpponentEntity& seat) {
  seat.CardSeeBG = ui::Node(seat.gameObject(), "CardSeeBG");
  // The tray is 126 high around -186, so its top is at -123, just where the name plate ends (-90 -
  // 33).
  const Ref<Sprite> tray =
      ui::Picture(seat.CardSeeBG, "Tray", "SeatPlate", {0, -186}, Vec2(kNamePlate.x, 126));
  seat.SeeCardsArray =
      BuildHand(ui::Node(seat.CardSeeBG, "Cards", kRevealedAt), kRevealedSpread, kRevealedCard);
  seat.lbl_SeePlayerChips = BuildWallet(tray, "lbl_SeePlayerChips", {});
  // The name plate's own wallet stays in view, so the copy is not drawn.
  seat.lbl_SeePlayerChips->Enabled(false);
  // A child of the seat, not of CardSeeBG, so hiding CardSeeBG does not hide it.
  BuildRankPlate(seat, seat.gameObject(), {0, -248});
}

}  // namespace

Ref<PlayerOpponentEntity> BuildOpponentSeat(Ref<GameObject> parent, int displaySeat, Vec2 at,
                                            const SeatLinks& links) {
  const Ref<GameObject> root = ui::Node(parent, "player" + std::to_string(displaySeat), at);
  const Ref<PlayerOpponentEntity> seat = root->Add<PlayerOpponentEntity>();
  // A seat at x = -255 gets 1 and its hand at +122; one at x = 255 gets -1 and -122.
  const float inward = at.x < 0 ? 1 : -1;
  BuildBody(*seat, inward, links);
  BuildDealtHand(*seat, {inward * 122, 10});

  seat->CardStatusBg = ui::Node(root, "CardStatusBg", kStatusAt);
  BuildStatusPlate(*seat, seat->CardStatusBg, {});
  seat->playerActionLabel = ui::Text(root, "playerActionLabel", "", kStatusAt, {kNamePlate.x, 30});
  BuildRevealedHand(*seat);
  seat->giftScreenScript = links.giftScreen;
  return seat;
}

}  // namespace varnock
