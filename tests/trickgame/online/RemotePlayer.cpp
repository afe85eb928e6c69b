/*
 * Drives a game in a child process by writing it command lines and reading back one JSON line for
 * each. Writes and reads must stay paired, or a command would take the answer meant for an earlier
 * one. Await stores the widgets of its latest dump, and Find and Read search only that copy, so
 * they show the screen as it was then, not after a later command.
 */
#include "trickgame/online/RemotePlayer.h"

#include "platform/Files.h"
#include "support/ServerRig.h"

namespace varnock::test {
namespace {

// With a wait of 0.05 before each look, 600 looks give up after a total wait of 30.
constexpr int kMostLooks = 600;

std::string FolderWithRigKeys(const TempFolder& folder) {
  platform::WriteFileAtomically(
      folder.Path() / "settings.json",
      JsonObject{{"appId", ServerRig::kAppId}, {"apiKey", ServerRig::kApiKey}}.Dump());
  return folder.Path();
}

}  // namespace

// folder_ is declared before process_, so it exists when these arguments are built, and the
// settings are on disk before the child starts.
RemotePlayer::RemotePlayer(int port, int seed)
    : process_("varnock-drive", {"--server", "127.0.0.1:" + std::to_string(port), "--seed",
                                 std::to_string(seed), "--data-dir", FolderWithRigKeys(folder_)}) {}

void RemotePlayer::Do(const std::string& command) { AllDo({this}, command); }

void RemotePlayer::AllDo(const std::vector<RemotePlayer*>& players, const std::string& command) {
  // Every player gets the command before any answer is read, so the games work on it at the same
  // time.
  for (RemotePlayer* player : players) player->process_.WriteLine(command);
  for (RemotePlayer* player : players) player->Answer();
}

JsonObjectPtr RemotePlayer::Answer() {
  const std::string line = process_.ReadLine().value();
  const JsonObjectPtr answer = JsonValue::Parse(line).AsObject();
  if (answer->Contains("why") || !answer->At("errors").AsArray()->empty()) {
    throw std::runtime_error(line);
  }
  return answer;
}

void RemotePlayer::Await(const std::string& what, const std::function<bool()>& holds) {
  for (int look = 0; look < kMostLooks; ++look) {
    Do("wait 0.05");
    process_.WriteLine("dump");
    widgets_ = *Answer()->At("widgets").AsArray();
    if (holds()) return;
  }
  throw std::runtime_error("never saw " + what);
}

void RemotePlayer::TapWhenReady(const std::string& name) {
  Await(name, [&] {
    const JsonObjectPtr widget = Find(name);
    return widget && widget->At("tappable") == JsonValue(true);
  });
  Do("tap " + name);
}

std::string RemotePlayer::Read(const std::string& pathEnd) const {
  const JsonObjectPtr widget = Find(pathEnd);
  if (!widget) return "";
  return widget->Get(widget->Contains("text") ? "text" : "sprite").ToString();
}

JsonObjectPtr RemotePlayer::Find(const std::string& pathEnd) const {
  for (const JsonValue& widget : widgets_) {
    // The slash makes the first name match whole: "Box/m_Ok" fits ".../Box/m_Ok" but not
    // ".../BigBox/m_Ok".
    if (widget.AsObject()->At("path").ToString().ends_with("/" + pathEnd)) return widget.AsObject();
  }
  return nullptr;
}

}  // namespace varnock::test
