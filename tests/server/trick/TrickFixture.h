#pragma once

#include "rules/TrickRules.h"
#include "support/ServerRig.h"

namespace varnock::test {

inline int LidOf(const net::Object& reply) { return reply.GetObject("player").GetInt("lid"); }

inline const net::Object& SeatIn(const net::Object& reply, int seat) {
  return reply.GetObject("table").GetArray("players").at(seat).AsObject();
}

inline Card CardIn(const net::Object& reply) {
  return rules::ReadCardOrList(reply.GetString("card")).at(0);
}

inline net::Object Config(int rounds, int waitMs = 120000) {
  return {{"config", net::Encode(net::Object{{"waitingTimeout", waitMs}, {"rounds", rounds}})}};
}

// Makes the peer bid 2 and play its first legal card, each as soon as it is asked.
inline void PlayEagerly(Peer& peer) {
  peer.onReply = [&peer, hand = std::vector<Card>(),
                  trick = std::vector<Card>()](const Reply& reply) mutable {
    if (reply.action == 805) {
      hand = rules::ReadCardList(reply.params.GetString("cards"));
      peer.Command(601, {{"callValue", 2}});
    }
    if (reply.action == 807) trick.push_back(CardIn(reply.params));
    if (reply.action == 808) trick.clear();
    if (reply.action == 806 && LidOf(reply.params) == peer.lid && !hand.empty()) {
      const auto card = hand.begin() + rules::LegalCards(hand, trick).at(0);
      peer.Command(602, {{"card", rules::CardText(*card)}});
      hand.erase(card);
    }
  };
}

class TrickFixture : public testing::Test {
 protected:
  Peer& Seated(int lid, net::Object ready = {}) {
    Peer& peer = rig.SignIn("Guest" + std::to_string(lid));
    peer.Sit(server::kTrickRoom, lid, std::move(ready));
    return peer;
  }

  // What the home screen is told about the host's room code.
  net::Object LookUp(const Peer& host) {
    Peer& asker = rig.SignIn();
    asker.Command(1601, {{"pin", host.Last(800).GetObject("table").GetInt("pin")}});
    return asker.Last(1805);
  }

  net::Object Invitation(const Peer& host) { return {{"tid", LookUp(host).Get("tableId")}}; }

  // A full public table, at which each peer's lid is its seat.
  std::vector<Peer*> FourSeated() { return {&Seated(0), &Seated(1), &Seated(2), &Seated(3)}; }

  ServerRig rig;
};

}  // namespace varnock::test
