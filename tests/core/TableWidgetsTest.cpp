/*
 * Runs the small timed widgets of a game table and measures them in game time. Each test builds a
 * widget under the fixture's root, lets time pass, and checks what shows and when it disappears.
 * Most of them guard restarts and odd input: an old timer must not end a newer turn or message,
 * and an unknown item must leave no object behind.
 */
#include "core/scene/TableWidgets.h"

#include "ViewsTest.h"
#include "core/widgets/Countdown.h"
#include "core/widgets/PicturePop.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Builders.h"
#include "support/FakePlatform.h"

namespace varnock::test {
namespace {

class TableWidgetsTest : public ViewsTest {
 protected:
  // Endings fall on frames, so measured times may be off by a few of them.
  static constexpr Seconds kSlack = 3 * kFrame;

  Seconds TimeUntilGone(std::string_view name) {
    const Seconds start = Time::Now();
    Until([name] { return !Shows(name); });
    return Time::Now() - start;
  }
};

TEST_F(TableWidgetsTest, ACountdownEndsASecondAfterZero) {
  const Ref<Label> label = ui::Text(root, "Count", "", {}, {100, 50});
  int ends = 0;
  label->StartRoutine(Countdown(label, 2, [&ends] { ++ends; }));
  // Half a second in, each check falls midway between two changes. From 2, the end comes at 3
  // seconds and is seen at 3.5.
  Run(0.5);
  for (const char* count : {"2", "1", "0"}) {
    EXPECT_EQ(label->text, count);
    EXPECT_EQ(ends, 0);
    Run(1);
  }
  EXPECT_EQ(ends, 1);

  // A negative count is treated like zero and still takes its one second.
  label->StartRoutine(Countdown(label, -2, [&ends] { ++ends; }));
  Run(1.1);
  EXPECT_EQ(ends, 2);
}

TEST_F(TableWidgetsTest, TheRingRunsOutOnceAndARestartOrStopCancelsTheOldTurn) {
  const auto& device = UseFake<FakeDevice>(platform::Get().device);
  const Ref<TurnRing> ring = BuildTurnRing(root, {}, 120);
  int timeOuts = 0;
  ring->onTimeOut = [&timeOuts] { ++timeOuts; };
  ring->startTimer(3);
  Run(2);
  ring->vibrates = true;
  // Replaces a turn with one second left. If the old one went on, it would add a second time-out.
  ring->startTimer(10);
  Run(4.95);
  // A smooth ring would stand at 0.505 after 4.95 of 10 seconds; exactly 0.5 shows that the fill
  // moves in steps.
  EXPECT_FLOAT_EQ(ring->Timerbg->fillAmount, 0.5);
  EXPECT_EQ(ring->Timerbg->color, (Color{1, 1, 0, 0.8f}));
  EXPECT_NEAR(TimeUntilGone("Timerbg"), 4.95, kSlack);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_EQ(device.vibrations, 2);

  ring->hidesWhenStopped = false;
  ring->startTimer(1);
  ring->stopTimer();
  Run(2);
  EXPECT_EQ(timeOuts, 1);
  // Stopping keeps the time of the turn and, with hiding switched off, leaves the ring in view
  // without a time-out.
  EXPECT_EQ(ring->fTimer, 1);
  EXPECT_TRUE(Shows("Timerbg"));
}

TEST_F(TableWidgetsTest, ANewMessageRestartsTheBubbleWhichStaysOnTheScreen) {
  const Ref<ChatBubble> bubble = BuildChatBubble(root, {310, 0});
  bubble->showChatMessage("Hi");
  Run(3.2);
  // The second message lasts 1 + 2.5 = 3.5 seconds. Had the first one's timer gone on, the bubble
  // would vanish 0.3 seconds after this call. The long text also has to be kept inside the right
  // edge.
  bubble->showChatMessage(std::string(200, 'W'));
  Run(1);
  EXPECT_EQ(bubble->lbl_ChatMsg->color.a, 1);
  EXPECT_TRUE(Screen::Area().Contains(bubble->plate->WorldBounds().max));
  EXPECT_NEAR(TimeUntilGone("m_ChatMsg"), 2.5, kSlack);
}

TEST_F(TableWidgetsTest, AnEmojiLivesAsLongAsItsAnimation) {
  const struct {
    bool isAnimated;
    int framesPerSecond;
    bool loop;
    float stopTime;
    // A loop lasts for its stop time, or for one pass if that is 0: 6 frames at 4 per second take
    // 1.5 seconds. Without a loop one pass counts, 6 / 12 = 0.5, whatever the stop time. A still
    // picture or a rate of 0 or less gives 1 second.
    Seconds life;
  } cases[] = {{false, 12, true, 3, 1},   {true, 12, true, 2.5, 2.5}, {true, 4, true, 0, 1.5},
               {true, 12, false, 3, 0.5}, {true, 0, false, 0, 1},     {true, -5, true, 3, 1}};
  for (const auto& c : cases) {
    const JsonObject sixFrames{{"img", "EmojiLaugh-01"},
                               {"namePrefix", "EmojiLaugh-"},
                               {"isAnimated", c.isAnimated},
                               {"framesPerSecond", c.framesPerSecond},
                               {"loop", c.loop},
                               {"stopTime", c.stopTime}};
    PopEmoji(root, EmojiItem(std::make_shared<JsonObject>(sixFrames)));
    EXPECT_NEAR(TimeUntilGone("prf_Emoji"), c.life, kSlack);
  }
}

TEST_F(TableWidgetsTest, AGiftFliesToItsAvatarAndAnUnknownItemLeavesNothing) {
  // Index 0 is unknown too; the gift below uses 1.
  for (const int index : {-1, 0, 999}) {
    PopEmoji(root, index);
    FlyGift({}, root, index);
  }
  EXPECT_TRUE(root->Children().empty());

  root->position = {200, 300};
  FlyGift({-100, 0}, root, 1);
  EXPECT_EQ(Find("prf_Gift")->WorldPosition(), Vec2(-100, 0));
  Run(0.6);
  // The gift lands one unit beside its target on both axes and is removed afterwards.
  EXPECT_EQ(Find("prf_Gift")->WorldPosition(), Vec2(201, 301));
  Run(2);
  EXPECT_TRUE(root->Children().empty());
}

}  // namespace
}  // namespace varnock::test
