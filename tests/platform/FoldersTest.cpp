/*
 * Checks where the program keeps its files and how it reads and writes them, within a fresh
 * temporary folder for each test. The tests go from choosing and locking the folders, through
 * atomic writes, to loading the settings. Failures that stop the program at its start must come as
 * a message of one line, which FailsInOneLine checks.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <cstdlib>
#include <functional>

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/SettingsFile.h"
#include "support/TempFolder.h"

namespace varnock::platform {
namespace {

namespace fs = std::filesystem;

auto FailsInOneLine(const std::string& words) {
  using testing::HasSubstr;
  return testing::ThrowsMessage<std::exception>(AllOf(HasSubstr(words), Not(HasSubstr("\n"))));
}

class FoldersTest : public testing::Test {
 protected:
  test::TempFolder temp;
  // Initialized from temp, so it has to be declared after it.
  const fs::path root = temp.Path();
};

TEST_F(FoldersTest, EachServerHasItsOwnFolderUnlessOneIsNamed) {
  // These variables are set or cleared so that the result does not depend on the environment the
  // test is run in. A relative path is ignored and an unset one is missing, so both fall back to
  // folders below HOME.
  setenv("HOME", root.c_str(), 1);
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", "relative/and/so/ignored", 1);
  unsetenv("XDG_CONFIG_HOME");

  const Folders builtIn = ResolveFolders();
  EXPECT_EQ(builtIn.data, root / "data/varnock");
  EXPECT_EQ(builtIn.cache, root / ".cache/varnock");
  EXPECT_EQ(builtIn.config, root / ".config/varnock");

  // The dots and slashes must not lead out of the data folder. canonical() resolves them and fails
  // on a missing path, so the folder must also have been created.
  const Folders hostile = ResolveFolders({}, "../../a:1");
  EXPECT_EQ(fs::canonical(hostile.data).parent_path(), fs::canonical(builtIn.data));
  // Merely replacing the colon by an underscore would give both servers the same folder.
  EXPECT_NE(ResolveFolders({}, "a:1").data, ResolveFolders({}, "a_1").data);
  EXPECT_EQ(ResolveFolders(root / "mine", "a:1").data, root / "mine");
}

TEST_F(FoldersTest, AnUnwritableOrTakenFolderIsRefused) {
  test::WriteFile(root / "file", "");
  EXPECT_THAT([&] { ResolveFolders(root / "file/below"); }, FailsInOneLine("cannot write"));
  {
    const FolderLock first(root);
    EXPECT_THAT([&] { const FolderLock second(root); }, FailsInOneLine("already running"));
  }
  // The first lock ended with its block, so the folder can be locked again.
  EXPECT_NO_THROW(FolderLock{root});
}

TEST_F(FoldersTest, AWriteIsPrivateAndAFailedOneKeepsTheOldContent) {
  const fs::path file = root / "deep/save";
  EXPECT_EQ(ReadFile(file), std::nullopt);
  test::WriteFile(root / "deep/save.tmp", "left by a killed run");
  WriteFileAtomically(file, "old");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // A folder under the temporary file's name makes the write fail before anything can replace the
  // saved file.
  fs::create_directory(root / "deep/save.tmp");
  EXPECT_THROW(WriteFileAtomically(file, "new"), std::system_error);
  EXPECT_EQ(ReadFile(file), "old");
  // A missing file reads as nullopt, but one that exists and cannot be read throws.
  EXPECT_THROW(ReadFile(root / "deep"), std::system_error);
}

TEST_F(FoldersTest, OwnSettingsOverrideThePackagedOnesKeyByKey) {
  test::WriteFile(root / "settings.json", R"({"apiKey": "mine"})");
  const SettingsFile settings = SettingsFile::Load(root);
  EXPECT_EQ(settings.Get("apiKey"), "mine");
  // The own file does not name this key, so its value comes from the packaged settings.
  EXPECT_EQ(settings.Get("appId").size(), 32u);

  // In turn: cut off on its second line, not an object, empty, and a value of the wrong type. The
  // line break in the first must not get into the message.
  for (const char* content : {"{\n\"apiKey\": ", "[]", "", R"({"appId": 5})"}) {
    test::WriteFile(root / "settings.json", content);
    EXPECT_THAT([&] { SettingsFile::Load(root); }, FailsInOneLine("settings.json")) << content;
  }
}

TEST_F(FoldersTest, OwnSettingsThatAreNoRegularFileOrFarTooLargeStopInOneLine) {
  const fs::path own = root / "settings.json";
  // Reading the pipe could block and /dev/zero never ends, so both have to be refused without
  // reading them to the end. The last file is one byte over the limit.
  const std::function<void()> makers[] = {[&] { ASSERT_EQ(mkfifo(own.c_str(), 0600), 0); },
                                          [&] { fs::create_symlink("/dev/zero", own); },
                                          [&] {
                                            test::WriteFile(own, "{}");
                                            fs::resize_file(own, kLargestFileReadAtStart + 1);
                                          }};
  for (const auto& make : makers) {
    // Removes the link itself and not the device it points to. In the first round there is nothing
    // to remove, which is no error.
    fs::remove(own);
    make();
    EXPECT_THAT([&] { SettingsFile::Load(root); }, FailsInOneLine(own.string()));
  }
}

}  // namespace
}  // namespace varnock::platform
