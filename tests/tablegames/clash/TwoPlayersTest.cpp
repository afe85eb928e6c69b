/*
 * Runs a real server and two complete games as child processes and plays one match between them
 * over TCP. The test steers the games with text commands and reads their screens from dumps, so it
 * sees what a player would see. Both sides are kept in step by sending them commands together and
 * waiting until both show the same widget.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/Math.h"
#include "net/Wire.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace varnock::test {
namespace {

// A whole game in a process of its own, running in real time.
class RemotePlayer {
 public:
  RemotePlayer(const std::string& server, const std::string& seed)
      : driver_("varnock-drive", {"--server", server, "--game", "clash", "--seed", seed,
                                  "--data-dir", folder_.Path()}) {}

  void Ask(const std::string& command) { driver_.WriteLine(command); }
  // Takes one answer for one command; an answer left unread would be mistaken for the next
  // command's. Throws if no line comes, if the command failed or if the game reports errors.
  net::Object Answer() {
    net::Object answer = net::Decode(driver_.ReadLine().value());
    if (!answer.GetBool("ok") || !answer.GetArray("errors").empty()) {
      throw std::runtime_error(net::Encode(answer));
    }
    return answer;
  }

  // Takes a new look at the screen, and tells whether it shows that widget.
  bool Sees(const std::string& name) {
    Ask("dump");
    widgets_ = Answer().GetArray("widgets");
    return Find(name) != nullptr;
  }
  // Reads from the dump that Sees last took, not from the live screen. A widget without text gives
  // its sprite instead.
  std::string Read(const std::string& name) const {
    return Get(name).GetString(Get(name).Has("text") ? "text" : "sprite");
  }
  Vec2 Where(const std::string& name) const {
    return {Get(name).GetDouble("x"), Get(name).GetDouble("y")};
  }
  std::string CardAt(char row, int place) const {
    const std::string card = fmt::format("/{}_{}/Card/", row, place);
    return Read(card + "spr_Type") + Read(card + "spr_Value");
  }

 private:
  const net::Object* Find(const std::string& name) const {
    for (const net::Value& widget : widgets_) {
      if (widget.AsObject().GetString("path").ends_with(name)) return &widget.AsObject();
    }
    return nullptr;
  }
  // The reference points into widgets_, so the next call of Sees makes it invalid.
  const net::Object& Get(const std::string& name) const {
    if (!Find(name)) throw std::runtime_error(name + " is not shown");
    return *Find(name);
  }

  // The folder stands before the process because the driver's arguments need its path, and because
  // members are destroyed in reverse, so the process goes before its data.
  TempFolder folder_;
  ChildProcess driver_;
  net::Array widgets_;
};

class ClashOverTcp : public testing::Test {
 protected:
  void BothDo(const std::string& command) {
    // Both are asked before either answer is awaited, so that their waits run side by side.
    for (RemotePlayer* player : {&asha, &ravi}) player->Ask(command);
    for (RemotePlayer* player : {&asha, &ravi}) player->Answer();
  }

  void UntilBothSee(const std::string& name) {
    // While the first player lacks the widget, the second is not asked for a dump, but on return
    // both dumps are fresh. With 0.1 seconds a try, 600 tries wait for at least a minute.
    for (int tries = 0; !asha.Sees(name) || !ravi.Sees(name); ++tries) {
      if (tries == 600) throw std::runtime_error(name + " never came");
      BothDo("wait 0.1");
    }
  }

  static void Place(RemotePlayer& player, int slot) {
    const Vec2 by = player.Where(fmt::format("B_{}", slot)) - player.Where("PlayerCard_0");
    player.Ask(fmt::format("drag PlayerCard_0 {} {}", by.x, by.y));
    player.Answer();
  }

  std::string Address() {
    const std::string banner = server.ReadLine().value();
    return banner.substr(banner.rfind(' ') + 1);
  }

  TempFolder folder;
  // Any faster, and the next match would begin before the result is shown.
  ChildProcess server{
      "varnock-server",
      {"--port", "0", "--speed", "1.4", "--seed", "5", "--data-dir", folder.Path()}};
  // Has to stay between server and the players: it reads the server's banner, and they need the
  // result as they are built.
  const std::string address = Address();
  RemotePlayer asha{address, "1"}, ravi{address, "2"};
};

TEST_F(ClashOverTcp, TwoPlayersSeeMirroredBoardsAndOppositeScores) {
  UntilBothSee("m_PlayerInput");
  BothDo("wait 0.3");
  BothDo("tap m_CloseButton");

  for (int turn = 0; turn < 6; ++turn) {
    UntilBothSee("PlayerCard_0");
    BothDo("wait 0.7");
    // Cards may have moved during the wait, and Place measures from the last dump, so a new one is
    // taken.
    UntilBothSee("PlayerCard_0");
    Place(asha, turn);
    Place(ravi, 5 - turn);
  }

  UntilBothSee("lbl_TopPoints_0");
  for (int c = 0; c < 3; ++c) EXPECT_EQ(asha.CardAt('C', c), ravi.CardAt('C', c));
  for (int slot = 0; slot < 6; ++slot) {
    EXPECT_EQ(asha.CardAt('B', slot), ravi.CardAt('T', (slot + 3) % 6));
    EXPECT_EQ(ravi.CardAt('B', slot), asha.CardAt('T', (slot + 3) % 6));
  }

  UntilBothSee("lbl_YouRewardPoint");
  // A tie would give both players the same reward, so this needs a match with a winner.
  EXPECT_NE(asha.Read("lbl_YouRewardPoint"), ravi.Read("lbl_YouRewardPoint"));
  for (const std::string figure : {"RewardPoint", "ScorePoint", "Chip", "Name"}) {
    EXPECT_EQ(asha.Read("lbl_You" + figure), ravi.Read("lbl_Opp" + figure));
    EXPECT_EQ(ravi.Read("lbl_You" + figure), asha.Read("lbl_Opp" + figure));
  }
}

}  // namespace
}  // namespace varnock::test
