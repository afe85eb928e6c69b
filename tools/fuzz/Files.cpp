/*
 * Feeds the game damaged saves and catalogues, at its start and while it runs. A child process
 * first plays a real run, which leaves genuine saves in a temporary folder; DocumentsOf then
 * parses these and the packaged catalogues into memory. Spoil mutates that kept content and
 * overwrites the file, so damage does not pile up from one spoiling to the next. The documents
 * must therefore be collected before the first is spoilt.
 */
#include "core/catalog/Catalogs.h"
#include "core/profile/Stored.h"
#include "core/widgets/PicturePop.h"
#include "engine/Errors.h"
#include "engine/Resources.h"
#include "foundation/storage/JSONLocalStorage.h"
#include "foundation/util/Text.h"
#include "fuzz/Monkey.h"
#include "fuzz/Mutate.h"
#include "fuzz/Session.h"
#include "platform/Folders.h"
#include "support/TempFolder.h"

namespace varnock::fuzz {
namespace {

namespace fs = std::filesystem;

// A file of one of these names in the cache folder takes the packaged one's place.
constexpr std::array kCatalogues = {"Avatar", "Chat",           "Emoji",
                                    "Gift",   "Varnock/Events", "Kestrune/Events"};
constexpr int kFilesPerAction = 6;

struct Document {
  fs::path file;
  JsonValue content;

  bool IsSave() const { return file.filename() == JSONLocalStorage::FILENAME; }
  std::string Product() const { return file.parent_path().filename(); }
};

void MakeRealSaves(const fs::path& folder, Dice& dice) {
  const auto play = [&] {
    Game game(folder, dice);
    game.FindWayHome();
    game.Enter(Place::Online);
    // The server plays for a silent player, which in time fills the statistics.
    game.Pass(dice.Pick({20, 20, 200}));
  };
  Require(AwaitProcess(StartProcess(play)) == 0, "the first run failed");
}

std::vector<Document> DocumentsOf(const fs::path& folder) {
  std::vector<Document> documents;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.filename() != JSONLocalStorage::FILENAME) continue;
    // ROT47 undoes itself, so the same call decodes here and encodes in Spoil.
    documents.push_back({file, JsonValue::Parse(Util::ROT47Str(test::ReadFile(file)))});
  }
  // Directory order is unspecified; sorting lets the same dice pick the same documents again.
  std::ranges::sort(documents, {}, &Document::file);
  for (const char* name : kCatalogues) {
    documents.push_back({platform::ResolveFolders(folder).cache / name,
                         JsonValue::Parse(Resources::LoadText(name).value())});
  }
  return documents;
}

// Mutates at least once, and up to `rounds` times for as long as the result still parses: with 3,
// the first mutation is followed by at most two more. Saves are encoded again on writing, while
// catalogues are written as plain text.
void Spoil(const Document& document, Session& session, int rounds) {
  std::string text = Mutate(document.content, session.dice);
  try {
    while (--rounds > 0) text = Mutate(JsonValue::Parse(text), session.dice);
  } catch (const JsonError&) {
    // It is as spoilt as can be.
  }
  session.Feed(document.file.string() + ' ' + text);
  test::WriteFile(document.file, document.IsSave() ? Util::ROT47Str(text) : text);
}

// Loads the spoilt file into the running game. Going through the visible items after a reload puts
// the damaged entries to use as well, beyond merely parsing them; `avatar` is where emojis pop and
// gifts fly to.
void ReadAgain(const Document& document, Ref<GameObject> avatar) {
  if (document.IsSave())
    return LocalStorage::GetLocalStorage(document.Product()).Initialize(document.Product());
  const fs::path name = document.file.filename();
  if (name == "Avatar") {
    AvatarManager::Instance().Reload();
    AvatarManager::AllVisibleAvatarsNoFB();
  } else if (name == "Chat") {
    ChatManager::Instance().Reload();
    ChatManager::AllVisibleChatMSGs();
  } else if (name == "Emoji") {
    EmojiManager::Instance().Reload();
    for (const EmojiItem& emoji : EmojiManager::AllVisibleEmojis()) PopEmoji(avatar, emoji);
  } else if (name == "Gift") {
    GiftManager::Instance().Reload();
    // An id that yields no index falls back to gift 0.
    for (const GiftItem& gift : GiftManager::AllVisibleGifts())
      FlyGift({}, avatar, IndexInName(gift.Id()).value_or(0));
  }
}

}  // namespace

// The game starts on spoilt files and must still reach its home screen. As it starts only once in
// a process, it is then made to read further ones while the monkey plays.
void FuzzFiles(Session& session) {
  Dice& dice = session.dice;
  const test::TempFolder folder;
  MakeRealSaves(folder.Path(), dice);
  std::vector<Document> documents = DocumentsOf(folder.Path());
  for (const Document& document : documents) Spoil(document, session, 1 + dice.Below(6));

  Game game(folder.Path(), dice);
  game.FindWayHome();
  game.Enter(
      dice.Pick({Place::Home, Place::Home, Place::Offline, Place::Online, Place::ThreeCard}));

  // Events files have played their part once the game has started, as ReadAgain has no branch for
  // them.
  std::erase_if(documents, [](const Document& each) { return each.file.filename() == "Events"; });
  Monkey monkey(game, dice);
  while (session.WantsMore() && !game.Finished()) {
    // One avatar serves the six readings of a round and stays until the monkey has acted, so what
    // they started has a frame or more to run on it.
    const Ref<GameObject> avatar = GameObject::Create("Avatar");
    for (int i = 0; i < kFilesPerAction; ++i) {
      const Document& document = dice.Pick(documents);
      Spoil(document, session, 1 + dice.Below(2));
      Errors::Catch("reading", [&] { ReadAgain(document, avatar); });
    }
    session.Trace(monkey.Act());
    Destroy(avatar);
    for (const std::string& error : game.TakeErrors()) session.Trace(error);
  }
}

}  // namespace varnock::fuzz
