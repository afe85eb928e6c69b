/*
 * Checks two effects by their geometry: a dot that circles a frame, and a spline that is read back
 * as line pieces, first closed and then open. Both run on bare objects, without a table scene.
 */
#include "engine/ui/Builders.h"
#include "support/EngineTest.h"
#include "tablegames/clash/effects/CatmullRomSpline.h"
#include "tablegames/clash/effects/TespScript.h"

namespace varnock::test {
namespace {

using ClashEffects = EngineTest;

TEST_F(ClashEffects, TheDotRunsClockwiseInsideTheBorder) {
  const Ref<Widget> frame = ui::Area({}, "Frame", {}, {300, 200});
  const Ref<GameObject> dot = ui::Node(frame, kBorderDotName);
  frame->gameObject()->Add<TespScript>()->_UIWidget = frame;
  for (const Vec2 corner :
       {Vec2(135, 90), Vec2(135, -90), Vec2(-135, -90), Vec2(-135, 90), Vec2(135, 90)}) {
    Until([&] { return Length(dot->position - corner) < 1; }, 0.35);
  }
}

TEST_F(ClashEffects, TheSplinePassesThroughItsPoints) {
  const Ref<CatmullRomSpline> spline = ui::Node({}, "Path")->Add<CatmullRomSpline>();
  for (const Vec2 at : {Vec2(0, 0), Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}) {
    spline->controlPointsList.push_back(ui::Node(spline, "Point", at));
  }
  ASSERT_EQ(spline->Lines().size(), 20u);
  EXPECT_EQ(spline->Lines().back().to, Vec2(0, 0));

  spline->isLooping = false;
  const auto lines = spline->Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines.front().from, Vec2(0, 100));
  // The open path keeps just the stretch between the second and third points. Its second of five
  // pieces ends at t = 0.4, where y is 100 + 50 * 0.4 * 0.6 = 112.
  EXPECT_NEAR(lines[1].to.y, 112, 0.01);
  EXPECT_EQ(lines.back().to, Vec2(100, 100));
}

}  // namespace
}  // namespace varnock::test
