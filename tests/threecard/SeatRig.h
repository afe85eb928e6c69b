#pragma once

#include "threecard/TableRig.h"

namespace varnock::test {

// The real scene, with the local player and one opponent dealt in by hand.
class SeatRig : public TableRig {
 protected:
  using Texts = std::vector<std::string>;

  void SetUp() override {
    OpenTable();
    Fill({0, 1}, 0);
    controller().initTable(table(), "", 0, 0, 0, 0);
    me = &Local();
    rival = &Opponent(1);
    DealTo(me);
    DealTo(rival);
    topics.clear();
  }

  // The topics that the local seat has published, without their prefix.
  Texts Taps() const {
    Texts taps;
    for (const std::string& topic : topics) taps.push_back(topic.substr(sizeof "//TP_04_a"));
    return taps;
  }

  static void DealTo(Ref<SeatView> seat) {
    seat->ShowPlayer();
    for (int i = 0; i < SeatView::kHandSize; ++i) seat->CardVisiable(i);
  }

  // From left to right: a face's value, "back", or "-" for a card that is not shown.
  static std::string Faces(const SeatView::Hand& hand) {
    std::string faces;
    for (const Ref<CardScript>& card : hand) {
      if (!faces.empty()) faces += ' ';
      if (!card->IsShown()) {
        faces += '-';
      } else {
        faces += card->spr_Value->IsShown() ? card->spr_Value->spriteName : "back";
      }
    }
    return faces;
  }

  static Vec2 PlaceOf(Ref<GameObject> object) { return object->position; }
  static std::string Status(Ref<SeatView> seat) { return seat->lbl_PlayerCardStatus->text; }

  Ref<PlayerEntity> me;
  Ref<PlayerOpponentEntity> rival;
};

}  // namespace varnock::test
