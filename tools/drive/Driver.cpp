/*
 * Plays the game by posting input events and stepping the engine. Send posts one event and steps a
 * frame, and taps, drags, keys and typing are built from it; Step moves time on, runs the engine
 * and then calls AfterFrame. To touch something by name, the tree of shown objects is searched and
 * the stage is hit-tested for a point where that object itself gets the touch. An engine must be
 * attached before anything steps.
 */
#include "drive/Driver.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/Collider.h"
#include "engine/Errors.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/widgets/TextInput.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 8;
constexpr int kProbesAcross = 11;

bool IsNamed(const GameObject& object, std::string_view name) {
  // The first test spares building a path for objects whose own name cannot fit. The slashes make
  // whole names match: "Hand/Card" fits "Table/Hand/Card", but "and/Card" does not.
  return name.ends_with(object.name) && ('/' + object.Path()).ends_with('/' + std::string(name));
}

void Collect(Ref<GameObject> parent, std::string_view name, std::vector<Ref<GameObject>>& found) {
  for (const Ref<GameObject>& child : parent->Children()) {
    // A hidden object hides its whole subtree from the search. Matches come parent first, then
    // depth first, and Find returns the front one.
    if (!child->IsShown()) continue;
    if (IsNamed(*child, name)) found.push_back(child);
    Collect(child, name, found);
  }
}

// Tries the middle, then an 11 by 11 grid of cell centres, where column 0 lies at 0.5/11 of the
// width and column 5 at half of it. The average of the points reached may itself be covered, so
// the answer is the reached point closest to it.
std::optional<Vec2> ReachCollider(const Stage& stage, const BoxCollider& collider) {
  const Pose pose = collider.gameObject()->WorldPose();
  const Rect rect = collider.LocalRect();
  const auto reaches = [&](Vec2 point) { return stage.HitTest(point) == collider.gameObject(); };
  const Vec2 middle = pose.Apply(rect.Center());
  if (reaches(middle)) return middle;

  std::vector<Vec2> reached;
  Vec2 sum;
  for (int row = 0; row < kProbesAcross; ++row) {
    for (int column = 0; column < kProbesAcross; ++column) {
      const Vec2 point = pose.Apply(rect.At(Vec2(column + 0.5, row + 0.5) / kProbesAcross));
      if (!reaches(point)) continue;
      reached.push_back(point);
      sum = sum + point;
    }
  }
  if (reached.empty()) return std::nullopt;
  return std::ranges::min(reached, {},
                          [&](Vec2 point) { return Length(point - sum / reached.size()); });
}

// Objects of the same name are tried in turn, so a covered one does not keep a later one from
// being tapped.
std::optional<Vec2> ReachAny(const std::vector<Ref<GameObject>>& objects) {
  if (objects.empty()) return std::nullopt;
  const Stage stage;
  for (const Ref<GameObject>& object : objects) {
    if (const auto point = FindReach(stage, object)) return point;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> FindReach(const Stage& stage, Ref<GameObject> object) {
  // An object's own collider settles the matter: when it is not live or is covered, the children
  // are not tried.
  if (const Ref<BoxCollider> own = object->Get<BoxCollider>()) {
    return own->IsLive() ? ReachCollider(stage, *own) : std::nullopt;
  }
  for (const Ref<BoxCollider>& collider : object->GetAllInChildren<BoxCollider>()) {
    if (!collider->IsLive()) continue;
    if (const auto point = ReachCollider(stage, *collider)) return point;
  }
  return std::nullopt;
}

Driver::Driver() {
  Errors::SetSink([this](const std::string& error) { errors_.push_back(error); });
}

// The sink holds a pointer to this driver, so it must go before the driver does.
Driver::~Driver() { Errors::SetSink(nullptr); }

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !Finished(); ++i) {
    if (auto* clock = dynamic_cast<platform::VirtualClock*>(platform::Get().clock.get())) {
      clock->Advance(kFrame);
    } else {
      std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    }
    engine_->Step();
    AfterFrame();
  }
}

void Driver::Run(Seconds length) {
  // Half a frame is taken off so that rounding in the summed clock cannot add a step. With a
  // virtual clock a length of 1 ends at 59.5 frames, which means 60 steps.
  const Seconds end = Time::Now() + length - kFrame / 2;
  while (Time::Now() < end && !Finished()) Step();
}

void Driver::Until(std::string_view text, Seconds patience) {
  try {
    Until([text] { return Sees(text); }, patience);
  } catch (const DriverError&) {
    throw DriverError(fmt::format("no label showed \"{}\" within {} s", text, patience));
  }
}

void Driver::Until(const std::function<bool()>& done, Seconds patience) {
  const Seconds end = Time::Now() + patience;
  // The condition is tested before the clock, so one that already holds costs no frame, and one
  // met by the last step still counts.
  while (!done()) {
    if (Time::Now() >= end || Finished())
      throw DriverError(fmt::format("still waiting after {} s", patience));
    Step();
  }
}

void Driver::Send(InputEvent event) {
  Input::Post(std::move(event));
  Step();
}

void Driver::Press(Vec2 point) { Send({.kind = Kind::PointerDown, .position = point}); }
void Driver::MoveTo(Vec2 point) { Send({.kind = Kind::PointerMove, .position = point}); }
void Driver::Release() { Send({.kind = Kind::PointerUp, .position = Input::Pointer()}); }
void Driver::PressKey(Key key) { Send({.kind = Kind::Key, .key = key}); }
void Driver::Focus(bool on) { Send({.kind = on ? Kind::Foreground : Kind::Background}); }
void Driver::Quit() { Send({.kind = Kind::Close}); }

void Driver::Tap(std::string_view name) { TapAt(ReachOf(name)); }

void Driver::Tap(Ref<GameObject> object) {
  const std::optional<Vec2> point = FindReach(Stage(), object);
  if (!point) throw DriverError("no finger reaches " + object->Path());
  TapAt(*point);
}

void Driver::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Drag(std::string_view name, Vec2 by) { DragFrom(ReachOf(name), by); }

void Driver::DragFrom(Vec2 point, Vec2 by) {
  Press(point);
  // Moves in eight equal parts: a drag of 80 goes 10 a frame, and the eighth lands exactly on the
  // end. Release then lets go wherever the pointer is.
  for (int i = 1; i <= kDragFrames; ++i) MoveTo(point + by * i / kDragFrames);
  Step(2);
  Release();
}

void Driver::Type(std::string_view text) {
  if (!TextInput::Selected()) throw DriverError("no input is selected");
  TextInput::Selected()->Value("");
  Send({.kind = Kind::Text, .text = std::string(text)});
}

void Driver::Shot(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  out << RenderFrame(Stage().Draw(), Screen::Current()).EncodePng();
  // A file that did not open leaves the stream failed, so this one test covers opening and
  // writing.
  if (!out.flush()) throw DriverError("cannot write " + file.string());
}

bool Driver::Sees(std::string_view text) {
  return std::ranges::any_of(Stage().Entries(), [text](const Stage::Entry& entry) {
    const auto* label = dynamic_cast<const Label*>(entry.widget);
    return label && label->text.find(text) != std::string::npos && entry.Visible();
  });
}

Ref<GameObject> Driver::Find(std::string_view name) {
  const std::vector<Ref<GameObject>> all = FindAll(name);
  return all.empty() ? Ref<GameObject>() : all.front();
}

std::vector<Ref<GameObject>> Driver::FindAll(std::string_view name) {
  std::vector<Ref<GameObject>> found;
  Collect(WorldRoot(), name, found);
  return found;
}

bool Driver::CanTap(std::string_view name) { return ReachAny(FindAll(name)).has_value(); }

Vec2 Driver::ReachOf(std::string_view name) {
  const std::vector<Ref<GameObject>> objects = FindAll(name);
  if (objects.empty()) throw DriverError(fmt::format("nothing named {} is shown", name));
  const std::optional<Vec2> point = ReachAny(objects);
  if (!point) throw DriverError(fmt::format("no finger reaches {}", name));
  return *point;
}

}  // namespace varnock
