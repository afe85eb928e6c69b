#pragma once

#include <filesystem>

#include "app/Application.h"
#include "drive/Driver.h"
#include "fuzz/Stranger.h"
#include "net/MemoryLink.h"

namespace varnock::fuzz {

enum class Place { Home, Tutorial, Offline, Online, Hosting, Invited, ThreeCard, War, Clash };

// The whole game with its built-in server, a few strangers who come to the same tables, and a relay
// through which the game's own lines pass once a frame.
class Game : public Driver {
 public:
  Game(const std::filesystem::path& folder, Dice& dice);
  ~Game() override;

  // Like Run, but a long time passes in long frames, as on a slow machine.
  void Pass(Seconds length);
  // By pressing what a player who wants to leave would press. Throws when that leads nowhere.
  void FindWayHome();
  // From the home screen.
  void Enter(Place place);

  void CutConnection();
  // As if from the server.
  void Tell(std::string_view line);

  // Everything that a finger can reach now, and where.
  struct Touchable {
    std::string path;
    Vec2 point;
  };
  // One at random of those whose path `suits`.
  std::optional<Touchable> AnyTouchable(const std::function<bool(const std::string&)>& suits);

  // Gets each line of the server in place of the game.
  std::function<void(const std::string&)> onReply = [this](const std::string& line) { Tell(line); };
  std::function<void()> onFrame;
  // The number by which the game last asked for a table.
  int lid = 0;

 private:
  void AfterFrame() override;
  void Relay();
  // Of a line from the game.
  void NoteTable(std::string_view line);
  void LetStrangersAct();
  void PressTowardsHome();
  void JoinAStranger();

  Dice& dice_;
  std::shared_ptr<platform::VirtualClock> clock_ = std::make_shared<platform::VirtualClock>();
  Application application_;
  std::shared_ptr<net::Link> toGame_, toServer_;
  std::vector<Stranger> strangers_;
  Seconds strangersActAt_ = 0;
  bool expectsFriends_ = false;
};

}  // namespace varnock::fuzz
