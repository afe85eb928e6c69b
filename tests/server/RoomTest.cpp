#include "support/ServerRig.h"

namespace varnock::test {
namespace {

using net::Object;
using server::Guest;
using server::kThreeCardRoom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(ThreeCardRoom, AcknowledgesReadyAndTakesNoChips) {
  ServerRig rig;
  Peer& peer = rig.SignIn();
  peer.Join("Nowhere");
  EXPECT_THAT(peer.Events("roomJoinError"), SizeIs(1));
  peer.Clear();
  peer.Sit(kThreeCardRoom, 5);
  peer.Command(602, {{"bet", 500}});
  peer.Leave();
  EXPECT_THAT(
      peer.lines,
      ElementsAre(
          net::Decode(R"({"event":"roomJoin","room":"Brasslune150"})"),
          net::Decode(R"({"event":"response","cmd":"700","room":"Brasslune150","params":{}})"),
          net::Decode(R"({"event":"userExit","room":"Brasslune150","user":1})")));
  EXPECT_EQ(rig.Chips(peer), 100000);
  EXPECT_EQ(rig.server.GetZone().TableCount(), 0U);
}

TEST(Chat, ReachesTheSendersTableUnderTheSendersOwnLid) {
  ServerRig rig;
  Peer &sender = rig.SignIn(), &friendly = rig.SignIn(), &third = rig.SignIn();
  Peer &sameLid = rig.SignIn(), &negative = rig.SignIn();
  sender.Sit(kThreeCardRoom, 5);
  friendly.Sit(kThreeCardRoom, 6);
  third.Sit(kThreeCardRoom, 7);
  sameLid.Sit(kThreeCardRoom, 5);
  negative.Sit(kThreeCardRoom, -1);
  EXPECT_THAT(negative.Actions(), ElementsAre(799));

  Object message{
      {"op", "message"}, {"message", std::string(300, 'x')}, {"data", Object{{"uid", 6}}}};
  sender.Send(message);
  const Object relayed{{"event", "publicMessage"},
                       {"sender", sender.id},
                       {"message", std::string(200, 'x')},
                       {"data", Object{{"uid", 5}}}};
  for (const Peer* peer : {&sender, &friendly, &third}) {
    EXPECT_THAT(peer->Events("publicMessage"), ElementsAre(relayed));
  }

  sender.Send(message.Put("to", friendly.id));
  sender.Send(message.Put("to", sameLid.id));
  EXPECT_THAT(friendly.Events("privateMessage"), SizeIs(1));
  EXPECT_THAT(third.Events("privateMessage"), IsEmpty());
  EXPECT_THAT(sameLid.Events("publicMessage"), IsEmpty());
  EXPECT_THAT(sameLid.Events("privateMessage"), IsEmpty());
}

// Seats one. A command stakes its "amount", which is lost 10 s later.
class WagerTable final : public server::Table {
 public:
  static constexpr const char* kRoom = "Wager";
  static constexpr int kStake = 1;
  static constexpr int kBreak = 2;

  using Table::Table;
  bool IsOpen() const override { return false; }

 private:
  void OnJoin(const Guest&) override {}
  void OnLeave(const Guest&, server::Departure) override {}
  void OnCommand(const Guest& guest, int cmd, const Object& data) override {
    if (cmd == kBreak) After(1, [] { throw std::logic_error("broken"); });
    const int amount = data.GetInt("amount");
    if (Stake(guest.id, amount)) After(10, [this, guest, amount] { Book({{guest.id, -amount}}); });
  }
};

class TableTest : public testing::Test {
 protected:
  TableTest() {
    rig.server.GetZone().AddRoom(
        server::PublicRoom<WagerTable>(rig.server.GetServices(), WagerTable::kRoom, 20));
  }

  Peer& Staking(int amount) {
    Peer& peer = rig.SignIn();
    peer.Sit(WagerTable::kRoom, 1);
    peer.Command(WagerTable::kStake, {{"amount", amount}});
    return peer;
  }

  ServerRig rig;
};

TEST_F(TableTest, AStakeStandsAfterLeavingAndCannotBeSpentTwice) {
  Peer& peer = Staking(99990);
  peer.Sit(WagerTable::kRoom, 2);
  EXPECT_EQ(peer.Last(799).GetInt("reason"), 402);
  EXPECT_EQ(rig.Await(peer, 1803).GetObject("profile").GetInt("pot"), 10);
  EXPECT_EQ(rig.server.GetZone().TableCount(), 0U);
}

TEST_F(TableTest, AnErrorClosesItsOwnTableOnlyAndCallsOffItsStakes) {
  Peer &unlucky = Staking(500), &other = Staking(100);
  other.Command(WagerTable::kStake, {{"amount", "all"}});
  unlucky.Command(WagerTable::kBreak);
  rig.Wait(11);
  EXPECT_THAT(std::exchange(rig.errors, {}), ElementsAre(testing::HasSubstr("broken")));
  EXPECT_THAT(unlucky.Actions(), ElementsAre(799));
  EXPECT_THAT(other.Actions(), ElementsAre(1803));
  EXPECT_EQ(rig.server.GetServices().FreeChips(unlucky.id), 100000);
}

TEST(Accounts, ABookingThatWouldOverdrawChangesNoBalance) {
  server::Accounts accounts({});
  const auto winner = accounts.CreateGuest("W", "a");
  const auto loser = accounts.CreateGuest("L", "b");
  EXPECT_THROW(accounts.Book({{winner, 100001}, {loser, -100001}}), std::runtime_error);
  EXPECT_EQ(accounts.Get(winner).chips, 100000);
  accounts.Book({{winner, 2147483647}, {loser, -100000}});
  EXPECT_EQ(accounts.Get(winner).chips, 2147483647);
  EXPECT_EQ(accounts.Get(loser).chips, 0);
}

}  // namespace
}  // namespace varnock::test
