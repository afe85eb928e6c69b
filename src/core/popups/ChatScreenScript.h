/*
 * Declares the chat panel and the component that sits on each of its lines. The widget references
 * must be set before the panel is enabled, since its code uses them without a null check.
 */
#pragma once

#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

namespace varnock {

// One quick-chat line.
class ChatItemScript : public Component {
 public:
  // Both the display and the store of the line: ChatOnTap takes the text to send from here.
  Ref<Label> lbl_Lext;

  void SetChatMsg(std::string chatMsg) { lbl_Lext->text = std::move(chatMsg); }
};

// The sliding panel of ready-made lines and a text input. Its opener shows it, calls
// ShowDefaulChat, and sends what `_CallBack` is given.
class ChatScreenScript : public Component {
 public:
  Ref<Sprite> spr_StoreBG;
  Ref<GameObject> m_CloseButton;
  Ref<GameObject> m_DefaulChatButton;
  Ref<GameObject> m_HistoryChatButton;
  Ref<GameObject> m_SendButton;
  Ref<TextInput> m_ChatInput;

  // Must carry a ChatItemScript, through which FillOnce sets the text of each copy.
  Template prfb_DefaultChatItem;
  Ref<ScrollView> m_DefaultScrollView;
  Ref<TableLayout> m_DefaultTable;
  Ref<GameObject> m_DefaultVerticaleBar;

  Template prfb_HistoriChatItem;
  Ref<ScrollView> m_HistoryScrollView;
  Ref<TableLayout> m_HistoryTable;
  Ref<GameObject> m_HistoryVerticaleBar;

  // A list that is not empty marks its tab as filled. Clearing it without destroying the objects
  // would double the lines at the next opening.
  std::vector<Ref<GameObject>> listDefaultItems;
  std::vector<Ref<GameObject>> listHistoryItems;
  // May be empty, in which case a choice only closes the panel.
  std::function<void(const std::string&)> _CallBack;

  void ShowDefaulChat();
  void ShowHistoryChat();
  // Moves the panel only; it neither selects a tab nor clears the input.
  void InAnimation();
  void OutAnimation();
  void CloseButtonOnTap();

 private:
  void Start() override;
  void OnEnable() override;

  void DefaulChatButtonOnTap();
  void HistoryChatButtonOnTap(Ref<GameObject> go);
  void ChatOnTap(Ref<GameObject> go);
  void SendButtonOnTap();

  void ClearInput();
  void ShowTab(bool history);
  void DisplayDefaultItems();
  Routine DisplayHistoryItems(Seconds delay);
  void FillOnce(std::vector<Ref<GameObject>>& lines, const Template& recipe,
                Ref<TableLayout> table);
  void Choose(const std::string& text);
  // Worked out at each call, so it follows the background's height: one 600 high rests at {0,
  // -600} and opens to {0, 0}.
  Vec2 ClosedPosition() const { return {0, -spr_StoreBG->Height()}; }
};

}  // namespace varnock
