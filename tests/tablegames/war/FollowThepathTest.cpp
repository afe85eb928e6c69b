/*
 * Checks where a dot is at set times on its way round a frame, and that switching it off and on
 * sends it back to the start.
 */
#include "support/EngineTest.h"
#include "tablegames/war/board/FollowThepathScript.h"

namespace varnock::test {
namespace {

using FollowThepathTest = EngineTest;

TEST_F(FollowThepathTest, TheDotVisitsEveryCornerStopsWhenDisabledAndStartsOver) {
  const Ref<GameObject> object = GameObject::Create("Frame");
  // The object stays inactive until the dot and the size are set, so the run cannot start without
  // them.
  object->SetActive(false);
  const Ref<FollowThepathScript> run = object->Add<FollowThepathScript>();
  run->m_Dot = GameObject::Create("Dot", object);
  run->totalW = 200;
  run->totalH = 100;
  object->SetActive(true);

  // A straight side takes 2 seconds whatever its length and a cut corner 0.5, so a lap from the
  // middle of the top lasts 10 seconds. The last stop is half a second into the second lap.
  const std::pair<Seconds, Vec2> stops[] = {
      {1, {90, 50}},      {0.5, {100, 40}}, {2, {100, -40}},  {0.5, {90, -50}}, {2, {-90, -50}},
      {0.5, {-100, -40}}, {2, {-100, 40}},  {0.5, {-90, 50}}, {1, {0, 50}},     {0.5, {45, 50}}};
  for (const auto& [time, at] : stops) {
    Run(time);
    EXPECT_LT(Length(run->m_Dot->position - at), 4) << at.x << ", " << at.y;
  }

  run->Enabled(false);
  const Vec2 stopped = run->m_Dot->position;
  Run(1);
  EXPECT_EQ(run->m_Dot->position, stopped);
  run->Enabled(true);
  EXPECT_EQ(run->m_Dot->position, Vec2(0, 50));
}

}  // namespace
}  // namespace varnock::test
