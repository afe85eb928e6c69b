/*
 * Runs the whole application on a virtual clock with its server in the same process, and sits
 * between the two. The connector's dialer hands the game one end of a memory link; after each
 * frame Relay passes waiting lines both ways, then the strangers may act and onFrame is called.
 * Traffic therefore moves only while frames go by, which is why the ways through the screens mix
 * presses with Pass. Random choices come from the shared dice.
 */
#include "fuzz/Game.h"

#include "app/BuiltInServer.h"
#include "core/connection/Connector.h"
#include "core/profile/OfflineGame.h"
#include "core/scene/SceneNames.h"
#include "core/startup/GameConfig.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/widgets/TextInput.h"
#include "foundation/util/Lists.h"
#include "fuzz/Session.h"
#include "support/FakePlatform.h"

namespace varnock::fuzz {
namespace {

constexpr int kStrangers = 3;
constexpr Seconds kLongestFrame = 0.25;
constexpr int kFewestFrames = 4;
constexpr int kMostPressesToHome = 120;
constexpr Seconds kBetweenPresses = 0.7;
constexpr char kHomeButton[] = "m_PlayWithComButton";

// Parts of the names of buttons that lead out, the most promising first.
constexpr std::array kWaysOut = {
    "m_PositiveButton", "ExitLobby", "ReConnect",    "Close", "m_Ok", "m_No",
    "Cancel",           "Back",      "m_MenuButton", "Button"};

std::string_view NameIn(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

// The application's seed is drawn from the dice too, so the session's seed also decides the
// game's.
Game::Game(const std::filesystem::path& folder, Dice& dice)
    : dice_(dice), application_({.dataDir = folder, .seed = dice.Below(INT_MAX)}, clock_) {
  Attach(application_.engine());
  test::UseFake<test::FakeHttp>(platform::Get().http);
  const net::Dialer dialServer = application_.builtInServer()->server.Dialer();
  // Each dial replaces both kept ends: the near side of the game's link, and a fresh connection to
  // the server.
  Connector::route.dialer = [this, dialServer](const std::string& host, int port) {
    const auto ends = net::MemoryLink::Connect();
    toGame_ = ends.server;
    toServer_ = dialServer(host, port);
    return ends.client;
  };
  const net::Object keys{{"appId", GameConfig::AppId()}, {"apiKey", GameConfig::ApiKey()}};
  for (int i = 0; i < kStrangers; ++i) strangers_.emplace_back(dialServer, keys, dice);
}

Game::~Game() {
  // Quit steps one more frame, in which AfterFrame would call back into a caller that may be going
  // away. Relay calls onReply without a test, so it gets an empty function and not null.
  onFrame = nullptr;
  onReply = [](const std::string&) {};
  Quit();
}

void Game::Pass(Seconds length) {
  // Long waits use coarse frames: Pass(1) takes 4 steps of 0.25 s and Pass(200) takes 800. Very
  // short ones never go below a normal frame.
  const Seconds frame = std::clamp(length / kFewestFrames, kFrame, kLongestFrame);
  for (Seconds passed = 0; passed < length; passed += frame) {
    // Step adds kFrame itself, so only the rest of the long frame is added here.
    clock_->Advance(frame - kFrame);
    Step();
  }
}

void Game::AfterFrame() {
  if (toGame_) Relay();
  if (Time::Now() >= strangersActAt_) LetStrangersAct();
  if (onFrame) onFrame();
}

void Game::Relay() {
  while (const auto line = toGame_->Receive()) {
    NoteTable(*line);
    toServer_->Send(*line);
  }
  while (const auto line = toServer_->Receive()) {
    // After Place::Hosting, the first private table in a reply gives the pin by which the
    // strangers join. Each has one chance in three of trying 0 instead. The flag is cleared first,
    // so this happens once per hosting.
    if (expectsFriends_ && line->find("\"private\":true") != std::string::npos) {
      expectsFriends_ = false;
      const int pin = net::Decode(*line).GetObject("params").GetObject("table").GetInt("pin");
      for (Stranger& stranger : strangers_) stranger.JoinByPin(dice_.OneIn(3) ? 0 : pin);
    }
    onReply(*line);
  }
  // Tested only after both directions are drained, so lines that were already waiting still get
  // through.
  if (toGame_->IsSpent() || toServer_->IsSpent()) CutConnection();
}

// A line that the server cannot read goes on all the same, and the server closes that connection.
void Game::NoteTable(std::string_view line) {
  net::Object message;
  try {
    message = net::Decode(line);
  } catch (const net::BadData&) {
    return;
  }
  const net::Object* params = message.FindObject("params");
  if (params && params->FindInt("cmd") == server::command::kReady)
    lid = params->GetObject("data").GetInt("lid");
}

void Game::CutConnection() {
  if (!toGame_) return;
  toGame_->Close();
  toServer_->Close();
}

void Game::Tell(std::string_view line) {
  if (toGame_) toGame_->Send(line);
}

void Game::LetStrangersAct() {
  strangersActAt_ = Time::Now() + dice_.Between(0, 1);
  Stranger& stranger = strangers_.at(dice_.Below(kStrangers));
  stranger.Listen();
  if (dice_.OneIn(150)) stranger.Leave();
  if (dice_.OneIn(150)) stranger.Cut();
  stranger.Send(net::Encode(stranger.NextMessage()));
}

// Tries the objects with colliders in random order, none twice: the chosen one is swapped to the
// back and popped. The name is tested before the reach, which may take over a hundred hit tests.
std::optional<Game::Touchable> Game::AnyTouchable(
    const std::function<bool(const std::string&)>& suits) {
  const Stage stage;
  std::vector<GameObject*> objects;
  for (const Stage::Entry& entry : stage.Entries()) {
    if (entry.collider) objects.push_back(entry.object);
  }
  while (!objects.empty()) {
    std::swap(objects.at(dice_.Below(objects.size())), objects.back());
    const Ref<GameObject> object = objects.back();
    objects.pop_back();
    if (!suits(object->Path())) continue;
    if (const auto point = FindReach(stage, object)) return Touchable{object->Path(), *point};
  }
  return std::nullopt;
}

void Game::FindWayHome() {
  for (int presses = 0; !Finished() && !CanTap(kHomeButton); ++presses) {
    // Gives up after 120 presses, which is 84 s of game time in the pauses alone, and names
    // something still touchable to show where it got stuck.
    if (presses == kMostPressesToHome) {
      const auto last = AnyTouchable([](const std::string&) { return true; });
      Require(false, "no way home from " + CurrentScene() + ", at " + (last ? last->path : ""));
    }
    PressTowardsHome();
    Pass(kBetweenPresses);
  }
}

void Game::PressTowardsHome() {
  // The first-run popup lets nobody out without a name.
  if (CanTap("m_PlayerInput")) {
    Tap("m_PlayerInput");
    if (TextInput::Selected()) Type("Asha");
  }
  // At home a Yes leads on, to the tutorial or out of the game; at a table it confirms leaving.
  const bool atHome = CurrentScene() == kMainScene || CurrentScene() == kTrickHomeScene;
  // Order matters because a part of the name is enough: "m_CloseButton" is found by "Close" well
  // before the catch-all "Button". Passing over a way one time in five keeps a button that leads
  // nowhere from being pressed for ever.
  for (const std::string_view way : kWaysOut) {
    if (dice_.OneIn(5)) continue;
    const auto button = AnyTouchable([way, atHome](const std::string& path) {
      return NameIn(path).find(way) != std::string::npos &&
             !(atHome && NameIn(path) == "m_YesButton");
    });
    if (button) return TapAt(button->point);
  }
  Back();
}

// Expects the home screen for the places reached by a button. Offline taps without asking, so it
// throws when its button is out of reach, while Online, Hosting and Invited do without theirs.
void Game::Enter(Place place) {
  const auto bringStrangers = [this](std::string_view room) {
    for (Stranger& stranger : strangers_) dice_.OneIn(2) ? stranger.GoTo(room) : stranger.Leave();
  };
  if (Finished()) return;
  switch (place) {
    case Place::Home: break;
    case Place::Tutorial: StartOfflineGame(/*isTutorial=*/true); break;
    case Place::Offline: Tap(kHomeButton); break;
    case Place::Online:
      bringStrangers(server::kTrickRoom);
      if (CanTap("m_PlayOnelineButton")) Tap("m_PlayOnelineButton");
      break;
    case Place::Hosting:
      // Set before the tap, since the tap steps frames in which the server's reply may already
      // arrive.
      expectsFriends_ = true;
      if (CanTap("m_VsFriendButton")) Tap("m_VsFriendButton");
      break;
    case Place::Invited: JoinAStranger(); break;
    case Place::ThreeCard:
      bringStrangers(server::kThreeCardRoom);
      LoadScene(kThreeCardScene);
      break;
    case Place::War:
      bringStrangers(server::kWarRoom);
      LoadScene(kWarScene);
      break;
    case Place::Clash:
      bringStrangers(server::kClashRoom);
      LoadScene(kClashScene);
      break;
  }
  Step();
}

// Sometimes to a table that is already playing, so as to watch.
void Game::JoinAStranger() {
  Stranger& host = strangers_.front();
  host.Host();
  // Time for the host's table to come about, as its pin is read further down. Listing 10 twice
  // makes the short wait twice as likely as the long one.
  Pass(dice_.Pick({10, 10, 60}));
  if (!CanTap("m_JoinFriendButton")) return;
  Tap("m_JoinFriendButton");
  Pass(1);
  if (!TextInput::Selected() || !CanTap("m_JoinButton")) return;
  Type(std::to_string(host.pin));
  Tap("m_JoinButton");
  Pass(3);
}

}  // namespace varnock::fuzz
