#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Window.h"

namespace varnock {

// A command that could not be carried out.
struct DriverError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Plays the game as a person would, without a window. With a virtual clock installed it moves that
// clock on; with any other it keeps to real time. An object is named by its name or the end of its
// path, and must be shown.
class Driver {
 public:
  static constexpr Seconds kFrame = 1.0 / 60;
  static constexpr Seconds kPatience = 120;

  // Takes over the error sink.
  Driver();
  virtual ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  void Attach(Engine& engine) { engine_ = &engine; }

  void Step(int frames = 1);
  void Run(Seconds length);
  void Until(std::string_view text, Seconds patience = kPatience);
  void Until(const std::function<bool()>& done, Seconds patience = kPatience);

  void Tap(std::string_view name);
  void Tap(Ref<GameObject> object);
  void TapAt(Vec2 point);
  void Drag(std::string_view name, Vec2 by);
  void DragFrom(Vec2 point, Vec2 by);
  // The parts of a tap or a drag, a frame each.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  // Replaces the selected input's text.
  void Type(std::string_view text);
  void PressKey(Key key);
  void Back() { PressKey(Key::Back); }
  void Focus(bool on);
  void Quit();
  void Shot(const std::filesystem::path& file) const;

  // Whether a visible label contains the text.
  static bool Sees(std::string_view text);
  // The first of that name; absent when there is none.
  static Ref<GameObject> Find(std::string_view name);
  static std::vector<Ref<GameObject>> FindAll(std::string_view name);
  static bool CanTap(std::string_view name);
  // Where a finger reaches the object, or something in it.
  static Vec2 ReachOf(std::string_view name);

  bool Finished() const { return engine_->Finished(); }
  // What has reached the error sink since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 protected:
  virtual void AfterFrame() {}

 private:
  void Send(InputEvent event);

  Engine* engine_ = nullptr;
  std::vector<std::string> errors_;
};

class Stage;

// The point nearest the middle of what a finger can reach of the object; none when that is nothing.
std::optional<Vec2> FindReach(const Stage& stage, Ref<GameObject> object);

}  // namespace varnock
