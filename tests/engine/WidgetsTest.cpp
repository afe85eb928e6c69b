/*
 * Runs tweens, animations, layouts, scroll bars, sprites and particles for set spans of time and
 * compares the outcome with values worked out by hand. Widgets are made with the ui builders,
 * changed through their public fields, then advanced by Run or Step; layouts can also be placed at
 * once by Reposition. Results are read from the object itself or, for particles, from the list
 * that Stage draws.
 */
#include <gmock/gmock.h>

#include "engine/Atlas.h"
#include "engine/Stage.h"
#include "engine/Tween.h"
#include "engine/ui/Builders.h"
#include "engine/widgets/ParticleEmitter.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

class Widgets : public test::EngineTest {};

// The expected numbers are hundredths of the way at a quarter and a half of the time. In and Out
// follow a quarter of a sine wave: 1 - cos(22.5°) is 0.0761 and sin(22.5°) is 0.3827. InOut is t -
// sin(2πt) / 2π, so 0.25 - 0.1592 gives 0.0908.
TEST_F(Widgets, EachEaseShapesTheWayAndADelayHoldsTheStart) {
  const struct {
    Ease ease;
    float atQuarter, atHalf;
  } cases[] = {{Ease::Linear, 25, 50},
               {Ease::In, 7.61f, 29.29f},
               {Ease::Out, 38.27f, 70.71f},
               {Ease::InOut, 9.08f, 50}};
  for (const auto& c : cases) {
    const Ref<GameObject> object = ui::Node({}, "Object");
    // The tween is already made when its delay is set, which works because no time passes before
    // Run. The whole takes 1.5 seconds: 0.5 of waiting and 1 of moving.
    Tween::Position(object, {100, 0}, 1, c.ease)->delay = 0.5;
    Run(0.5);
    EXPECT_EQ(object->position.x, 0);
    Run(0.25);
    EXPECT_NEAR(object->position.x, c.atQuarter, 0.01);
    Run(0.25);
    EXPECT_NEAR(object->position.x, c.atHalf, 0.01);
    Run(0.5);
    EXPECT_EQ(object->position.x, 100);
    Destroy(object);
  }
}

TEST_F(Widgets, EveryKindOfTweenEndsOnItsValueAndALoopStartsAgain) {
  const Ref<GameObject> object = ui::Picture({}, "Card", "Disc")->gameObject();
  // A colour carries its own alpha, so it goes on a picture of its own.
  const Ref<Sprite> tinted = ui::Picture({}, "Tinted", "Disc");
  Tween::Scale(object, 2, 0.5);
  Tween::Rotation(object, 90, 0.5);
  Tween::Alpha(object, 0.25, 0.5);
  Tween::Color(tinted, kRed, 0.5);
  Run(0.25);
  EXPECT_NEAR(object->scale.x, 1.5, 0.01);
  EXPECT_NEAR(object->angle, 45, 0.01);
  Run(0.25);
  // The ends are compared exactly, unlike the points on the way, since a finished tween must leave
  // the target value itself and not a near one.
  EXPECT_EQ(object->scale, Vec2(2, 2));
  EXPECT_EQ(object->angle, 90);
  EXPECT_EQ(object->Alpha(), 0.25);
  EXPECT_EQ(tinted->color, kRed);

  // Starting again from 0, a turn of -360 a second has begun its second round after 1.25 seconds
  // and is a quarter through it, at -90.
  object->angle = 0;
  Tween::Rotation(object, -360, 1)->style = Tweener::Style::Loop;
  Run(1.25);
  EXPECT_NEAR(object->angle, -90, 0.01);
}

TEST_F(Widgets, AMoverPassesThroughEveryPointOfTheNamedPath) {
  const Ref<NamedPath> path = ui::Node({}, "Route", {100, 0})->Add<NamedPath>();
  path->name = "Route";
  // The points are relative to the node at (100, 0). The two legs are 200 long each, so half the
  // time ends at the bend, (0, 200), which is (100, 200) for the mover, and the end is (300, 200).
  path->points = {{0, 0}, {0, 200}, {200, 200}};
  const Ref<GameObject> mover = ui::Node({}, "Mover");
  Tween::AlongPath(mover, "Route", 1);
  Run(0.5);
  EXPECT_NEAR(mover->position.x, 100, 0.01);
  EXPECT_NEAR(mover->position.y, 200, 0.01);
  Run(0.5);
  EXPECT_EQ(mover->position, Vec2(300, 200));
  EXPECT_THROW(Tween::AlongPath(mover, "Elsewhere", 1), std::invalid_argument);
}

TEST_F(Widgets, AnAnimationShowsItsFramesInOrderAndHoldsTheLastUnlessItLoops) {
  const Ref<Sprite> sprite = ui::Picture({}, "Dealer", "CasinoGirlAnim-01");
  const Ref<SpriteAnimation> frames = sprite->gameObject()->Add<SpriteAnimation>();
  frames->framesPerSecond = 10;
  frames->loop = false;
  frames->NamePrefix("CasinoGirlAnim-");
  EXPECT_EQ(frames->FrameCount(), 10);
  // At 10 frames a second, 0.35 seconds are three whole frames past the first, hence 04. A further
  // second would run past the tenth, where the animation stops.
  Run(0.35);
  EXPECT_EQ(sprite->spriteName, "CasinoGirlAnim-04");
  Run(1);
  EXPECT_EQ(sprite->spriteName, "CasinoGirlAnim-10");
  EXPECT_FALSE(frames->IsPlaying());

  frames->loop = true;
  frames->Restart();
  // Twelve whole frames have passed; with ten in the loop that is two past the first, hence 03.
  Run(1.25);
  EXPECT_EQ(sprite->spriteName, "CasinoGirlAnim-03");
  EXPECT_TRUE(frames->IsPlaying());
}

TEST_F(Widgets, AGridFillsRowsAndATableTakesTheSizeOfItsLargestChild) {
  const Ref<GridLayout> grid = ui::Grid({}, "Grid", {}, {100, 50}, 2);
  for (const char* name : {"a", "b", "c", "hidden"}) ui::Area(grid, name, {}, {80, 40});
  ui::Hidden(Find("hidden"));
  Step();
  const auto at = [](const char* name) { return Find(name)->position; };
  // The two columns are centred on the grid, while the rows hang down from it: cells of 100 by 50
  // put the first centre at (-50, -25) and the next row 50 lower.
  EXPECT_EQ(at("a"), Vec2(-50, -25));
  EXPECT_EQ(at("b"), Vec2(50, -25));
  EXPECT_EQ(at("c"), Vec2(-50, -75));

  const Ref<TableLayout> table = ui::Node({}, "Table")->Add<TableLayout>();
  table->padding = {5, 5};
  table->pivot = Side::Center;
  ui::Area(table, "small", {}, {20, 20});
  ui::Area(table, "large", {}, {90, 30});
  // The larger child is 90 wide and gets 5 of padding on either side, so both cells are 100 wide.
  // With the pivot in the centre their middles lie at -50 and 50, and the small child gets as much
  // room as the large one.
  table->Reposition();
  EXPECT_EQ(at("small"), Vec2(-50, 0));
  EXPECT_EQ(at("large"), Vec2(50, 0));
}

TEST_F(Widgets, TheBarShowsHowMuchOfTheListIsInViewAndWhere) {
  const Ref<ScrollView> list = ui::ScrollList({}, "List", {}, {300, 200});
  ui::Area(list->content, "Short", {0, -50}, {300, 100});
  Step();
  // A content of 100 fits into the view of 200, so there is nothing to scroll and no thumb.
  EXPECT_FALSE(list->thumb->Enabled());

  ui::Area(list->content, "Long", {0, -400}, {300, 600});
  Step();
  ASSERT_TRUE(list->thumb->Enabled());
  const float most = list->MaxOffset();
  // The thumb is to the bar as the view is to the whole content. If most were 500, it would be 200
  // * 200 / 700, about 57 high, and its centre would travel from 71 above the middle to 71 below.
  EXPECT_NEAR(list->thumb->size.y, 200 * 200 / (200 + most), 0.01);
  const float top = list->thumb->gameObject()->position.y;
  EXPECT_NEAR(top, (200 - list->thumb->size.y) / 2, 0.01);
  list->Offset(most);
  Step();
  EXPECT_NEAR(list->thumb->gameObject()->position.y, -top, 0.01);
}

TEST_F(Widgets, SizesFollowThePictureTheLockAndThePivot) {
  const Ref<Sprite> sprite = ui::Picture({}, "Sprite", "RoundedRect", {}, Vec2(10, 10));
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->size, Atlas::NaturalSize("RoundedRect").value());

  sprite->size = {100, 50};
  // Under this lock a new width carries the height along, so 100 by 50 becomes 200 by 100. Once
  // free, a new height leaves the width alone.
  sprite->aspectLock = Widget::AspectLock::ByWidth;
  sprite->Width(200);
  EXPECT_EQ(sprite->size, Vec2(200, 100));
  sprite->aspectLock = Widget::AspectLock::Free;
  sprite->Height(50);
  EXPECT_EQ(sprite->size, Vec2(200, 50));

  sprite->pivot = Side::BottomLeft;
  // The local rectangle is measured from the pivot, so the corner that holds the pivot lies at
  // zero.
  EXPECT_EQ(sprite->LocalRect().min, Vec2());
  sprite->pivot = Side::TopRight;
  EXPECT_EQ(sprite->LocalRect().max, Vec2());
}

TEST_F(Widgets, AnEmitterThrowsPicturesThatFallAndFadeAndVanishAfterTheirLife) {
  const Ref<ParticleEmitter> emitter = ui::Node({}, "Sparks")->Add<ParticleEmitter>();
  // Without a speed of their own, the pictures differ in height only by how long they have been
  // falling.
  emitter->speed = 0;
  emitter->Play();
  Run(0.5);
  const DrawList thrown = Stage().Draw();
  // The list is drawn oldest first, so the front picture has fallen further and faded more. The
  // size is asserted because front and back need a list that is not empty.
  ASSERT_NEAR(thrown.size(), 20, 2);
  EXPECT_LT(thrown.front().pose.position.y, thrown.back().pose.position.y);
  EXPECT_LT(thrown.front().color.a, thrown.back().color.a);

  emitter->Stop();
  // Stopping throws no more pictures but lets those in the air live out their time, so the last
  // one needs a full lifetime to go.
  Run(emitter->lifetime + 0.1);
  EXPECT_THAT(Stage().Draw(), testing::IsEmpty());
  EXPECT_FALSE(emitter->IsPlaying());
}

}  // namespace
}  // namespace varnock
