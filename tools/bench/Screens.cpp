#include "bench/Screens.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "app/Application.h"
#include "bench/Figures.h"
#include "bench/Player.h"
#include "engine/FrameLoop.h"
#include "engine/Ref.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/Window.h"

namespace varnock::bench {
namespace {

constexpr double kFrameBudget = 1000.0 / 60;
constexpr double kUpdateBudget = 1;
// A screen has settled well before this, and the sign-in is over.
constexpr Seconds kSettling = 8;
constexpr Seconds kStillMeasure = 10;
// From the tap on the mode button until the bid screen has opened.
constexpr Seconds kDealLength = 18;
// Two whole matches of War, payouts and result screens included.
constexpr Seconds kWarLength = 75;
// The home screen's popups, each opened and closed again with the back key.
constexpr std::array kHomePopups{"m_SettingButton", "m_AvatarIconButton", "m_AddChipsButton",
                                 "m_JoinFriendButton"};
constexpr Seconds kPopupLength = 1.5;

// Shows each frame in the window, and times the frame's update and the whole frame apart.
class FrameTimer : public Driver {
 public:
  explicit FrameTimer(Window& window) : window_(window) {}

  // Frames after this are counted under that name.
  // The update's budget holds in the busy phases; elsewhere frames that build a scene update for
  // longer, and only the whole frame's budget holds.
  void Phase(std::string name, bool busy = true) {
    if (!busy) calm_.insert(name);
    phase_ = std::move(name);
    lastEnd_ = Now();
  }

  void ReportAll() const {
    for (const auto& [phase, costs] : updates_) {
      Report(phase + ": update", SpreadOf(costs), "ms", calm_.contains(phase) ? 0 : kUpdateBudget);
      if (drawn_.contains(phase)) {
        Report(phase + ": drawn frame", SpreadOf(drawn_.at(phase)), "ms", kFrameBudget);
      }
      Report(phase + ": slowest frame", SpreadOf(all_.at(phase)).max, "ms", kFrameBudget);
    }
    Report("frames opening a scene", SpreadOf(openingFrames_), "ms", kFrameBudget);
    Report("slowest frame opening a scene", SpreadOf(openingFrames_).max, "ms", kFrameBudget);
  }

 private:
  void AfterFrame() override {
    const double stepped = Now();
    Screen::Resize(window_.CurrentViewport());
    const bool drawn = window_.Show(Stage().Draw());
    window_.WaitForEvents(0);
    const double shown = Now();
    const double cost = (shown - lastEnd_) * kMilliseconds;
    updates_[phase_].push_back((stepped - lastEnd_) * kMilliseconds);
    all_[phase_].push_back(cost);
    if (drawn) drawn_[phase_].push_back(cost);
    // A scene opens from the frame that builds it until the frame that first shows it: the
    // window keeps the last one up while the new one's pictures are drawn.
    if (CurrentScene() != scene_) {
      scene_ = CurrentScene();
      opening_ = true;
    }
    if (opening_) openingFrames_.push_back(cost);
    if (drawn) opening_ = false;
    lastEnd_ = Now();
  }

  Window& window_;
  std::string phase_ = "start";
  std::string scene_;
  double lastEnd_ = Now();
  std::map<std::string, std::vector<double>> updates_, all_, drawn_;
  std::set<std::string> calm_;
  std::vector<double> openingFrames_;
  bool opening_ = false;
};

}  // namespace

void MeasureStillScreen(Options options, double since) {
  std::unique_ptr<Window> window;  // outlives the game, whose threads wake it
  Application game(std::move(options), std::make_shared<platform::SystemClock>());
  OpenWindowFor(game, window);
  std::optional<double> firstFrame;
  const double began = Now();
  double measuredFrom = 0, processorFrom = 0;
  bool reported = false;
  RunFrameLoop(game.engine(), *window, [&](bool drawn) {
    if (drawn && !firstFrame) firstFrame = EpochSeconds() - since;
    const double now = Now();
    if (measuredFrom == 0 && now - began >= kSettling) {
      measuredFrom = now;
      processorFrom = ProcessorSeconds();
    } else if (measuredFrom > 0 && now - measuredFrom >= kStillMeasure && !reported) {
      reported = true;
      const double share = (ProcessorSeconds() - processorFrom) / (now - measuredFrom);
      const Viewport viewport = window->CurrentViewport();
      Report(fmt::format("first frame ({}x{})", viewport.width, viewport.height),
             firstFrame.value_or(0), "s", 0.2);
      Report("resident, still " + CurrentScene(), ResidentMiB(), "MiB");
      Report("processor, still " + CurrentScene(), share * 100, "% of a core", 0.5);
      Engine::Quit();
    }
  });
}

void MeasureBusyFrames(Options options) {
  const std::string table = options.game;
  auto clock = std::make_shared<platform::VirtualClock>();
  std::unique_ptr<Window> window;  // outlives the game, whose threads wake it
  Application game(std::move(options), clock);
  OpenWindowFor(game, window);
  FrameTimer timer(*window);
  timer.Attach(game.engine());
  QuickPlayer player(timer);

  timer.Phase("splash and sign-in", false);
  if (!table.empty()) {
    timer.Run(kSettling);
    timer.Phase(table);
    timer.Run(kWarLength);
    Report("resident, at the " + table + " table", ResidentMiB(), "MiB", 60);
  } else {
    player.GoHome();
    timer.Phase("popups at home", false);
    for (const char* button : kHomePopups) {
      timer.Tap(button);
      timer.Run(kPopupLength);
      timer.Back();
      timer.Run(kPopupLength);
    }
    timer.Phase("the deal");
    timer.Tap("m_PlayWithComButton");
    timer.Run(kDealLength);
    Report("resident, in a game", ResidentMiB(), "MiB", 60);
    timer.Phase("a round of tricks");
    player.PlayRound();
  }
  timer.ReportAll();
  if (const auto errors = timer.TakeErrors(); !errors.empty()) {
    throw std::runtime_error("the game reported " + errors.front());
  }
}

void MeasureGames(Options options, int count) {
  auto clock = std::make_shared<platform::VirtualClock>();
  Application game(std::move(options), clock);
  Driver driver;
  driver.Attach(game.engine());
  QuickPlayer player(driver);
  player.GoHome();

  std::vector<double> speeds;
  double firstResident = 0, firstLive = 0;
  for (int played = 1; played <= count; ++played) {
    const double wallFrom = Now(), gameFrom = Time::Now();
    player.PlayGame();
    speeds.push_back((Time::Now() - gameFrom) / (Now() - wallFrom));
    player.LeaveTable();
    driver.Run(2);
    const double resident = ResidentMiB(), live = static_cast<double>(Tracked::LiveCount());
    if (played == 1) {
      firstResident = resident;
      firstLive = live;
    }
    fmt::print("game {:>2}: {:6.0f} times real time, {:6.1f} MiB, {:6.0f} live objects at home\n",
               played, speeds.back(), resident, live);
  }
  Report("games against the computer", SpreadOf(speeds), "times real time");
  ReportAtLeast("the slowest game", std::ranges::min(speeds), "times real time", 300);
  Report("memory grown after the first game", ResidentMiB() - firstResident, "MiB");
  Report("live objects grown after the first game",
         static_cast<double>(Tracked::LiveCount()) - firstLive, "");
  if (const auto errors = driver.TakeErrors(); !errors.empty()) {
    throw std::runtime_error("the game reported " + errors.front());
  }
}

}  // namespace varnock::bench
