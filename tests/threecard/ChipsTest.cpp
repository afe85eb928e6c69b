/*
 * Checks how an amount turns into chips: MakeChip picks the picture, text and depth of one chip,
 * and ChipWaves splits a sum into three counts.
 */
#include "threecard/shared/Chips.h"

#include "core/profile/Settings.h"
#include "support/EngineTest.h"

namespace varnock::test {
namespace {

using Chips = EngineTest;

TEST_F(Chips, TheAmountChoosesThePictureAndEachChipLiesAboveTheLast) {
  const Ref<GameObject> pot = GameObject::Create("Pot");
  const struct {
    int value;
    char picture;
  } cases[] = {{-5, '1'},   {999, '1'},  {1000, '2'}, {2999, '2'}, {3000, '3'},
               {6999, '3'}, {7000, '4'}, {9999, '4'}, {10000, '5'}};
  // Each chip uses two depths, its background and then its label, so the first takes 50 and 51 and
  // the second 52 and 53.
  int depth = Settings::ChipBaseDeapth = 50;
  for (const auto [value, picture] : cases) {
    const auto chip = MakeChip(ChipTemplate(), pot, pot, value)->Get<ChipsScript>();
    EXPECT_EQ(chip->ChipBg->spriteName, std::string("ChipType_") + picture) << value;
    EXPECT_EQ(chip->ChipBg->depth, depth++);
    EXPECT_EQ(chip->lbl_Value->depth, depth++);
  }

  const auto chosen = MakeChip(ChipTemplate(), pot, pot, 1200, "ChipType_5")->Get<ChipsScript>();
  EXPECT_EQ(chosen->ChipBg->spriteName, "ChipType_5");
  EXPECT_EQ(chosen->lbl_Value->text, "1,200");
}

TEST_F(Chips, WavesRoundUpToWholeTwenties) {
  // The counts stand for 500s, 100s and 20s, with the rest rounded up: 1370 is two 500s, three
  // 100s and four 20s for the last 70. The largest int is capped in the first count, and its
  // remaining 147 gives 1 and 3.
  const struct {
    int amount;
    std::array<int, 3> counts;
  } cases[] = {{1234, {2, 2, 2}}, {1370, {2, 3, 4}}, {500, {1, 0, 0}},
               {10, {0, 0, 1}},   {-700, {0, 0, 0}}, {2147483647, {ChipWave::kMostChips, 1, 3}}};
  for (const auto& [amount, counts] : cases) {
    const auto waves = ChipWaves(amount);
    EXPECT_EQ((std::array{waves[0].count, waves[1].count, waves[2].count}), counts) << amount;
  }
}

}  // namespace
}  // namespace varnock::test
