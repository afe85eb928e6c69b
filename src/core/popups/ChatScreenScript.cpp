/*
 * Runs a sliding chat panel with two tabs of lines and a text input. Start wires the controls, and
 * ShowDefaulChat and ShowHistoryChat slide the panel in with their tab selected. A tapped line and
 * a typed one both end in Choose, which gives the text to `_CallBack` and closes the panel.
 * Closing only moves the panel away, so the tabs keep the lines that they were filled with.
 */
#include "core/popups/ChatScreenScript.h"

#include "core/catalog/Catalogs.h"
#include "core/popups/SlideTimes.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "rules/Names.h"

namespace varnock {
namespace {

constexpr Seconds kUntappedHistoryDelay = 0.001;

void EnableButton(Ref<GameObject> button) { button->Get<Sprite>()->color = kWhite; }
// Only the colour changes. The grey button still takes taps, which is how the player switches to
// the other tab.
void DisableButton(Ref<GameObject> button) { button->Get<Sprite>()->color = {0.5, 0.5, 0.5, 1}; }

}  // namespace

void ChatScreenScript::Start() {
  OnClick(m_CloseButton, Bind(this, &ChatScreenScript::CloseButtonOnTap));
  OnClick(m_DefaulChatButton, Bind(this, &ChatScreenScript::DefaulChatButtonOnTap));
  OnClick(m_HistoryChatButton, Bind(this, &ChatScreenScript::HistoryChatButtonOnTap));
  OnClick(m_SendButton, Bind(this, &ChatScreenScript::SendButtonOnTap));
  // Submitting from the keyboard takes the same path as the send button, and so passes the same
  // check for empty text.
  m_ChatInput->onSubmit = Bind(this, &ChatScreenScript::SendButtonOnTap);
  ShowDefaulChat();
}

void ChatScreenScript::OnEnable() {
  ClearInput();
  // A panel that was hidden while open slides in from below like any other.
  Tween::Position(spr_StoreBG, ClosedPosition(), 0);
}

void ChatScreenScript::ShowDefaulChat() {
  InAnimation();
  ClearInput();
  DefaulChatButtonOnTap();
}

void ChatScreenScript::ShowHistoryChat() {
  InAnimation();
  ClearInput();
  HistoryChatButtonOnTap({});
}

void ChatScreenScript::InAnimation() {
  // CloseButtonOnTap hides this button, so each opening has to bring it back.
  m_CloseButton->SetActive(true);
  Tween::Position(spr_StoreBG, {0, 0}, kSlideInTime);
}

void ChatScreenScript::OutAnimation() {
  Tween::Position(spr_StoreBG, ClosedPosition(), kSlideOutTime);
}

void ChatScreenScript::DefaulChatButtonOnTap() {
  ShowTab(false);
  DisplayDefaultItems();
}

void ChatScreenScript::HistoryChatButtonOnTap(Ref<GameObject> go) {
  ShowTab(true);
  // A tap passes its button and fills the tab without delay. ShowHistoryChat passes an empty
  // reference, so the lines come 0.001 seconds later.
  if (listHistoryItems.empty()) StartRoutine(DisplayHistoryItems(go ? 0 : kUntappedHistoryDelay));
}

void ChatScreenScript::ChatOnTap(Ref<GameObject> go) {
  // The text is read back from the label, so what is sent is exactly what the line shows.
  Choose(go->Get<ChatItemScript>()->lbl_Lext->text);
}

// Text that shows nothing leaves the panel open and the input as it is.
void ChatScreenScript::SendButtonOnTap() {
  const std::string text = m_ChatInput->Value();
  // A line that shows nothing would reach the table as an empty bubble.
  if (rules::ShownLength(text) > 0) Choose(text);
}

void ChatScreenScript::CloseButtonOnTap() {
  // The panel stays active off the screen, where its input must not go on taking keys.
  TextInput::Select({});
  m_CloseButton->SetActive(false);
  OutAnimation();
}

void ChatScreenScript::ClearInput() {
  m_ChatInput->Value("");
  m_ChatInput->placeholder = "Tap to input text";
}

void ChatScreenScript::ShowTab(bool history) {
  m_DefaultScrollView->SetActive(!history);
  m_DefaultVerticaleBar->SetActive(!history);
  m_HistoryScrollView->SetActive(history);
  m_HistoryVerticaleBar->SetActive(history);
  EnableButton(history ? m_HistoryChatButton : m_DefaulChatButton);
  DisableButton(history ? m_DefaulChatButton : m_HistoryChatButton);
}

void ChatScreenScript::DisplayDefaultItems() {
  FillOnce(listDefaultItems, prfb_DefaultChatItem, m_DefaultTable);
}

Routine ChatScreenScript::DisplayHistoryItems(Seconds delay) {
  co_await Wait(delay);
  // FillOnce looks at the list after the wait, so two routines started before either has filled it
  // still add the lines only once.
  FillOnce(listHistoryItems, prfb_HistoriChatItem, m_HistoryTable);
}

void ChatScreenScript::FillOnce(std::vector<Ref<GameObject>>& lines, const Template& recipe,
                                Ref<TableLayout> table) {
  // ShowDefaulChat runs from Start and again at each opening; without this check every run would
  // add the lines once more.
  if (!lines.empty()) return;
  for (const ChatItem& item : ChatManager::AllVisibleChatMSGs()) {
    const Ref<GameObject> line = Instantiate(recipe, table);
    line->name = item.Id();
    line->Get<ChatItemScript>()->SetChatMsg(item.Description());
    // All lines share one handler, which tells them apart by the object it is given.
    OnClick(line, Bind(this, &ChatScreenScript::ChatOnTap));
    lines.push_back(line);
  }
  // The table is laid out once, after the last line is in, rather than after each.
  table->Reposition();
}

void ChatScreenScript::Choose(const std::string& text) {
  if (_CallBack) _CallBack(text);
  CloseButtonOnTap();
}

}  // namespace varnock
