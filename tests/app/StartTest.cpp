#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/storage/JSONLocalStorage.h"
#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;

// Starts varnock-drive on the folder as an ordinary user, with nothing to read on its input. The
// program is opened first, since the ordinary user may not reach the folder it was built in.
[[noreturn]] void DriveAsOrdinaryUser(const fs::path& folder) {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "varnock-drive";
  const int executable = open(program.c_str(), O_RDONLY | O_CLOEXEC);
  const int nothing = open("/dev/null", O_RDONLY);
  dup2(nothing, STDIN_FILENO);
  test::BecomeOrdinaryUser();
  const std::string dataDir = "--data-dir=" + folder.string();
  char* const arguments[] = {const_cast<char*>("varnock-drive"), const_cast<char*>(dataDir.c_str()),
                             nullptr};
  fexecve(executable, arguments, environ);
  _exit(127);
}

TEST(Start, ASaveLeftToRootStopsTheGameWithItsNameAndBothFilesStayAsTheyWere) {
  const test::TempFolder data;
  const fs::path save =
      data.Path() / "08b0666c-2dd4-4d47-84d6-4d61af34e9e9/Varnock" / JSONLocalStorage::FILENAME;
  const fs::path copy = save.string() + ".copy";
  // {"player_name":"Asha","player_token":"abc"}, scrambled as the game keeps it.
  const std::string whole = R"(LQA=2J6C0?2>6QiQpD92Q[QA=2J6C0E@<6?QiQ234QN)";
  for (const fs::path& file : {save, copy}) {
    test::WriteFile(file, whole);
    fs::permissions(file, fs::perms::none);
  }
  test::GiveToOrdinaryUser(data.Path());

  EXPECT_EXIT(DriveAsOrdinaryUser(data.Path()), testing::ExitedWithCode(1),
              testing::StrEq("varnock-drive: cannot read the saved game " + save.string() +
                             ": Permission denied\n"));
  for (const fs::path& file : {save, copy}) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::ReadFile(file), whole) << file;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(save.parent_path()), {}), 2);
}

}  // namespace
}  // namespace varnock
