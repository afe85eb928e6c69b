/*
 * Kills the game with SIGKILL at random moments and starts it again on the same folder, and each
 * start checks that what the earlier processes saved is still there. KillGame draws the moments,
 * Live is what each child process does, and the two share a Witness that outlives the children.
 * After the kills a last run only finds its way home and must exit with 0, and then no file in the
 * folder may end in .damaged.
 */
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "core/profile/PlayerProfile.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/util/Text.h"
#include "fuzz/Monkey.h"
#include "fuzz/Session.h"
#include "support/TempFolder.h"

namespace varnock::fuzz {
namespace {

constexpr char kMarkKey[] = "frames_saved";

// What the killed game knew to be saved.
struct Witness {
  std::atomic<int> mark = 0;
  std::atomic<std::size_t> account = 0;
  std::atomic<bool> isAtTable = false;
};

// A server that had lost the account would have answered the token with a new one.
std::size_t AccountDigest() {
  return std::hash<std::string>()(PlayerProfile::PlayerId() + ' ' + PlayerProfile::token());
}

void Live(const std::filesystem::path& folder, Dice& dice, Witness& witness, bool isLast) {
  Game game(folder, dice);
  // The store may be ahead of the mark, because a kill can fall between the two lines of onFrame:
  // 42 is saved while the mark still says 41. Less than the mark means a lost save.
  Require(GameStore().GetInt(kMarkKey) >= witness.mark, "a saved value is lost");
  // The save is rewritten every frame, so that many kills land inside a write.
  game.onFrame = [&] {
    GameStore().Increment(kMarkKey);
    witness.mark = GameStore().GetInt(kMarkKey);
    const std::vector<std::string> errors = game.TakeErrors();
    Require(errors.empty(), "in the error sink: " + Join(errors, "; "));
  };
  game.FindWayHome();
  // Zero means that no earlier run got as far as this, so the first digest is taken as it comes.
  Require(witness.account == 0 || witness.account == AccountDigest(), "the account is lost");
  witness.account = AccountDigest();
  if (isLast) return;

  game.Enter(dice.Pick({Place::Home, Place::Offline, Place::Online, Place::War, Place::Clash}));
  witness.isAtTable = true;
  for (Monkey monkey(game, dice); !game.Finished();) monkey.Act();
}

void Sleep(Seconds length) { std::this_thread::sleep_for(std::chrono::duration<double>(length)); }

bool HasEnded(int pid) {
  siginfo_t info{};
  // WNOWAIT leaves an ended child to be collected, so AwaitProcess can still read its status. With
  // WNOHANG, si_pid stays 0 while the child runs.
  waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT);
  return info.si_pid != 0;
}

}  // namespace

void KillGame(Session& session) {
  const test::TempFolder folder;
  Witness& witness = Shared<Witness>();
  while (session.WantsMore()) {
    witness.isAtTable = false;
    const int pid = StartProcess([&] { Live(folder.Path(), session.dice, witness, false); });
    const bool whileStarting = session.dice.OneIn(3);
    while (!whileStarting && !witness.isAtTable && !HasEnded(pid)) Sleep(0.01);
    Sleep(session.dice.Between(0, whileStarting ? 0.4 : 1.5));
    session.Feed(whileStarting ? "kill while starting" : "kill while playing");
    kill(pid, SIGKILL);
    const int status = AwaitProcess(pid);
    // Zero is a game that finished by itself before the signal came.
    Require(status == 0 || status == SIGKILL, "the game failed before it was killed");
  }
  const int last = StartProcess([&] { Live(folder.Path(), session.dice, witness, true); });
  Require(AwaitProcess(last) == 0, "the game failed after the last kill");

  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    Require(entry.path().extension() != ".damaged", "a save was damaged");
  }
}

}  // namespace varnock::fuzz
