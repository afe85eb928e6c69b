/*
 * Walks through the scripted tutorial message by message, doing what each asks and recording the
 * response as a word. The recorded steps and the referee's tricks are compared with the script,
 * and then the table must go on as an ordinary game. Other tests leave halfway through and start
 * the tutorial from a running game. Messages have to be followed in index order from 0, as each
 * step checks the popup's index.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/profile/Settings.h"
#include "support/Cards.h"
#include "trickgame/TrickTable.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"

namespace varnock::test {
namespace {

class Tutorial : public TrickTableTest {
 protected:
  static TutorialMsgPopupScript& Popup() { return *TutorialMsgPopupScript::Instance; }

  void StartTutorial() {
    PlayerProfile::isTutorialMode = true;
    Open(kTrickGameScene);
  }

  static void ExpectUncovered(Ref<GameObject> object) {
    const Rect message = Find("m_TutorialPopup/Paper")->Get<Widget>()->WorldBounds();
    EXPECT_TRUE(Intersection(message, object->Get<Widget>()->WorldBounds()).Empty());
  }

  // Waits for the next message and does as it says. Tells what that took: nothing ("auto"), "Next",
  // "bid" or a card.
  std::string FollowMessage(int index) {
    Until([&] { return Popup().iTutorialMsgIndex > index; });
    Run(0.6);
    // After the pause the index must have moved by exactly one, so a message that slips past
    // unread fails here.
    EXPECT_EQ(Popup().iTutorialMsgIndex, index + 1);
    if (Shows("m_NextButton")) {
      Tap("m_NextButton");
      return "Next";
    }
    if (IsBidding()) {
      ExpectUncovered(Find("vn_MakeBitScreen/Box/Frame"));
      // The tutorial keeps to its own bid: 7 is pressed here, yet the seat later shows "4/3".
      Tap("Button_7");
      Tap("m_OkButton");
      return "bid";
    }
    if (!IsMyTurn()) return "auto";

    // Longer than the ten seconds of a normal turn, so the card is still there only if the turn
    // timer leaves it alone.
    Run(12);
    EXPECT_EQ(TouchableCards().size(), 1U);
    const Ref<CardScript> card = TouchableCards().at(0);
    ExpectUncovered(card);
    Tap(card);
    return NameOf(card->Card);
  }

  static std::vector<std::string> TricksSeenBy(Ref<Referee> referee) {
    std::vector<std::string> tricks;
    for (const Referee::PlayedTrick& trick : referee->tricks) {
      // The leader's seat comes first, then the cards in order of play. "2: HA H4 H2 H7" is seats
      // 2, 3, 0 and 1, so the player's card is H2.
      tricks.push_back(fmt::format("{}:", trick.front().seat));
      for (const Referee::Play& play : trick) tricks.back() += " " + NameOf(play.card);
    }
    return tricks;
  }
};

TEST_F(Tutorial, TeachesSevenTricksThenGoesOnAsAGameAndCanBeTakenAgain) {
  SitAgainstComputer();
  for (int run = 0; run < 2; ++run) {
    // A table hosted before has no say over the tutorial.
    Settings::isPrivate = run == 1;
    StartTutorial();
    const Ref<Referee> referee = Referee::Seat();
    referee->checksLegality = false;
    EXPECT_EQ(TextOf("lbl_TutorialMsg"), "Welcome to Varnock Tutorial.");

    std::string steps;
    for (int index = 0; index < 21; ++index) steps += FollowMessage(index) + " ";
    EXPECT_EQ(steps,
              "auto auto Next Next Next Next bid Next H2 Next HK Next CA Next C6 S3 Next H5 SA "
              "Next Next ");
    EXPECT_EQ(TextOf("lbl_TutorialMsg"), "You are good to play on your own now. All the best!");
    EXPECT_THAT(TricksSeenBy(referee),
                testing::ElementsAre("2: HA H4 H2 H7", "2: H8 H6 HK H9", "0: CA C3 C2 C5",
                                     "0: C6 C8 CQ C10", "2: CK CJ S3 C4", "0: H5 HJ SK H10",
                                     "2: C7 SQ SA D6"));
    // Seat 0 took its four tricks with HK, CA, S3 and SA.
    EXPECT_EQ(TextOf("Seat0/Tricks/lbl_Hand"), "4/3");
    EXPECT_FALSE(Shows("inviteFriendPopupScript"));

    PlayRound();
    EXPECT_FALSE(PlayerProfile::isTutorialMode);
    referee->CheckBoard();
    Tap("m_NextRoundButton");
    // Switched on only between rounds, because the referee rechecks all thirteen tricks when a
    // round ends and would include the scripted ones.
    referee->checksLegality = true;
    PlayRound();
    referee->CheckBoard();
  }
}

TEST_F(Tutorial, TheBackButtonAsksBeforeLeaving) {
  SitAgainstComputer();
  StartTutorial();
  // Eight messages lead up to the one that asks for the first card, so the other seats are about
  // to play when the question opens.
  for (int index = 0; index < 8; ++index) FollowMessage(index);

  // The question holds the round: no seat plays while it is asked.
  const auto table = [] {
    std::string cards = NamesOf(Table().playerChaalInRound.Cards());
    for (const Ref<VN_Player>& seat : Table().arrayPlayer) {
      cards += " / " + NamesOf(seat->cardDeckManagerScript->Records());
    }
    return cards;
  };
  Tap("m_BackButton");
  EXPECT_FALSE(Shows("menuButtonScript"));
  const std::string before = table();
  Run(30);
  EXPECT_EQ(table(), before);
  TapWhenReady("m_ExitTutorialNoButton");
  // Getting H2 from message 8 shows that the script resumed at the point where it was held.
  EXPECT_EQ(FollowMessage(8), "H2");

  Tap("m_BackButton");
  TapWhenReady("m_ExitTutorialYesButton");
  UntilScene(kTrickHomeScene);
  EXPECT_FALSE(PlayerProfile::isTutorialMode);
}

TEST_F(Tutorial, StartsFromTheSettingsOfARunningGame) {
  SitAgainstComputer();
  PlayUntil(IsMyTurn);
  OpenMenu();
  Tap("m_SettingsButton");
  TapWhenReady("m_TutorialButton");
  Until("Welcome to Varnock Tutorial.");
  // The same eight steps and the same first card show that the script starts from its beginning,
  // with nothing carried over from the interrupted game.
  for (int index = 0; index < 8; ++index) FollowMessage(index);
  EXPECT_EQ(FollowMessage(8), "H2");
}

}  // namespace
}  // namespace varnock::test
