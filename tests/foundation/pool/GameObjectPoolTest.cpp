/*
 * Exercises the object pool through its static functions: instances are made ahead of use, placed
 * under a parent when spawned, and hidden again when recycled. Idle and spawned instances are
 * counted apart, by template. After a Destroy the tests step the engine before they look at its
 * effect on the pool.
 */
#include <gmock/gmock.h>

#include "engine/Templates.h"
#include "engine/widgets/Widget.h"
#include "foundation/pool/GameObjectPool.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

using Pool = GameObjectPool;

class GameObjectPoolTest : public test::EngineTest {
 protected:
  const Template chip{"Chip", [](Ref<GameObject> object) { object->Add<Solid>(); }};
  // Both templates build the same object and differ in name only, so the pool has to keep them
  // apart by template and not by content.
  const Template card{"Card", chip.build};
};

TEST_F(GameObjectPoolTest, HandsOutIdleInstancesInOrderAndGrowsWhenEmpty) {
  Pool::CreatePool(chip, 3);
  // A template that already has a pool keeps it: there are 3 instances, not 9 or 12.
  Pool::CreatePool(chip, 9);
  EXPECT_EQ(Find("GameObjectPool")->Children().size(), 3u);
  EXPECT_FALSE(Shows("Chip1"));
  // Destroys the idle Chip2. The spawns below must pass over it: they give Chip1, Chip3 and then,
  // with none left, a new one named plainly Chip.
  Destroy(Pool::GetPooled(chip).at(1));
  Step();

  const auto table = GameObject::Create("Table");
  table->position = {100, 0};
  EXPECT_EQ(Pool::Spawn(chip, table, {5, 5})->WorldPosition(), Vec2(105, 5));
  EXPECT_TRUE(Shows("Table/Chip1"));
  const Ref<Solid> third = Pool::Spawn<Solid>(chip, table, {5, 5}, 0, /*isWorld=*/true);
  EXPECT_EQ(third->gameObject()->name, "Chip3");
  // With `isWorld` the point (5, 5) is a world position. The table stands at x = 100, so the local
  // x is 5 - 100 = -95.
  EXPECT_EQ(third->gameObject()->position, Vec2(-95, 5));
  EXPECT_EQ(Pool::Spawn(chip)->name, "Chip");

  Pool::Recycle(third);
  EXPECT_FALSE(third->IsShown() || Pool::IsSpawned(third));
  // Two chips are still spawned. With `appendList` the table given stays in the list, which makes
  // 3; without it the list is replaced.
  EXPECT_EQ(Pool::GetSpawned(chip, {table}, /*appendList=*/true).size(), 3u);
  EXPECT_EQ(Pool::GetSpawned(chip, {table}).size(), 2u);
}

TEST_F(GameObjectPoolTest, RecyclesByTemplateAlsoWhatWasDestroyedMeanwhile) {
  Pool::CreatePool(chip);
  Pool::CreatePool(card);
  Pool::Spawn(card);
  Pool::Spawn(chip);
  Destroy(Pool::Spawn(chip));
  Step();
  // An instance destroyed while spawned goes on counting as spawned until it is recycled.
  EXPECT_EQ(Pool::CountSpawned(chip), 2);
  Pool::RecycleAll(chip);
  EXPECT_EQ(Pool::CountSpawned(chip), 0);
  EXPECT_EQ(Pool::CountSpawned(card), 1);
  Pool::RecycleAll();
  EXPECT_EQ(Pool::CountAllPooled(), 3);
}

TEST_F(GameObjectPoolTest, ASpawnByNameFallsBackToAnUntrackedPackagedCopy) {
  Pool::CreatePool(chip);
  Resources::AddTemplate("Table/Card", card);
  // Chip has a pool, so its name is enough and the path of the packaged card is not used.
  EXPECT_TRUE(Pool::IsSpawned(Pool::Spawn("Chip", "Table/Card")));
  EXPECT_FALSE(Pool::Spawn("Card", "Nowhere"));

  const Ref<GameObject> copy = Pool::Spawn("Card", "Table/Card");
  ASSERT_TRUE(copy);
  // The pool does not track this copy, so recycling destroys it instead of keeping it for the next
  // spawn.
  Pool::Recycle(copy);
  Step();
  EXPECT_FALSE(copy);
}

TEST_F(GameObjectPoolTest, StartupPoolsAreMadeWhenTheModeSays) {
  using enum Pool::StartupPoolMode;
  const struct {
    Pool::StartupPoolMode mode;
    int atOnce, afterAFrame;
  } cases[] = {{OnCreate, 2, 2}, {OnFirstFrame, 0, 2}, {CallManually, 0, 0}};
  // Each round sets up a new pool object. The zero counts of the later cases show that nothing is
  // left of the round before.
  for (const auto& example : cases) {
    Instantiate({"Pool", [&](Ref<GameObject> object) {
                   const auto pool = object->Add<Pool>();
                   pool->startupPoolMode = example.mode;
                   pool->startupPools = {{2, chip}};
                 }});
    EXPECT_EQ(Pool::CountPooled(chip), example.atOnce);
    Step();
    EXPECT_EQ(Pool::CountPooled(chip), example.afterAFrame);
    // Adds nothing where the startup pools exist already, so the count is 2 in all three modes and
    // not 4.
    Pool::CreateStartupPools();
    EXPECT_EQ(Pool::CountPooled(chip), 2);
  }
}

}  // namespace
}  // namespace varnock
