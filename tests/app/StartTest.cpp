/*
 * Starts the real varnock-drive program on prepared data folders and checks how it copes with
 * saves and logs that it cannot read, cannot write, or should not read whole. RunDrive does the
 * work for all the tests: it copies the program through ReachableDrive, runs it as a child process
 * and returns its exit code, its error text and its peak memory. The tests on permissions use an
 * ordinary user, because root is not held back by permission bits. Each test then compares the
 * files with what they held before.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "foundation/constants/GameProduct.h"
#include "foundation/constants/KTConstants.h"
#include "foundation/storage/JSONLocalStorage.h"
#include "foundation/storage/ROTSecuredLocalStorage.h"
#include "support/OrdinaryUser.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// {"player_name":"Asha","player_token":"abc"}, scrambled as the game keeps it.
constexpr char kProfile[] = R"(LQA=2J6C0?2>6QiQpD92Q[QA=2J6C0E@<6?QiQ234QN)";

using test::SaveIn;

// The copy lies in the same folder as the save, so a folder that cannot be written affects both.
fs::path CopyOf(const fs::path& save) { return save.string() + ".copy"; }

// Each file below the folder: a link by where it leads, and a regular one by
// what it holds.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Asked first, because is_regular_file follows links and would take a link to a file for the
    // file itself.
    if (entry.is_symlink()) {
      files[entry.path()] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      const std::string content = test::ReadFile(entry.path());
      // Size and hash stand for the content, which keeps the output short when two snapshots
      // differ. Permissions are not recorded, so changing them does not count as a change.
      files[entry.path()] =
          fmt::format("{} bytes, hashed {:x}", content.size(), std::hash<std::string>()(content));
    } else if (!entry.is_directory()) {
      // Pipes and devices are just noted, since reading one could block or never end.
      files[entry.path()] = "other";
    }
  }
  return files;
}

// varnock-drive and all it reads, copied where the ordinary user may reach
// them: the build folder may lie inside one that only its owner may enter, as a
// checkout in root's home does.
class ReachableDrive {
 public:
  ReachableDrive() {
    // The link leads to the running test program. Two steps up from it is the build folder, under
    // which bin and share are found.
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    fs::create_directories(Program().parent_path());
    fs::copy_file(built / "bin/varnock-drive", Program());
    // Following the links into the sources.
    fs::copy(built / "share", folder_.Path() / "share", fs::copy_options::recursive);
    // Adds to the permissions of the top folder and leaves the owner's as they are. Without them
    // another user could not even enter it.
    fs::permissions(folder_.Path(),
                    fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    fs::perm_options::add);
  }

  fs::path Program() const { return folder_.Path() / "bin/varnock-drive"; }

 private:
  test::TempFolder folder_;
};

// Far below what reading a huge file whole would take.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' own memory comes on top of the game's.
constexpr long kMostMemoryKib = 400 << 10;
#else
// In KiB: 100 << 10 is 102400 KiB, or 100 MiB, against the 2 GiB of the files used below.
constexpr long kMostMemoryKib = 100 << 10;
#endif

struct DriveRun {
  // 0 or 1 comes from the program itself, 126 and 127 mean that it never began, and 128 plus the
  // signal's number means that it was killed.
  int exitCode = -1;
  std::string errors;
  long peakMemoryKib = 0;
};

enum class As { kSelf, kOrdinaryUser };

// Starts varnock-drive on the data folder with nothing on its input, so that it
// quits once it has started, and waits for it to end.
DriveRun RunDrive(const fs::path& data, As user) {
  // Must live until the child has ended, since the program reads its shared files from this folder
  // while it runs.
  const ReachableDrive drive;
  // The strings and the argument list are made before the fork. The child must not allocate
  // memory, because another thread may have held the allocator's lock at the moment of the fork.
  const std::string program = drive.Program();
  const std::string dataDir = "--data-dir=" + data.string();
  char* const arguments[] = {const_cast<char*>("varnock-drive"), const_cast<char*>(dataDir.c_str()),
                             nullptr};
  // No ids means that the child keeps the identity of the test.
  const std::optional<test::UserIds> ids =
      user == As::kOrdinaryUser ? test::OrdinaryUserIds() : std::nullopt;
  int errors[2];
  // Both ends close by themselves when the program starts. The duplicate made for the error output
  // does not inherit that flag and stays open.
  if (pipe2(errors, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  // The child makes only calls to the system until the program starts.
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nothing = open("/dev/null", O_RDWR);
    // One descriptor serves both ways: reading from it ends at once, and what is written to it
    // disappears.
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // A read without end then fails at once rather than taking the machine's
    // memory. The sanitizers reserve far more address space than this.
    const rlimit limit{rlim_t{1} << 30, rlim_t{1} << 30};
    // 1 << 30 bytes is 1 GiB, half the size of the huge files, so such a file can be neither read
    // into memory nor mapped whole.
    setrlimit(RLIMIT_AS, &limit);
#endif
    // The ids change after the descriptors are set up and before the program starts, so the game
    // itself never runs with the test's rights. _exit leaves at once, without running the exit
    // handlers or flushing the buffers copied from the parent.
    if (ids && test::TakeIds(*ids) != 0) _exit(126);
    execv(program.c_str(), arguments);
    _exit(127);
  }
  // The parent has to give up its own writing end, or the loop below would never see the end of
  // the pipe.
  close(errors[1]);
  DriveRun run;
  char buffer[4096];
  ssize_t count;
  // The pipe is emptied before the wait: a child with more to say than the pipe holds would block
  // while the parent waited for it. 0 means that all writers are gone, and a read broken off by a
  // signal is tried again.
  while ((count = read(errors[0], buffer, sizeof buffer)) != 0) {
    if (count > 0) run.errors.append(buffer, count);
    if (count < 0 && errno != EINTR) break;
  }
  close(errors[0]);
  int status = 0;
  rusage usage{};
  // Reports the usage of this one child. The total over all children would carry the peak of
  // earlier runs into later cases.
  wait4(child, &status, 0, &usage);
  // A child killed by signal 9, for example, gives 137, which no test takes for a normal end.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.peakMemoryKib = usage.ru_maxrss;
  return run;
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and so
// must stand in the test itself. The static_assert takes up the semicolon after the call.
#define SKIP_WITHOUT_ORDINARY_USER()                                    \
  if (const auto why = test::WhyNoOrdinaryUser()) GTEST_SKIP() << *why; \
  static_assert(true)

TEST(Start, ASaveLeftToRootStopsTheGameWithItsNameAndBothFilesStayAsTheyWere) {
  SKIP_WITHOUT_ORDINARY_USER();
  const test::TempFolder data;
  const fs::path save = SaveIn(data.Path());
  const fs::path copy = CopyOf(save);
  for (const fs::path& file : {save, copy}) {
    test::WriteFile(file, kProfile);
    // With no permission at all, neither the save nor the copy can be opened, so there is nothing
    // to fall back on.
    fs::permissions(file, fs::perms::none);
  }
  test::GiveToOrdinaryUser(data.Path());

  const DriveRun run = RunDrive(data.Path(), As::kOrdinaryUser);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors,
            "varnock-drive: cannot read the saved game " + save.string() + ": Permission denied\n");
  for (const fs::path& file : {save, copy}) {
    // Made readable again so that the test can look inside.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::ReadFile(file), kProfile) << file;
  }
  // Just the save and its copy: no file set aside as damaged and no half-written one may be left
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(save.parent_path()), {}), 2);
}

TEST(Start, ASaveFolderThatCannotBeWrittenStopsTheGameWithItsNameAndNoFileChanges) {
  SKIP_WITHOUT_ORDINARY_USER();
  for (const char* product : {KTConstants::PlatformAppName, kGameProductName}) {
    const test::TempFolder data;
    // Both products get a good save and copy, so the one folder without write permission is the
    // only thing that can stop the game.
    for (const char* each : {KTConstants::PlatformAppName, kGameProductName}) {
      test::WriteFile(SaveIn(data.Path(), each), kProfile);
      test::WriteFile(CopyOf(SaveIn(data.Path(), each)), kProfile);
    }
    const fs::path folder = SaveIn(data.Path(), product).parent_path();
    fs::permissions(folder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    test::GiveToOrdinaryUser(data.Path());
    // Taken after the last preparation, so that any difference comes from the run.
    const auto before = Contents(data.Path());

    const DriveRun run = RunDrive(data.Path(), As::kOrdinaryUser);
    EXPECT_EQ(run.exitCode, 1) << product;
    EXPECT_EQ(run.errors, "varnock-drive: cannot write to the folder " + folder.string() +
                              ": Permission denied\n");
    EXPECT_EQ(Contents(data.Path()), before) << product;
    // Given back before the data folder goes away, since files cannot be removed from a folder
    // that is not writable.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST(Start, ASaveThatIsNoRegularFileStopsTheGameAndAHugeOneGivesWayToItsCopy) {
  // Either the game refuses to start, or it puts the save aside and uses the copy, or it starts
  // from the save as it is.
  enum Ending { kStops, kStartsFromTheCopy, kStarts };
  const struct {
    const char* name;
    void (*make)(const fs::path& save);
    Ending ending;
  } cases[] = {
      {"a pipe", [](const fs::path& save) { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }, kStops},
      {"a link to a device", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); },
       kStops},
      {"a sparse file of 2 GiB",
       [](const fs::path& save) {
         test::WriteFile(save, "");
         // Sets the length without writing any data, so the file claims 2 GiB but takes up almost
         // no space on the disk.
         fs::resize_file(save, std::uintmax_t{2} << 30);
       },
       kStartsFromTheCopy},
      {"a link to a good file",
       [](const fs::path& save) {
         // Outside the save folder, so the link really leads out of it. A link alone is no reason
         // to refuse: what it leads to decides.
         const fs::path elsewhere = save.parent_path().parent_path() / "elsewhere";
         test::WriteFile(elsewhere, kProfile);
         fs::create_symlink(elsewhere, save);
       },
       kStarts},
  };
  for (const auto& c : cases) {
    const test::TempFolder data;
    const fs::path save = SaveIn(data.Path());
    // The copy is good in every case, so a refusal is due to the save alone.
    test::WriteFile(CopyOf(save), kProfile);
    c.make(save);
    // Does not follow a link, so the check after the run notices if the link was replaced by a
    // file.
    const fs::file_type type = fs::symlink_status(save).type();

    const DriveRun run = RunDrive(data.Path(), As::kSelf);
    EXPECT_LT(run.peakMemoryKib, kMostMemoryKib) << c.name;
    const auto profileIn = [](const fs::path& file) {
      // ROT47 undoes itself: two shifts by 47 go once round its 94 characters, so the same call
      // scrambles and restores.
      return ROTSecuredLocalStorage::ROT47(test::ReadFile(file));
    };
    // Whatever the ending, the good profile must not be lost from the copy.
    EXPECT_THAT(profileIn(CopyOf(save)), HasSubstr(R"("player_name":"Asha")")) << c.name;
    if (c.ending == kStops) {
      EXPECT_EQ(run.exitCode, 1) << c.name;
      EXPECT_EQ(run.errors, "varnock-drive: cannot read the saved game " + save.string() +
                                ": not a regular file\n");
      EXPECT_EQ(fs::symlink_status(save).type(), type) << c.name;
      // When the game stops, the copy must be the same byte for byte; when it starts, it may write
      // the files anew, so there just the player's name is checked.
      EXPECT_EQ(test::ReadFile(CopyOf(save)), kProfile) << c.name;
    } else {
      EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
      EXPECT_THAT(profileIn(save), HasSubstr(R"("player_name":"Asha")")) << c.name;
    }
    if (c.ending == kStartsFromTheCopy) {
      // The huge save is put aside under a new name with its full length, neither deleted nor cut
      // short.
      EXPECT_EQ(fs::file_size(save.string() + ".damaged"), std::uintmax_t{2} << 30);
    }
  }
}

// The stand-ins of the outside services note a call as the game starts.
TEST(Start, AServiceLogThatIsAPipeOrHugeNeitherKeepsTheGameWaitingNorFillsItsMemory) {
  const struct {
    const char* name;
    void (*make)(const fs::path& log);
  } cases[] = {
      {"a pipe", [](const fs::path& log) { ASSERT_EQ(mkfifo(log.c_str(), 0600), 0); }},
      {"a sparse file of 2 GiB",
       [](const fs::path& log) {
         test::WriteFile(log, "");
         fs::resize_file(log, std::uintmax_t{2} << 30);
       }},
  };
  for (const auto& c : cases) {
    const test::TempFolder data;
    // The log lies directly in the data folder and is there before the game first writes to it.
    const fs::path log = data.Path() / "services.jsonl";
    c.make(log);

    const DriveRun run = RunDrive(data.Path(), As::kSelf);
    // Trouble with the log is no reason to stop, unlike trouble with a save: the game must start
    // and end normally.
    EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.errors;
    EXPECT_LT(run.peakMemoryKib, kMostMemoryKib) << c.name;
    // 2 << 20 is 2 MiB, so the huge log must not be kept at its old length. The pipe is asked for
    // first, because file_size fails on anything that is not a regular file.
    EXPECT_TRUE(fs::is_fifo(log) || fs::file_size(log) < (std::uintmax_t{2} << 20)) << c.name;
  }
}

}  // namespace
}  // namespace varnock
