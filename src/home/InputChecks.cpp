#include "home/InputChecks.h"

#include <algorithm>

namespace varnock {
namespace {

constexpr int kShortestName = 3;
constexpr Seconds kMessageTime = 2;

bool BeginsCharacter(char utf8Byte) { return (utf8Byte & 0xC0) != 0x80; }

}  // namespace

std::optional<std::string> NameRefusal(std::string_view name) {
  if (name.find_first_not_of(' ') == std::string_view::npos) return "Please enter a name!";
  if (std::count_if(name.begin(), name.end(), BeginsCharacter) < kShortestName)
    return "Name must be more than 3 characters!";
  return std::nullopt;
}

std::string TrimmedName(std::string_view typed) {
  const size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(typed.substr(first, typed.find_last_not_of(' ') - first + 1));
}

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
