#include "engine/widgets/TextInput.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Fonts.h"
#include "engine/Time.h"
#include "engine/Window.h"

namespace varnock {
namespace {

constexpr Seconds kBlinkPeriod = 1;
constexpr float kPlaceholderAlpha = 0.5f;
// Keeps a long paste from slowing every frame.
constexpr size_t kMostCharacters = 1000;

Ref<TextInput> selected;

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Ref<TextInput> TextInput::Selected() { return selected; }

void TextInput::Select(Ref<TextInput> input) {
  selected = input && input->IsShown() ? input : Ref<TextInput>();
  if (selected) selected->PressKey(Key::End);
}

void TextInput::OnDisable() {
  if (selected.Get() == this) selected = {};
}

void TextInput::Value(std::string_view value) {
  characters_.clear();
  cursor_ = 0;
  Type(value);
}

void TextInput::Type(std::string_view text) {
  touchedAt_ = Time::Now();
  const size_t limit = characterLimit > 0 ? characterLimit : kMostCharacters;
  while (!text.empty() && characters_.size() < limit) {
    const size_t length =
        std::find_if_not(text.begin() + 1, text.end(), ContinuesCharacter) - text.begin();
    const auto first = static_cast<unsigned char>(text[0]);
    if (digitsOnly ? std::isdigit(first) : !std::iscntrl(first)) {
      characters_.emplace(characters_.begin() + cursor_++, text.substr(0, length));
    }
    text.remove_prefix(length);
  }
}

void TextInput::PressKey(Key key) {
  touchedAt_ = Time::Now();
  switch (key) {
    case Key::Backspace:
      if (cursor_ > 0) characters_.erase(characters_.begin() + --cursor_);
      break;
    case Key::Delete:
      if (cursor_ < characters_.size()) characters_.erase(characters_.begin() + cursor_);
      break;
    case Key::Left: cursor_ -= cursor_ > 0 ? 1 : 0; break;
    case Key::Right: cursor_ = std::min(cursor_ + 1, characters_.size()); break;
    case Key::Home: cursor_ = 0; break;
    case Key::End: cursor_ = characters_.size(); break;
    case Key::Enter:
      if (const auto submit = onSubmit) submit();
      break;
    case Key::Back: break;
  }
}

std::string TextInput::Join(size_t begin, size_t end) const {
  std::string text;
  for (size_t i = begin; i < end; ++i) text += characters_[i];
  return text;
}

float TextInput::WidthOf(size_t begin, size_t end) const {
  return begin == end ? 0 : Fonts::Measure(Join(begin, end), label->style).x;
}

// Shows as much of the value around the cursor as fits.
void TextInput::LateUpdate() {
  const float room = label->size.x;
  size_t begin = 0, end = characters_.size();
  if (WidthOf(begin, end) > room) {
    begin = end = cursor_;
    while (begin > 0 && WidthOf(begin - 1, end) <= room) --begin;
    while (end < characters_.size() && WidthOf(begin, end + 1) <= room) ++end;
  }
  label->text = characters_.empty() ? placeholder : Join(begin, end);
  label->color.a = characters_.empty() ? kPlaceholderAlpha : 1;

  const bool lit = std::fmod(Time::Now() - touchedAt_, kBlinkPeriod) < kBlinkPeriod / 2;
  caret->Enabled(selected.Get() == this && lit);
  if (!caret->Enabled()) return;
  const float width = label->style.align == TextAlign::Center ? label->PrintedSize().x : room;
  caret->gameObject()->position.x =
      label->gameObject()->position.x - width / 2 + WidthOf(begin, cursor_);
}

}  // namespace varnock
