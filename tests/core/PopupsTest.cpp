/*
 * Opens the alert, chat and emoji popups one at a time and leaves each by its buttons, the back
 * key or a tap beside it. Callbacks add to a shared list of texts, so a single comparison at the
 * end shows which ones ran, in what order and how often. Slides take time, so the tests let kSlide
 * pass before they touch a panel or check that it is out of the way.
 */
#include "ViewsTest.h"
#include "core/catalog/Catalogs.h"
#include "core/scene/AlertPopup.h"
#include "core/scene/ChatPanels.h"

namespace varnock::test {
namespace {

using Texts = std::vector<std::string>;

class PopupsTest : public ViewsTest {
 protected:
  static constexpr Seconds kSlide = 0.3;

  auto Note(std::string text) {
    return [this, text](bool) { heard.push_back(text); };
  }

  Texts heard;
};

TEST_F(PopupsTest, TheAlertRunsOnlyItsLatestCallbackAndBackingOutMeansNo) {
  const Ref<AlertPopupScript> alert = BuildAlertPopup(root);
  const auto ask = [&] {
    alert->SetActive(true);
    alert->SetMessage("Connection Lost", "Ok", Note("ok"));
    // The second message replaces the first completely: its OK button has to disappear, and "ok"
    // must not be heard from any of the ways out.
    alert->SetMessage("Exit anyway?", "", {}, "Yes", Note("yes"), "No", Note("no"));
    Run(kSlide);
    EXPECT_FALSE(Shows("m_OkButton"));
  };
  ask();
  Tap("m_PositiveButton");
  EXPECT_FALSE(alert->IsShown());
  ask();
  Back();
  ask();
  // A tap on the panel itself does nothing, while one outside it at (0, 500) closes the alert and
  // counts as "no", just like the back key.
  TapAt({0, 0});
  EXPECT_TRUE(alert->IsShown());
  TapAt({0, 500});
  EXPECT_FALSE(alert->IsShown());

  alert->SetActive(true);
  alert->SetMessage("Connection Lost", "Reconnect", Note("ok"));
  EXPECT_EQ(TextOf("m_OkButton/Label"), "Reconnect");
  alert->CloseOnClrTap();
  // In order, these are the positive button, the back key, the tap outside and finally the alert
  // with one button, where closing runs that button's callback.
  EXPECT_EQ(heard, (Texts{"yes", "no", "no", "ok"}));
}

TEST_F(PopupsTest, ChatHandsOnALineOrTheTypedTextAndThenLetsTheTableBeTouched) {
  const Ref<ChatScreenScript> chat = BuildChatScreen(root);
  chat->_CallBack = [this](const std::string& text) { heard.push_back(text); };
  const auto open = [&] {
    chat->SetActive(true);
    chat->ShowDefaulChat();
    Run(kSlide);
    EXPECT_TRUE(Sees("Tap to input text"));
  };
  const auto send = [&](std::string_view text) {
    Tap("m_ChatInput");
    Type(text);
    Tap("m_SendButton");
  };
  open();
  Tap("CHAT_003");
  open();
  // A line that shows nothing is not sent.
  send("");
  send(" ");
  send("  ");
  // These characters are invisible though not ordinary blanks: zero-width spaces, accents with no
  // letter to sit on, then a mix of a vowel separator, a tag character and a wide space. Trimming
  // plain spaces would let them through.
  send("\u200b\u200b\u200b");
  send("\u0301\u0301\u0301");
  send("\u180e\U000e0041\u3000");
  open();
  Tap("m_ChatInput");
  Type("Good game");
  PressKey(Key::Enter);
  EXPECT_FALSE(TextInput::Selected());

  open();
  Tap("m_HistoryChatButton");
  // The second tap must not close the history or fill it again. Its lines can still be tapped, and
  // its count still equals that of the default lines.
  Tap("m_HistoryChatButton");
  Tap("m_HistoryTable/CHAT_002");
  EXPECT_EQ(heard, (Texts{"Well played!", "Good game", "Good luck!"}));
  EXPECT_EQ(chat->listDefaultItems.size(), ChatManager::AllVisibleChatMSGs().size());
  EXPECT_EQ(chat->listHistoryItems.size(), chat->listDefaultItems.size());
  Run(kSlide);
  // Once the panel has slid out, neither its close button nor its backdrop may catch taps meant
  // for the table.
  EXPECT_FALSE(CanTap("m_CloseButton") || CanTap("spr_StoreBG"));
}

TEST_F(PopupsTest, TheEmojiPanelHandsOnAnIndexOrClosesWithoutOne) {
  const Ref<EmojiScreenScript> emojis = BuildEmojiScreen(root);
  emojis->_CallBack = [this](int index) { heard.push_back(std::to_string(index)); };
  // Only the first way out picks an emoji, and EMJ_012 is handed on as 12. The cross, a tap
  // outside and the back key close the panel without calling back, so the list ends with one
  // entry.
  const std::function<void()> waysOut[] = {[this] { Tap("EMJ_012"); }, [this] { Tap("Cross"); },
                                           [this] {
                                             TapAt({0, 400});
                                           },
                                           [this] { Back(); }};
  for (const auto& leave : waysOut) {
    emojis->SetActive(true);
    emojis->InAnimation();
    Run(kSlide);
    EXPECT_TRUE(CanTap("EMJ_016"));
    leave();
    Run(kSlide);
    EXPECT_FALSE(CanTap("m_CloseButton") || CanTap("spr_StoreBG"));
  }
  EXPECT_EQ(heard, Texts{"12"});
}

}  // namespace
}  // namespace varnock::test
