/*
 * Turns one line of text into calls on a Driver, and the outcome into one JSON object. Execute
 * parts the command word from its argument and Perform picks the branch for that word, taking
 * numbers off the argument's end where it wants them. Anything thrown on the way becomes "why",
 * whose presence makes "ok" false, so a bad command still gets an answer. Scene, time and errors
 * are read after the command has run and describe what it left behind.
 */
#include "drive/Commands.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/Collider.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/widgets/Widget.h"

namespace varnock {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLargestNumber = 1e6;

// Blank text comes out empty: the first search finds nothing and min() removes the whole text,
// then the last search gives npos, which wraps to a length of 0.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Takes a number off the end, since names may hold blanks.
std::optional<double> PopNumber(std::string_view& text) {
  // Without a blank, rfind gives npos and the start wraps to 0, so the whole text is tried as a
  // number.
  const size_t start = text.rfind(' ') + 1;
  const char* end = text.data() + text.size();
  double number = 0;
  const auto parsed = std::from_chars(text.data() + start, end, number);
  // The comparison is negated so that "nan", which from_chars accepts, is refused too. The text is
  // shortened only on success.
  if (parsed.ec != std::errc() || parsed.ptr != end || !(std::abs(number) <= kLargestNumber))
    return std::nullopt;
  text = Trimmed(text.substr(0, start));
  return number;
}

std::optional<Vec2> PopPoint(std::string_view& text) {
  // The last number comes off first: "Card 12 -30" gives y = -30, then x = 12, and leaves "Card".
  const std::optional<double> y = PopNumber(text);
  const std::optional<double> x = PopNumber(text);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

Json Dump() {
  const Stage stage;
  Json widgets = Json::array();
  for (const Stage::Entry& entry : stage.Entries()) {
    const bool visible = entry.Visible();
    // A hidden object with a collider stays in the list, as it may still take a tap.
    if (!visible && !entry.collider) continue;
    const Rect bounds =
        entry.pose.Bounds(entry.widget ? entry.widget->LocalRect() : entry.collider->LocalRect());
    Json widget{{"path", entry.object->Path()},
                {"x", Rounded(bounds.Center().x)},
                {"y", Rounded(bounds.Center().y)},
                {"w", Rounded(bounds.Size().x)},
                {"h", Rounded(bounds.Size().y)},
                {"tappable", entry.collider && FindReach(stage, entry.object)}};
    const Widget* seen = visible ? entry.widget : nullptr;
    if (const auto* label = dynamic_cast<const Label*>(seen)) widget["text"] = label->text;
    if (const auto* sprite = dynamic_cast<const Sprite*>(seen))
      widget["sprite"] = sprite->spriteName;
    widgets.push_back(std::move(widget));
  }
  return widgets;
}

void Require(bool wellFormed, const char* usage) {
  if (!wellFormed) throw DriverError(std::string("usage: ") + usage);
}

void Perform(Driver& driver, std::string_view command, std::string_view argument, Json& extra) {
  std::string_view rest = argument;
  if (command == "wait") {
    const std::optional<double> length = PopNumber(rest);
    Require(length && *length >= 0 && rest.empty(), "wait SECONDS");
    driver.Run(*length);
  } else if (command == "until") {
    Require(!argument.empty(), "until TEXT");
    driver.Until(argument);
  } else if (command == "tap") {
    Require(!argument.empty(), "tap NAME, or tap X Y");
    const std::optional<Vec2> point = PopPoint(rest);
    // Names may end in numbers, so only a bare pair counts as a point. "Slot 3 4" leaves "Slot"
    // over and "Card 2" yields no x; both are looked up by the full argument.
    if (!point || !rest.empty()) {
      driver.TapAt(Driver::ReachOf(argument));
    } else if (Screen::Area().Contains(*point)) {
      driver.TapAt(*point);
    } else {
      throw DriverError("no finger reaches " + std::string(argument) + ", off the screen");
    }
  } else if (command == "drag") {
    const std::optional<Vec2> by = PopPoint(rest);
    Require(by && !rest.empty(), "drag NAME DX DY");
    driver.Drag(rest, *by);
  } else if (command == "type") {
    driver.Type(argument);
  } else if (command == "back") {
    driver.Back();
  } else if (command == "focus") {
    Require(argument == "on" || argument == "off", "focus on|off");
    driver.Focus(argument == "on");
  } else if (command == "dump") {
    extra["widgets"] = Dump();
  } else if (command == "shot") {
    Require(!argument.empty(), "shot FILE");
    driver.Shot(argument);
  } else if (command == "quit") {
    driver.Quit();
  } else {
    throw DriverError("unknown command: " + std::string(command));
  }
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
  line = Trimmed(line);
  const std::string_view command = line.substr(0, line.find(' '));
  Json extra = Json::object();
  try {
    Perform(driver, command, Trimmed(line.substr(command.size())), extra);
  } catch (const std::exception& error) {
    extra["why"] = error.what();
  }
  Json answer{{"ok", !extra.contains("why")},
              {"scene", CurrentScene()},
              {"time", Rounded(Time::Now())},
              {"errors", driver.TakeErrors()}};
  answer.update(extra);
  // An indent of -1 keeps the answer on one line, and invalid UTF-8 in a label or an error is
  // replaced where dump() would otherwise throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace varnock
