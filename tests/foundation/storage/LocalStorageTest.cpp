/*
 * Pins down the format and the failure handling of the saved game: a JSON object scrambled with
 * ROT47, with a `.copy` beside it to recover from and `.damaged` files for what could not be
 * parsed. Game() is the shared store that keeps its values in memory, while Reopened() builds a
 * new one that has to read the disk; many tests change the file between the two. Json() decodes
 * the file without the store's help, so an error in the store's own encoding cannot hide itself.
 * The last tests cover the preference store and the Base64 encoding, which do not use that file.
 */
#include "foundation/storage/LocalStorage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <iterator>
#include <map>

#include "foundation/models/BaseModel.h"
#include "foundation/storage/DefaultLocalStorage.h"
#include "foundation/storage/PathHolder.h"
#include "foundation/storage/ROTSecuredLocalStorage.h"
#include "foundation/util/Hash.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"
#include "support/OrdinaryUser.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Written apart from the game's own, so that the two check each other.
std::string Rot47(std::string text) {
  for (char& c : text) {
    // Turns the 94 characters from 33 to 126 by 47 places; c + 14 is c - 33 + 47. 'A' is 65, so 79
    // % 94 + 33 gives 112, 'p', and the same step takes 'p' back: 126 % 94 + 33 = 65. Spaces,
    // control characters and the bytes of UTF-8 letters stay as they are, whether char is signed
    // or not.
    if (c >= 33 && c <= 126) c = static_cast<char>(33 + (c + 14) % 94);
  }
  return text;
}

// Stops any write of this process at that many bytes: with SIGXFSZ, or an error if that is ignored.
void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit moves, so it can be raised again later. The hard limit caps it, so
  // RLIM_INFINITY means as much as the process is allowed.
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

std::size_t ThreadCount() {
  // Linux keeps one folder per thread of the process here.
  const auto threads = fs::directory_iterator("/proc/self/task");
  return static_cast<std::size_t>(std::distance(fs::begin(threads), fs::end(threads)));
}

class SaveFile : public test::EngineTest {
 protected:
  static LocalStorage& Game() { return LocalStorage::GetLocalStorage("Varnock"); }
  static ROTSecuredLocalStorage Reopened() { return ROTSecuredLocalStorage("Varnock"); }

  // The path is spelled out and not asked of the store, so a changed folder name fails these tests
  // before it leaves existing saves unfound. It is built anew on each call, which lets the tests
  // append a suffix with += without changing anything shared.
  static fs::path File(const char* product = "Varnock") {
    return platform::Get().folders.data / "08b0666c-2dd4-4d47-84d6-4d61af34e9e9" / product /
           "e9de9171-5352-4e90-8369-edc2ada14307";
  }
  static std::string Json(const char* product = "Varnock") {
    return Rot47(test::ReadFile(File(product)));
  }
};

TEST_F(SaveFile, OneWrittenByHandOpens) {
  test::WriteFile(File(), Rot47(R"({"player_name":"Zoë K","total_chips":5000000000,"on":1,"two":2,)"
                                R"("score":12.5,"text":"42","gone":null})"));
  EXPECT_EQ(Game().GetString("player_name"), "Zoë K");
  EXPECT_EQ(Game().GetLong("total_chips"), 5'000'000'000);
  EXPECT_TRUE(Game().GetBool("on"));
  // A number reads as true when it is 1, not whenever it is nonzero.
  EXPECT_FALSE(Game().GetBool("two"));
  EXPECT_EQ(Game().GetFloat("score"), 12.5f);
  // Reads convert between types: 12.5 gives the integer 12, the text 42 a number, and the number 2
  // a text, while null reads as 0.
  EXPECT_EQ(Game().GetInt("score"), 12);
  EXPECT_EQ(Game().GetInt("text"), 42);
  EXPECT_EQ(Game().GetString("two"), "2");
  EXPECT_EQ(Game().GetInt("gone"), 0);
  // What cannot be converted throws and is not passed off as 0: a name is no number, and
  // 5000000000 is beyond the 2147483647 an int can hold.
  EXPECT_THROW(Game().GetInt("player_name"), JsonError);
  EXPECT_THROW(Game().GetInt("total_chips"), JsonError);
}

TEST_F(SaveFile, OursIsScrambledCompactJsonForItsOwnerOnly) {
  Game().SetInt("z", 1);
  Game().SetFloat("f", 7.1f);
  Game().SetString("s", "a \"b\" ♠");
  Game().SetBool("b", true);
  // A new value, even of another type, keeps the key's place, so z still comes first in the file.
  Game().SetLong("z", 1LL << 40);
  Game().Increment("up");
  Game().Decrement("down");
  Game().DeleteKey("b");
  // The float is written in its short form and not as the double 7.099999904632568. An absent key
  // counts from 0, hence 1 and -1.
  EXPECT_EQ(Json(), R"({"z":1099511627776,"f":7.1,"s":"a \"b\" ♠","up":1,"down":-1})");
  EXPECT_EQ(Reopened().GetFloat("f"), 7.1f);
  EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  Game().DeleteAll();
  EXPECT_EQ(Json(), "{}");
}

TEST_F(SaveFile, AbsentKeysReadAsDefaultsAndWriteNothing) {
  EXPECT_EQ(Game().GetLong("x"), 0);
  EXPECT_EQ(Game().GetFloatOrDefault("x", 1.5f), 1.5f);
  EXPECT_FALSE(Game().GetString("x"));
  EXPECT_FALSE(Game().GetStringArray("x"));
  Game().DeleteKey("x");
  // Neither reading nor deleting an absent key creates the file.
  EXPECT_FALSE(fs::exists(File()));

  // The empty entry in the middle must survive the way through the store, or the later ones would
  // move up.
  Game().SetStringArray("x", {"a", "", "b"});
  EXPECT_THAT(Game().GetStringArray("x").value(), ElementsAre("a", "", "b"));
}

TEST_F(SaveFile, TheHashFollowsTheImportantKeys) {
  test::UseFake<test::FakeDevice>(platform::Get().device).id = "phone";
  static_assert(std::string_view(ROTSecuredLocalStorage::VN_RANDOM).size() == 31);
  // The values are those of diamond, coins and player_name in this order, joined by commas, with
  // nothing in place of an absent one. The constant and the device's id follow, so the same values
  // give another hash on another phone.
  const auto hashOf = [](const std::string& values) {
    return Util::SHA1Encode(values + ROTSecuredLocalStorage::VN_RANDOM + "phone");
  };
  const auto stored = [] { return Reopened().GetString("hash_key"); };

  Game().SetInt("total_chips", 5);
  // Setting total_chips alone brings no hash.
  EXPECT_FALSE(stored());
  Game().SetString("player_name", "Asha");
  EXPECT_EQ(stored(), hashOf(",,Asha"));
  Game().SetFloat("coins", 2.5f);
  // Setting a float leaves the stored hash as it was, although coins is one of its values. The
  // next change of diamond takes the 2.5 in.
  EXPECT_EQ(stored(), hashOf(",,Asha"));
  Game().SetInt("diamond", 3);
  EXPECT_EQ(stored(), hashOf("3,2.5,Asha"));
  Game().DeleteKey("player_name");
  EXPECT_EQ(stored(), hashOf("3,2.5,"));
}

TEST_F(SaveFile, EachProductHasItsOwnAndIsReadAgainAfterAnother) {
  Game().SetInt("n", 1);
  // The model is saved under the other product, as a text that holds its JSON, so the key n is
  // used twice without a clash.
  Orlo::Core::BaseModel(JsonValue::Parse(R"({"a":1})").AsObject()).Save("n");
  EXPECT_EQ(Json("Kestrune"), R"({"n":"{\"a\":1}"})");

  // Changes the file behind the open store, so that the value read tells memory (1) from disk (2).
  test::WriteFile(File(), Rot47(R"({"n":2})"));
  EXPECT_EQ(&LocalStorage::GetLocalStorage("Kestrune"), &LocalStorage::Instance());
  // Asking for Kestrune leaves the open store in place, so it still answers from memory. Asking
  // for Other displaces it, and the next Game() reads the file again.
  EXPECT_EQ(Game().GetInt("n"), 1);
  EXPECT_FALSE(LocalStorage::GetLocalStorage("Other").HasKey("n"));
  EXPECT_EQ(Game().GetInt("n"), 2);
}

TEST_F(SaveFile, EveryDamagedOneWithoutACopyIsKeptBesideItsReplacement) {
  // The first text is cut off in the middle; the second is sound JSON but an array, which is no
  // saved game either.
  const std::pair<const char*, std::string> cases[] = {
      {".damaged", Rot47(R"({"player_token":"abc","total_ch)")}, {".damaged2", Rot47("[1]")}};
  for (const auto& [suffix, damaged] : cases) {
    // The writes of the round before left a copy, from which the store would recover. Removing a
    // file that is not there is no error, so the first round passes too.
    fs::remove(File() += ".copy");
    test::WriteFile(File(), damaged);
    ROTSecuredLocalStorage store = Reopened();
    EXPECT_TRUE(store.GetSerializedData().empty());
    store.SetInt("a", 1);
    // This second write must not set a file aside again, or `.damaged2` would not hold the second
    // case's text.
    store.SetInt("b", 2);
    EXPECT_EQ(Json(), R"({"a":1,"b":2})");
  }
  for (const auto& [suffix, damaged] : cases) EXPECT_EQ(test::ReadFile(File() += suffix), damaged);
}

TEST_F(SaveFile, OneThatCannotBeReadIsNamedAndNothingIsWrittenOverItOrItsCopy) {
  // Closed: left to root by a run with sudo.
  enum State { kWhole, kSpoilt, kMissing, kClosed, kFolder, kPipe };
  // `named` is the suffix of the path in the expected message, `why` the reason at its end. A file
  // that is there but cannot be read may still be good, so the store throws even beside a whole
  // copy. The copy is named only where the save itself is missing or spoilt, as only then does
  // everything depend on it.
  const struct {
    State file, copy;
    std::string named, why;
  } cases[] = {{kClosed, kClosed, "", "Permission denied"},
               {kClosed, kWhole, "", "Permission denied"},
               {kFolder, kWhole, "", "Is a directory"},
               {kPipe, kWhole, "", "not a regular file"},
               {kMissing, kClosed, ".copy", "Permission denied"},
               {kSpoilt, kClosed, ".copy", "Permission denied"},
               {kSpoilt, kPipe, ".copy", "not a regular file"}};
  const fs::path folder = File().parent_path();
  const auto put = [](const fs::path& file, State state) {
    if (state == kFolder) test::WriteFile(file / "inside", "kept");
    if (state == kWhole || state == kClosed) {
      test::WriteFile(file, Rot47(R"({"player_name":"Asha"})"));
    }
    if (state == kSpoilt) test::WriteFile(file, Rot47(R"({"player_name":"As)"));
    if (state == kPipe) {
      fs::create_directories(file.parent_path());
      // Opening a pipe to read waits for a writer, so a store that did not first ask what kind of
      // file this is would hang here.
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    }
  };
  const auto setMode = [](const fs::path& file, State state, fs::perms mode) {
    if (state == kClosed) fs::permissions(file, mode);
  };
  const auto contents = [&] {
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      // Reading a pipe would block the test, so only regular files are compared.
      if (entry.is_regular_file()) files[entry.path()] = test::ReadFile(entry.path());
    }
    return files;
  };
  for (const auto& c : cases) {
    const fs::path copy = File() += ".copy";
    fs::remove_all(folder);
    put(File(), c.file);
    put(copy, c.copy);
    // Taken before access is withdrawn and compared after it is given back, so that the test can
    // read every file itself both times.
    const auto before = contents();
    setMode(File(), c.file, fs::perms::none);
    setMode(copy, c.copy, fs::perms::none);
    test::GiveToOrdinaryUser(platform::Get().folders.data);
    {
      // Root may read a file whatever its mode, so a closed one only means something to an
      // ordinary user. The role ends with the block, before the modes are set back.
      const test::AsOrdinaryUser player;
      EXPECT_THAT([] { Reopened().SetInt("sound", 0); },
                  testing::ThrowsMessage<std::system_error>(testing::StrEq(
                      "cannot read the saved game " + File().string() + c.named + ": " + c.why)));
    }
    const fs::perms readable = fs::perms::owner_read | fs::perms::owner_write;
    setMode(File(), c.file, readable);
    setMode(copy, c.copy, readable);
    EXPECT_EQ(contents(), before) << c.file << " " << c.copy;
    // Once the player may read them, the profile is there.
    if (c.file != kFolder && c.file != kPipe && c.copy != kPipe) {
      EXPECT_EQ(Reopened().GetString("player_name"), "Asha");
    }
  }
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldFileAndTheNextOneCarriesTheValue) {
  Game().SetInt("a", 1);
  // With the signal ignored, a write beyond the limit returns an error and does not end the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  LimitFileSize(4);
  Game().SetInt("b", 2);
  LimitFileSize(RLIM_INFINITY);
  ExpectError("[JSONLocalStorage] Error in WriteDataToFile - ");
  // Only four bytes could be written, yet the old text is whole: new text must not go straight
  // into the save, but replace it once complete.
  EXPECT_EQ(Json(), R"({"a":1})");

  // The value that failed to be written stayed in memory, so this write carries b as well as c.
  Game().SetInt("c", 3);
  EXPECT_EQ(Json(), R"({"a":1,"b":2,"c":3})");
}

TEST_F(SaveFile, AKillInMidWriteLosesNothingThatWasSaved) {
  Game().SetInt("a", 1);
  // The child is forked from this process, and a lock that the copy's writer held then would be
  // held in it for good: the save is closed, which waits for the writer, before the fork.
  LocalStorage::CloseAll();
  ASSERT_EQ(ThreadCount(), 1);
  // The kernel itself ends the process, which no handler of a sanitizer can put off.
  const auto dieWhileWriting = [] {
    // SIGXFSZ dumps core by default; a limit of zero keeps the expected death from leaving a core
    // file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // If the signal were still ignored, the write would merely fail and the child would live on.
    std::signal(SIGXFSZ, SIG_DFL);
    LimitFileSize(4);
    Game().SetInt("b", 2);
  };
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");

  // The child's b never reached the file, but a did, and a new store can go on from it.
  Reopened().SetInt("c", 3);
  EXPECT_EQ(Json(), R"({"a":1,"c":3})");
}

TEST_F(SaveFile, OneLeftBlankDamagedOrMissingComesBackFromItsCopy) {
  const std::string truncated = Rot47(R"({"player_token":"abc","a")");
  // The three are an empty file, one of zero bytes and one cut off in the middle. In each round
  // the token can only come from the copy, and the next write must hold it again.
  for (const std::string& blank : {std::string(), std::string(40, '\0'), truncated}) {
    Reopened().SetString("player_token", "abc");
    test::WriteFile(File(), blank);
    Reopened().SetInt("a", 1);
    EXPECT_EQ(Json(), R"({"player_token":"abc","a":1})");
  }
  // The truncated file is the third to be spoilt but has the second name, so one of the two blank
  // ones was not kept.
  EXPECT_EQ(test::ReadFile(File() += ".damaged2"), truncated);
  EXPECT_EQ(fs::status(File() += ".copy").permissions(), fs::status(File()).permissions());

  fs::remove(File());
  EXPECT_TRUE(Reopened().HasKey("player_token"));
}

TEST_F(SaveFile, OneFarLargerThanAnyItWritesIsReadNoFurtherAndTakenForDamaged) {
  // The padding alone is as long as the limit, so the whole is longer. It is well-formed JSON, so
  // nothing but its size makes it count as damaged.
  const std::string huge = Rot47(R"({"player_token":"xyz","pad":")" +
                                 std::string(platform::kLargestFileReadAtStart, 'x') + R"("})");
  Reopened().SetString("player_token", "abc");
  test::WriteFile(File(), huge);
  Reopened().SetInt("a", 1);
  // The token is the one from the copy and not the xyz of the huge file.
  EXPECT_EQ(Reopened().GetString("player_token"), "abc");
  // Compared whole, as a failure would print megabytes.
  EXPECT_TRUE(test::ReadFile(File() += ".damaged") == huge);

  // A copy as large gives nothing.
  test::WriteFile(File() += ".copy", huge);
  fs::remove(File());
  EXPECT_FALSE(Reopened().HasKey("player_token"));
}

TEST_F(SaveFile, ADamagedOneWhoseRewriteFailsStaysUntilAWriteSucceeds) {
  Reopened().SetString("player_name", "Asha");
  const std::string damaged = Rot47(R"({"player_name":"Asha","hash)");
  test::WriteFile(File(), damaged);
  // Opened while the file is damaged, so its values come from the copy. The same store then goes
  // through a failed write and a good one.
  ROTSecuredLocalStorage store = Reopened();
  std::signal(SIGXFSZ, SIG_IGN);
  LimitFileSize(4);
  store.SetInt("sound", 0);
  LimitFileSize(RLIM_INFINITY);
  ExpectError("[JSONLocalStorage] Error in WriteDataToFile - ");
  // The damaged file may leave its place only when a replacement is complete, so after the failure
  // it is still there.
  EXPECT_EQ(test::ReadFile(File()), damaged);
  EXPECT_EQ(Reopened().GetString("player_name"), "Asha");

  // This write succeeds: it brings the name from the copy and the sound setting that failed
  // before, and sets the damaged file aside.
  store.SetInt("music", 1);
  EXPECT_EQ(Reopened().GetString("player_name"), "Asha");
  EXPECT_THAT(Json(), testing::EndsWith(R"("sound":0,"music":1})"));
  EXPECT_EQ(test::ReadFile(File() += ".damaged"), damaged);
  // Two writes were tried, but the damaged file is set aside once.
  EXPECT_FALSE(fs::exists(File() += ".damaged2"));
}

TEST_F(SaveFile, OldDataIsImportedByItsTextWithoutItsTokens) {
  // Values go in by their text: "12" and "0.5" become numbers, while the boolean becomes the text
  // True. The token is left out.
  Game().DeserializeData({{"i", "12"}, {"gcm_token", "t"}, {"f", "0.5"}, {"s", true}});
  EXPECT_EQ(Json(), R"({"i":12,"f":0.5,"s":"True"})");
  // This form has spaces after the braces and commas, unlike the compact one in the file.
  EXPECT_EQ(Game().GetSerializedDataJSON(), R"({ "i":12, "f":0.5, "s":"True" })");
}

TEST_F(SaveFile, OnAndroidItLivesInTheActivitysFilesFolder) {
  const fs::path files = platform::Get().folders.data / "files";
  auto& java = test::UseFake<test::FakeJava>(platform::Get().java);
  // The external folder is answered with nothing, so the external path falls back to the internal
  // files folder.
  java.answers = {{"getCanonicalPath", files.string()}, {"getExternalFilesDir", {}}};
  Game().SetInt("a", 1);
  EXPECT_FALSE(fs::is_empty(files));
  EXPECT_EQ(PathHolder::androidExternalDirPath(), files);
  // The internal folder is asked for once, though both the save and the fallback need it.
  EXPECT_THAT(java.calls, ElementsAre("activity.getFilesDir()", "getFilesDir.getCanonicalPath()",
                                      "activity.getExternalFilesDir(null)"));
}

using PreferenceStore = test::EngineTest;

TEST_F(PreferenceStore, ListsItsOwnKeysWithTheirTypes) {
  DefaultLocalStorage store;
  // The key holds the colon that also parts key and type in the list, so an entry has to be split
  // at its last colon.
  store.SetInt("a:b", 1);
  store.SetLong("long", 2);
  store.SetInt("changed", 3);
  // A key set with another type keeps its single entry and its place; only the type changes.
  store.SetString("changed", "text");
  store.SetFloat("float", 0.5f);
  store.SetInt("deleted", 4);
  store.DeleteKey("deleted");
  // The value is more than this store takes for a long. The throw comes before anything is
  // changed, so the 2 is still there below.
  EXPECT_THROW(store.SetLong("long", 1LL << 40), std::out_of_range);
  EXPECT_EQ(store.GetString("__KEYS"), "a:b:int,long:long,changed:string,float:float");
  EXPECT_EQ(store.GetSerializedData().Dump(), R"({"a:b":1,"long":2,"changed":"text","float":0.5})");

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("long"));
  EXPECT_TRUE(store.GetSerializedData().empty());
}

TEST(StoreEncoding, IsRot47ThenBase64) {
  // ROT47 turns Ace! into p46P, and Base64 is applied to that.
  EXPECT_EQ(ROTSecuredLocalStorage::Encode("Ace!"), "cDQ2UA==");
  // Lengths 1, 2 and 3 need two, one and no padding characters in Base64; the last text has bytes
  // outside ASCII.
  for (const char* text : {"", "a", "ab", "abc", "Zoë ♠"}) {
    EXPECT_EQ(ROTSecuredLocalStorage::Decode(ROTSecuredLocalStorage::Encode(text)), text);
  }
  EXPECT_THROW(ROTSecuredLocalStorage::Decode("not base 64"), std::invalid_argument);
}

}  // namespace
}  // namespace varnock
