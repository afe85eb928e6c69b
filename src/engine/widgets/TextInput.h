#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

enum class Key;

// One line of editable text. A touch on its collider selects it; a touch elsewhere lets it go.
class TextInput : public Component {
 public:
  Ref<Label> label;
  Ref<Widget> caret;
  // Behind the value while it is marked whole.
  Ref<Widget> mark;
  // Shown, fainter, while the value is empty.
  std::string placeholder;
  // In characters; 0 is any number.
  size_t characterLimit = 0;
  bool digitsOnly = false;
  // On Enter.
  std::function<void()> onSubmit;

  std::string Value() const { return Join(0, characters_.size()); }
  // Is filtered and cut as if it had been typed.
  void Value(std::string_view value);

  static Ref<TextInput> Selected();
  // An absent input selects none. The caret goes to the end.
  static void Select(Ref<TextInput> input);
  // Also marks the whole value, as a field does that offers one: the first character typed replaces
  // it, Backspace or Delete clears it, and Enter keeps it. A caret key or a touch lets the mark go.
  static void SelectWhole(Ref<TextInput> input);

  // For the engine.
  void Type(std::string_view text);
  void PressKey(Key key);

 private:
  void LateUpdate() override;
  void OnDisable() override;
  bool Takes(char firstByte) const;
  void PressKeyOnMark(Key key);
  std::string Join(size_t begin, size_t end) const;
  float WidthOf(size_t begin, size_t end) const;

  std::vector<std::string> characters_;
  size_t cursor_ = 0;
  bool marked_ = false;
  Seconds touchedAt_ = 0;
};

}  // namespace varnock
