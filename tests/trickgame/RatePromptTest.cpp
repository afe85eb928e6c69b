/*
 * Drives the rate popup alone in an empty scene, calling it repeatedly and noting which calls
 * bring it up. A fake shell catches the store page it would open.
 */
#include <gmock/gmock.h>

#include "support/FakePlatform.h"
#include "support/GameTest.h"
#include "trickgame/scene/Prompts.h"

namespace varnock::test {
namespace {

class RatePrompt : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Open(kEmptyScene);
    prompt = BuildRateUsPopup({});
  }

  // Chances are numbered from 1 within one call, while the popup's own count runs on between
  // calls. A chance that is not due must leave the container hidden, even straight after one that
  // showed it.
  std::vector<int> DueAmong(int chances) {
    std::vector<int> due;
    for (int chance = 1; chance <= chances; ++chance) {
      prompt->ShowRateUs(false);
      if (prompt->m_RateUsScreenContainer->IsShown()) due.push_back(chance);
    }
    return due;
  }

  Ref<VN_RateUsPopup> prompt;
};

TEST_F(RatePrompt, ComesEverMoreRarelyUntilItIsFollowed) {
  auto& shell = UseFake<FakeShell>(platform::Get().shell);
  EXPECT_THAT(DueAmong(14), testing::ElementsAre(1, 4, 9, 14));
  Step();
  Tap("m_RateUsButton");
  EXPECT_THAT(shell.opened, testing::ElementsAre(platform::Setting("storePageUrl")));
  EXPECT_THAT(DueAmong(10), testing::IsEmpty());
}

TEST_F(RatePrompt, WaitsForTheHomeScreenAtAnOnlineTable) {
  prompt->ShowRateUs(true);
  EXPECT_FALSE(prompt->m_RateUsScreenContainer->IsShown());
  EXPECT_TRUE(PlayerProfile::isNeedToShowRateUsFromHome);
}

}  // namespace
}  // namespace varnock::test
