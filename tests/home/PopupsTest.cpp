/*
 * These tests cover the store, the free gift cards and the share button. Each one opens its popup
 * over a signed-in home screen, lets scripted time pass for animations or downloads, and then
 * looks at labels, sprites, overheard topics or calls made on fake platform services. The gift
 * popup and share button are built by the tests themselves under the main menu object.
 */
#include "engine/Bitmap.h"
#include "engine/Screen.h"
#include "home/HomeTest.h"
#include "home/scene/SmallPopups.h"
#include "home/store/StoreScript.h"

namespace varnock::test {
namespace {

using testing::ElementsAre;

class Popups : public HomeTest {
 protected:
  void SetUp() override { OpenSignedInHome(); }

  void TapShare() {
    Tap("m_ShareButton");
    // The picture is fetched and handed on over several frames, so a tap alone would prove
    // nothing.
    Run(0.5);
  }
};

TEST_F(Popups, StoreReportsOnlyTapsThatChangeThePage) {
  Overhear({"//StoreChips_01_a_DStoreTap", "//StoreDiamond_01_a_ChipsStoreTap"});
  Tap("m_AddChipsButton");
  EXPECT_EQ(TextOf("storeScript/Box/Top/Balance/lbl_ChipsCount"), "2,500");
  // The store opens on the chips page, so this tap changes nothing and must not be reported.
  Tap("m_ChipButton");
  EXPECT_TRUE(Shows("m_ChipNotice") && !Shows("m_GoldNotice"));
  Tap("m_GoldButton");
  EXPECT_TRUE(Shows("m_GoldNotice") && !Shows("m_ChipNotice"));
  EXPECT_EQ(SpriteOf("m_GoldButton"), "StorePanelSelected");
  Back();
  // The store was closed on the gold page but opens on chips again. That switch is not a tap, so
  // the list still holds one topic.
  Tap("m_AddChipsButton");
  EXPECT_EQ(SpriteOf("m_GoldButton"), "StorePanelDeselected");
  EXPECT_THAT(topics, ElementsAre("//StoreChips_01_a_DStoreTap"));
}

TEST_F(Popups, StoreStepsAsideForANotchAndItsTokensFlyAway) {
  // The tall screen has to be in place before the store opens. The frame then keeps 70 units clear
  // at one end and 340 at the other.
  Screen::Resize({1125, 2436});
  Step();
  Tap("m_AddChipsButton");
  Run(0.3);
  const Rect frame = Find("_Bg_2")->Get<Widget>()->WorldBounds();
  EXPECT_NEAR(frame.min.y, Screen::Area().min.y + 70, 0.5);
  EXPECT_NEAR(frame.max.y, Screen::Area().max.y - 340, 0.5);

  const Ref<StoreScript> store = MainMenuScript::Instance->storeScript;
  // The animation is started directly, so its starting point must be set first.
  store->goFrom = store->m_ChipButton;
  store->StartRoutine(store->DiamonddAnimation());
  Run(0.55);
  EXPECT_EQ(store->m_DiamondIcon->Children().size(), 3);
  // By now 1.65 seconds have passed, and the tokens must have removed themselves.
  Run(1.1);
  EXPECT_TRUE(store->m_DiamondIcon->Children().empty());
}

TEST_F(Popups, FreeGiftNeedsThreeDifferentCardsAndStartsAfreshEachTime) {
  const Ref<FreeGiftScript> gift = BuildFreeGiftPopup(Find("MainMenuScript"));
  const auto turnAll = [&] {
    gift->SetActive(true);
    Run(1.5);
    EXPECT_EQ(TextOf("CardCount"), "0/3");
    for (const char* card : {"m_Card1Button", "m_Card2Button", "m_Card3Button"}) {
      Tap(card);
      EXPECT_EQ(SpriteOf(card), "Clubs_1");
      // A turned card takes no second tap, so the count of three can only come from three cards.
      EXPECT_FALSE(CanTap(card));
    }
  };
  turnAll();
  Back();
  // The second round starts at 0/3 with every card face down, although the first was left with all
  // three turned.
  turnAll();
  EXPECT_FALSE(Shows("m_ClaimButton"));
  // The claim button comes only some time after the last card.
  Run(1.6);
  Tap("m_ClaimButton");
  EXPECT_FALSE(gift->IsShown());
  // Claiming closes the popup and leaves the local balance as it was.
  EXPECT_EQ(PlayerProfile::CurrentChips(), 2500);
}

TEST_F(Popups, ShareKeepsOnlyAPictureThatArrived) {
  auto& http = UseFake<FakeHttp>(platform::Get().http);
  auto& shell = UseFake<FakeShell>(platform::Get().shell);
  const std::filesystem::path file = platform::Get().folders.data / "teenpattishare.jpg";
  const std::string text = "Welcome to Varnock " + platform::Setting("storePageUrl");
  BuildShareButton(Find("MainMenuScript"), {300, 300});
  Step();

  // No page is set yet, so the first download fails. The second brings a page that is not a
  // picture, and neither may leave a file behind or open the share sheet.
  TapShare();
  http.pages[platform::Setting("sharePictureUrl")] = "<html>";
  TapShare();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(shell.shares.empty());

  // The map holds one page, so this replaces the bad answer with a real picture.
  http.pages.begin()->second = Bitmap{1, 1, {{9, 9, 9, 255}}}.EncodePng();
  TapShare();
  EXPECT_TRUE(Bitmap::Decode(ReadFile(file)));
  EXPECT_EQ(shell.shares.at(0).text, text);

  // With a Java bridge present, sharing goes through an Android intent.
  auto& java = UseFake<FakeJava>(platform::Get().java);
  TapShare();
  // Four taps made three requests, so the last one used the saved file.
  EXPECT_EQ(http.requests.size(), 3);
  const std::string intent = "android.content.Intent";
  // Other calls may come between these, and their order is not checked.
  EXPECT_THAT(java.calls, testing::IsSupersetOf(std::vector<std::string>{
                              intent + ".setAction(ACTION_SEND)",
                              "android.net.Uri.parse(\"file://" + file.string() + "\")",
                              intent + ".putExtra(EXTRA_STREAM, parse)",
                              intent + ".putExtra(EXTRA_TEXT, \"" + text + "\")",
                              intent + ".setType(\"image/jpeg\")",
                              intent + ".createChooser(" + intent + ", \"share your new score\")",
                              "activity.startActivity(createChooser)"}));
}

}  // namespace
}  // namespace varnock::test
