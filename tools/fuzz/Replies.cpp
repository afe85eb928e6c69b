/*
 * Feeds the game damaged copies of what its server says, to see that nonsense does not bring it
 * down. For each place, Visit first lets the game arrive and listen while a Recording files the
 * real lines, and then sends bursts of mutants made from them, with some play and some time in
 * between. One game lives through all the visits, so what one place leaves behind is carried to
 * the next. Each fed line is handed to the session before the game sees it.
 */
#include <map>

#include "core/scene/SceneNames.h"
#include "foundation/util/Text.h"
#include "fuzz/Monkey.h"
#include "fuzz/Mutate.h"
#include "fuzz/Session.h"
#include "support/TempFolder.h"

namespace varnock::fuzz {
namespace {

constexpr std::array kListeningPlaces = {Place::Home,  Place::Online,  Place::ThreeCard, Place::War,
                                         Place::Clash, Place::Hosting, Place::Invited};
constexpr int kMostMutantsAtOnce = 12;
constexpr std::size_t kSamplesOfAKind = 6;

// What an untroubled visit does not bring.
constexpr std::array kRareLines = {
    R"({"event":"login","user":1})",
    R"({"event":"logout"})",
    R"({"event":"loginError","errorCode":1,"errorMessage":"No"})",
    R"({"event":"roomJoinError","errorCode":1,"errorMessage":"No"})",
    R"({"event":"userExit","room":"Varnock","user":2})",
    R"({"event":"privateMessage","sender":2,"message":"Hi","data":{"uid":5}})",
    R"({"event":"response","cmd":"701","params":{"action":799,"reason":403}})",
    R"({"event":"response","cmd":"701","params":{"action":1805,"mode":1,"room":"Varnock","tableId":"x"}})",
    R"({"event":"response","cmd":"701","params":{"action":1801,"mode":1,"room":"Varnock","tableId":"x",
        "profile":{"playerId":"1","name":"Asha","lastLogin":5,"avatar":1,"pot":900,"gold":10,"level":1}}})"};

// The server's real lines, filed by kind, so that the seldom ones get their share.
class Recording {
 public:
  void Add(const std::string& line, int lid, Dice& dice) {
    const JsonValue document = JsonValue::Parse(line);
    const JsonObjectPtr params = document.AsObject()->Get("params").AsObject();
    // The kind is the action where the line has params, and otherwise the name of the event. A
    // full kind loses a random sample, not the oldest, so early and late lines stay mixed.
    const JsonValue kind = params ? params->Get("action") : document.AsObject()->Get("event");
    std::vector<Sample>& samples = kinds_[kind.ToString()];
    if (samples.size() == kSamplesOfAKind)
      samples.erase(samples.begin() + dice.Below(samples.size()));
    samples.push_back({document, lid});
  }

  // It speaks of the player by the number they have now.
  std::string AnyMutant(int lid, Dice& dice) const {
    if (kinds_.empty() || dice.OneIn(60))
      return Mutate(JsonValue::Parse(dice.Pick(kRareLines)), dice);
    // The kind is drawn before the sample, so a kind heard once comes up as often as one with six
    // samples.
    const Sample& sample = dice.Pick(dice.Pick(kinds_).second);
    const std::string mutant = Mutate(sample.document, dice);
    // Zero means that the game had not yet asked for a table when the line came, so there is no
    // number to replace. Otherwise a line recorded under 7 has 7 turned into 9 when the game now
    // goes by 9.
    if (sample.lid == 0) return mutant;
    return ReplaceAll(mutant, std::to_string(sample.lid), std::to_string(lid));
  }

 private:
  struct Sample {
    JsonValue document;
    int lid;
  };
  std::map<std::string, std::vector<Sample>> kinds_;
};

class ReplyFuzzer {
 public:
  explicit ReplyFuzzer(Session& session) : session_(session) { monkey_.isPatient = true; }

  // Mutants come in place of real replies and between them, while the monkey plays on.
  void Visit(Place place, int inputs) {
    Recording recording;
    bool tampers = false;
    // Holds references to locals of this visit, so it is replaced at the end, before they go.
    game_.onReply = [&](const std::string& line) {
      // Except at home, lines heard on the way are left out: scene_ is empty until Arrive is done.
      if (CurrentScene() == scene_ || place == Place::Home) recording.Add(line, game_.lid, dice_);
      // The real reply is withheld here, and the game gets just the damaged one.
      if (tampers && dice_.OneIn(4)) return Feed(Mutate(JsonValue::Parse(line), dice_));
      game_.Tell(line);
    };
    Arrive(place);
    game_.Pass(TimeToHearAll(place));

    for (const int end = session_.inputs + inputs; session_.inputs < end && !game_.Finished();) {
      // Once the game has left the scene, real replies pass unchanged, since Arrive needs a server
      // that answers properly to get back. Tampering resumes in the next round.
      tampers = CurrentScene() == scene_;
      if (!tampers) Arrive(place);
      for (int left = dice_.Below(kMostMutantsAtOnce); left >= 0; --left) {
        Feed(recording.AnyMutant(game_.lid, dice_));
      }
      if (dice_.OneIn(4)) session_.Trace(monkey_.Act());
      game_.Pass(dice_.Pick({0.01, 0.01, 0.05, 1.0}));
      // Errors are traced and do not fail the run, as complaints about nonsense are to be
      // expected.
      for (const std::string& error : game_.TakeErrors()) session_.Trace(error);
    }
    game_.onReply = [this](const std::string& line) { game_.Tell(line); };
  }

 private:
  static Seconds TimeToHearAll(Place place) {
    if (place == Place::Home || place == Place::ThreeCard) return 10;
    return place == Place::War ? 45 : 200;
  }

  // No promise is made that a screen fed with nonsense can be left, so this does not ask it to.
  void Arrive(Place place) {
    scene_.clear();
    // This button stands for the home screen. When it cannot be tapped, the main scene is loaded
    // directly, after the connection is cut and the game has had frames to notice.
    if (!Game::CanTap("m_PlayWithComButton")) {
      game_.CutConnection();
      game_.Step(2);
      LoadScene(kMainScene);
      game_.Step(8);
    }
    game_.FindWayHome();
    game_.Enter(place);
    scene_ = CurrentScene();
  }

  void Feed(const std::string& line) {
    session_.Feed(line);
    game_.Tell(line);
  }

  Session& session_;
  Dice& dice_ = session_.dice;
  // The order of these members matters: the game needs the folder and the dice, and the monkey
  // needs the game. They are destroyed in reverse, so the folder outlasts the game that saves into
  // it.
  test::TempFolder folder_;
  Game game_{folder_.Path(), dice_};
  Monkey monkey_{game_, dice_};
  std::string scene_;
};

}  // namespace

void FuzzReplies(Session& session) {
  ReplyFuzzer fuzzer(session);
  for (const Place place : kListeningPlaces) {
    // The added 1 makes up for the division: a count of 100 gives 15 for each of the seven places,
    // and a count below 7 still gives 1.
    fuzzer.Visit(place, session.count / static_cast<int>(kListeningPlaces.size()) + 1);
  }
}

}  // namespace varnock::fuzz
