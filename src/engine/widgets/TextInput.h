#pragma once

#include "engine/widgets/Widget.h"

namespace varnock {

enum class Key;

// One line of editable text. A touch on its collider selects it; a touch elsewhere lets it go.
class TextInput : public Component {
 public:
  Ref<Label> label;
  Ref<Widget> caret;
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
  // An absent input selects none.
  static void Select(Ref<TextInput> input);

  // For the engine.
  void Type(std::string_view text);
  void PressKey(Key key);

 private:
  void LateUpdate() override;
  void OnDisable() override;
  std::string Join(size_t begin, size_t end) const;
  float WidthOf(size_t begin, size_t end) const;

  std::vector<std::string> characters_;
  size_t cursor_ = 0;
  Seconds touchedAt_ = 0;
};

}  // namespace varnock
