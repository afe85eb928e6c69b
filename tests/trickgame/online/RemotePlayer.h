#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/json/JsonValue.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace varnock::test {

// The game in a process of its own, played through the driver, at a ServerRig behind `port`. Its
// frames run only during a command. A command that fails, or an error in its sink, throws.
class RemotePlayer {
 public:
  RemotePlayer(int port, int seed);

  void Do(const std::string& command);
  // The same for all of them, side by side.
  static void AllDo(const std::vector<RemotePlayer*>& players, const std::string& command);
  // Lets the game run until `holds` is true of its screen.
  void Await(const std::string& what, const std::function<bool()>& holds);
  void TapWhenReady(const std::string& name);

  // The text, or else the sprite, of the widget whose path ends so; empty when none is shown.
  std::string Read(const std::string& pathEnd) const;

 private:
  JsonObjectPtr Answer();
  JsonObjectPtr Find(const std::string& pathEnd) const;

  TempFolder folder_;
  ChildProcess process_;
  // As of the last Await.
  JsonArray widgets_;
};

}  // namespace varnock::test
