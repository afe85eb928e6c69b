/*
 * Plays the game at random through its input, and after each action requires that the error sink
 * is empty and that the sprites on the stage have their pictures. RunMonkey goes round the places,
 * and in each one lets Monkey::Act draw an action, feeds its description to the session and then
 * checks. Each stay ends with FindWayHome, which throws if the monkey has got the game stuck. The
 * draws come from the session's dice, which the game and the monkey share.
 */
#include "fuzz/Monkey.h"

#include <fmt/core.h>

#include "engine/Atlas.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/widgets/Widget.h"
#include "foundation/util/Text.h"
#include "fuzz/Mutate.h"
#include "fuzz/Session.h"
#include "support/TempFolder.h"

namespace varnock::fuzz {
namespace {

// Holds as long as Clash is the last enumerator of Place.
constexpr int kPlaces = static_cast<int>(Place::Clash) + 1;

bool LeadsOut(const std::string& path) {
  return path.ends_with("m_PositiveButton") || path.ends_with("m_YesButton") ||
         path.ends_with("TutorialButton");
}

void RequireAllWell(Game& game) {
  const std::vector<std::string> errors = game.TakeErrors();
  Require(errors.empty(), "in the error sink: " + Join(errors, "; "));
  const Stage stage;
  for (const Stage::Entry& entry : stage.Entries()) {
    const auto* sprite = dynamic_cast<const Sprite*>(entry.widget);
    // A sprite without a name has nothing to show and passes.
    if (!sprite || sprite->spriteName.empty() || Atlas::Has(sprite->spriteName)) continue;
    Require(false, entry.object->Path() + " has no picture " + sprite->spriteName);
  }
}

}  // namespace

std::string Monkey::Act() {
  // Numbers 0 to 11 have their own cases. The other eight of the twenty fall through to a tap on
  // something touchable, so that is the commonest action.
  switch (dice_.Below(20)) {
    case 0: game_.TapAt(AnyPoint()); return "tap anywhere";
    case 1: game_.Back(); return "back";
    case 2: return Type();
    case 3: return Hold();
    case 4: return dice_.OneIn(2) ? LookAway() : DoSomethingRare();
    case 5:
    case 6:
    case 7: return Drag();
    case 8:
    case 9:
    case 10:
    case 11: return Wait();
    default: break;
  }
  const Game::Touchable target = Aim();
  game_.TapAt(target.point);
  // A second tap at the same point may land on whatever the first one opened there.
  if (dice_.OneIn(6)) game_.TapAt(target.point);
  if (isPatient) game_.Pass(dice_.Between(0, 1));
  return "tap " + target.path;
}

Game::Touchable Monkey::Aim() {
  // The yes button of the exit screen is let through one time in twenty, for a patient monkey too,
  // since this test comes before the one for patience.
  const auto target = game_.AnyTouchable([this](const std::string& path) {
    if (path.find("m_ExitScreen") != std::string::npos && path.ends_with("m_YesButton"))
      return dice_.OneIn(20);
    return !isPatient || !LeadsOut(path);
  });
  // With nothing to touch, the target is a random point called "nothing", so callers need no check
  // of their own.
  return target ? *target : Game::Touchable{"nothing", AnyPoint()};
}

Vec2 Monkey::AnyPoint() {
  // The range runs a twentieth past each edge, so some points lie just outside the screen.
  const double x = dice_.Between(-0.05, 1.05), y = dice_.Between(-0.05, 1.05);
  return Screen::Area().At(Vec2(x, y));
}

std::string Monkey::Drag() {
  const Game::Touchable from = Aim();
  // Both ends are chosen before the press, so the finger goes to where the target was then, even
  // if it has moved since. From 100, 200 to 300, 400 it passes 200, 300.
  const Vec2 to = dice_.OneIn(2) ? Aim().point : AnyPoint();
  game_.Press(from.point);
  game_.MoveTo((from.point + to) / 2);
  game_.MoveTo(to);
  game_.Step();
  game_.Release();
  return fmt::format("drag {} to {:.0f} {:.0f}", from.path, to.x, to.y);
}

// Whatever is under the finger may be gone by the time it lifts.
std::string Monkey::Hold() {
  const Game::Touchable target = Aim();
  game_.Press(target.point);
  if (dice_.OneIn(2)) game_.MoveTo(AnyPoint());
  if (dice_.OneIn(4)) game_.Back();
  const std::string meanwhile = dice_.OneIn(4) ? LookAway() : Wait();
  game_.Release();
  return "hold " + target.path + " and " + meanwhile;
}

std::string Monkey::Type() {
  const std::string text = OddText(dice_);
  Input::Post({.kind = InputEvent::Kind::Text, .text = text});
  // Counts down to 0 inclusive, which gives one to four keys.
  for (int left = dice_.Below(4); left >= 0; --left) {
    game_.PressKey(dice_.Pick(
        {Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End}));
  }
  return "type " + text;
}

std::string Monkey::Wait() {
  // The upper bound is drawn first, so just one draw in four can last longer than three seconds.
  const Seconds length = dice_.Between(0, dice_.Pick({0.2, 1.0, 3.0, 10.0}));
  game_.Pass(length);
  return fmt::format("wait {:.2f}", length);
}

std::string Monkey::LookAway() {
  // Only an impatient monkey is away for the full 20 seconds. The others stay away for three at
  // most.
  const Seconds length = !isPatient && dice_.OneIn(6) ? 20 : dice_.Between(0, 3);
  game_.Focus(false);
  game_.Pass(length);
  game_.Focus(true);
  return fmt::format("look away for {:.2f}", length);
}

std::string Monkey::DoSomethingRare() {
  if (!isPatient && dice_.OneIn(4)) {
    game_.CutConnection();
    return "cut the connection";
  }
  if (dice_.OneIn(2)) {
    Screen::Resize(dice_.Pick<Viewport>({{}, {}, {1125, 2436}, {1920, 1080}, {300, 900}}));
  }
  const float notches = dice_.Between(-9, 9);
  Input::Post({.kind = InputEvent::Kind::Wheel, .position = Aim().point, .wheel = notches});
  game_.Step();
  return "resize or scroll";
}

// Visits every place in turn, and after each proves that there is a way home.
void RunMonkey(Session& session) {
  Dice& dice = session.dice;
  const test::TempFolder folder;
  Game game(folder.Path(), dice);
  Monkey monkey(game, dice);
  const auto play = [&](int actions) {
    for (; actions > 0 && session.WantsMore() && !game.Finished(); --actions) {
      const std::string action = monkey.Act();
      session.Feed(fmt::format("{:.2f} {}: {}", Time::Now(), CurrentScene(), action));
      RequireAllWell(game);
    }
    // Runs even when no action was taken or the session wants no more, so that each stay is
    // followed by the way home.
    game.FindWayHome();
    RequireAllWell(game);
  };

  // With a count of 1000 this is 100, as nine places and the first stay share the count. Later
  // stays draw from 0 to 199, so they come to about 100 each. The lower bound of 1 keeps the range
  // for the dice from being empty when the count is small.
  const int usualStay = std::max(session.count / (kPlaces + 1), 1);
  play(dice.Below(usualStay));
  // Starts at a random place and wraps round: from 7 it goes on to 8 and then to 9 % 9, which is
  // 0.
  for (int place = dice.Below(kPlaces); session.WantsMore() && !game.Finished(); ++place) {
    game.Enter(static_cast<Place>(place % kPlaces));
    monkey.isPatient = !dice.OneIn(3);
    // Every other session has time for a whole game.
    const bool staysLong = monkey.isPatient && session.seed % 2 == 0 && dice.OneIn(3);
    play(staysLong ? session.count : dice.Below(2 * usualStay));
  }
}

}  // namespace varnock::fuzz
