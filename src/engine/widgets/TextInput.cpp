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
// Of the mark, on each side of the value.
constexpr float kMarkMargin = 4;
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

void TextInput::SelectWhole(Ref<TextInput> input) {
  Select(input);
  if (selected) selected->marked_ = !selected->characters_.empty();
}

void TextInput::OnDisable() {
  if (selected.Get() == this) selected = {};
}

void TextInput::Value(std::string_view value) {
  characters_.clear();
  cursor_ = 0;
  marked_ = false;
  Type(value);
}

bool TextInput::Takes(char firstByte) const {
  const auto first = static_cast<unsigned char>(firstByte);
  return digitsOnly ? std::isdigit(first) : !std::iscntrl(first);
}

void TextInput::Type(std::string_view text) {
  touchedAt_ = Time::Now();
  // A key that the field does not take leaves the mark, and what it marks, as they were.
  if (marked_ && std::ranges::any_of(text, [this](char byte) { return Takes(byte); })) {
    marked_ = false;
    characters_.clear();
    cursor_ = 0;
  }
  const size_t limit = characterLimit > 0 ? characterLimit : kMostCharacters;
  while (!text.empty() && characters_.size() < limit) {
    const size_t length =
        std::find_if_not(text.begin() + 1, text.end(), ContinuesCharacter) - text.begin();
    if (Takes(text[0]))
      characters_.emplace(characters_.begin() + cursor_++, text.substr(0, length));
    text.remove_prefix(length);
  }
}

void TextInput::PressKey(Key key) {
  touchedAt_ = Time::Now();
  if (marked_ && key != Key::Enter && key != Key::Back) return PressKeyOnMark(key);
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

void TextInput::PressKeyOnMark(Key key) {
  marked_ = false;
  switch (key) {
    case Key::Backspace:
    case Key::Delete:
      characters_.clear();
      cursor_ = 0;
      break;
    case Key::Left:
    case Key::Home: cursor_ = 0; break;
    case Key::Right:
    case Key::End: cursor_ = characters_.size(); break;
    case Key::Enter:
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

  const bool isSelected = selected.Get() == this;
  const bool marking = isSelected && marked_;
  const bool lit = std::fmod(Time::Now() - touchedAt_, kBlinkPeriod) < kBlinkPeriod / 2;
  mark->Enabled(marking);
  caret->Enabled(isSelected && !marking && lit);
  const float width = label->style.align == TextAlign::Center ? label->PrintedSize().x : room;
  const float textLeft = label->gameObject()->position.x - width / 2;
  if (caret->Enabled()) caret->gameObject()->position.x = textLeft + WidthOf(begin, cursor_);
  if (marking) {
    const float marked = WidthOf(begin, end);
    mark->size.x = marked + kMarkMargin * 2;
    mark->gameObject()->position.x = textLeft + marked / 2;
  }
}

}  // namespace varnock
