/*
 * Judges typed names and flashes messages beside an input.
 */
#include "home/InputChecks.h"

#include "rules/Names.h"

namespace varnock {
namespace {

constexpr int kShortestName = 3;
constexpr Seconds kMessageTime = 2;

}  // namespace

std::optional<std::string> NameRefusal(std::string_view name) {
  const int shown = rules::ShownLength(name);
  // Must precede the next test, which zero would also meet and so get the wrong message.
  if (shown == 0) return "Please enter a name!";
  if (shown < kShortestName) return "Name must be more than 3 characters!";
  return std::nullopt;
}

std::string TrimmedName(std::string_view typed) { return std::string(rules::ShownName(typed)); }

// Takes its arguments by value, because they must outlive the caller's statement while the routine
// waits.
Routine FlashMessage(Ref<Label> line, std::string message) {
  line->text = std::move(message);
  line->SetActive(true);
  co_await Wait(kMessageTime);
  line->SetActive(false);
}

void Refuse(Component& host, Ref<TextInput> input, Ref<Label> line, std::string message) {
  host.StartRoutine(FlashMessage(line, std::move(message)));
  TextInput::Select(input);
}

}  // namespace varnock
