/*
 * Plays composite tweeners, layer rules, a particle script and a text file aid in a simulated
 * engine and checks what they leave behind. The tween tests build their object through Play, move
 * time on with Run and then read the shared log, where the order of the characters is the order in
 * which the tweens ended. The other tests set up their own objects or files and look at the result
 * after a step or a call.
 */
#include <gmock/gmock.h>

#include "engine/Collider.h"
#include "engine/widgets/ParticleEmitter.h"
#include "foundation/behaviours/CompositeTweeners.h"
#include "foundation/behaviours/LayerCollisionManager.h"
#include "foundation/behaviours/SmallBehaviours.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

class BehavioursTest : public test::EngineTest {
 protected:
  // Member i logs the digit i when it ends, and the composite "!". A length of 0 is an empty entry.
  template <class Composite>
  Ref<Composite> Play(std::vector<Seconds> lengths) {
    // Members are attached inside the build callback, so they are in place before Play hands the
    // composite back.
    const auto build = [&](Ref<GameObject> object) {
      const auto composite = object->Add<Composite>();
      composite->onFinished = {[this] { log += '!'; }};
      for (size_t i = 0; i < lengths.size(); ++i) {
        Ref<Tweener>& member = composite->tweeners.emplace_back();
        // The entry stays in the list as an empty reference, so the digits of later members still
        // match their positions.
        if (lengths[i] == 0) continue;
        member = GameObject::Create("Member", object)->Add<TweenPosition>();
        member->duration = lengths[i];
        member->onFinished = {[this, i] { log += std::to_string(i); }};
      }
    };
    return Instantiate({"Composite", build})->template Get<Composite>();
  }

  std::string log;
};

TEST_F(BehavioursTest, AConcurrentTweenEndsWithItsLongestMemberAtEveryPlay) {
  const auto composite = Play<TweenConcurrent>({0.2, 0.5, 0.3});
  Run(0.6);
  TweenConcurrent::Begin(composite, 1);
  Run(0.6);
  // Each play logs 0 at 0.2 s, 2 at 0.3 s and 1 at 0.5 s, and the composite ends with the longest.
  EXPECT_EQ(log, "021!021!");
}

TEST_F(BehavioursTest, ASequenceTakesTurnsAndStopsWhenDisabled) {
  const auto composite = Play<TweenSequence>({0.5, 0.2, 0.3});
  Run(0.6);
  // Member 0 has ended at 0.5 s and member 1 is 0.1 s into its turn, which is cut off here.
  composite->Enabled(false);
  Run(2);
  EXPECT_EQ(log, "0");
  // Enabling starts again from member 0, not from the one cut off: 0.5 + 0.2 + 0.3 s fits in the
  // 1.1 s run and adds "012!".
  composite->Enabled(true);
  Run(1.1);
  EXPECT_EQ(log, "0012!");
}

TEST_F(BehavioursTest, AnEmptyEntryOrListNeverFinishes) {
  // The sequence stops for good at the empty entry, so neither member 2 nor "!" follows the 0.
  Play<TweenSequence>({0.2, 0, 0.2});
  Play<TweenConcurrent>({});
  Run(2);
  EXPECT_EQ(log, "0");
}

TEST_F(BehavioursTest, ListedLayersMakeNoContacts) {
  struct Listener : Component {
    void OnTriggerEnter(Ref<BoxCollider> other) override { met += other->gameObject()->layer; }
    std::string met;
  };
  const auto place = [](const std::string& layer) {
    const auto collider = GameObject::Create(layer)->Add<BoxCollider>();
    collider->gameObject()->layer = layer;
    collider->size = {10, 10};
    (layer == "A" ? collider->isBody : collider->isTrigger) = true;
    return collider->gameObject();
  };
  auto& manager = Kestrune::LayerCollisionManager::Instance();
  // A missing configuration and a value of the wrong kind must both be survived, leaving the
  // manager able to take the real rule.
  manager.LoadLayerCollisonConfig("no-such-game");
  manager.Apply({{"lcoll", "not an array"}});
  // The pair is listed as B, A while the listener sits on A, so the order of the two names must
  // not matter.
  manager.Apply(
      {{"lcoll", JsonArray{JsonObject{{"layer1", "B"}, {"layer2", "A"}, {"is2d", false}}}}});

  const auto listener = place("A")->Add<Listener>();
  place("B");
  place("C");
  Step(2);
  EXPECT_EQ(listener->met, "C");
}

TEST_F(BehavioursTest, ParticlesBelowTheScriptMoveToTheForeground) {
  const auto script = GameObject::Create("Sparks")->Add<ParticleSortLayerScript>();
  const auto emitter = GameObject::Create("Trail", script)->Add<ParticleEmitter>();
  Step();
  EXPECT_EQ(emitter->gameObject()->layer, "foreground");
  EXPECT_EQ(emitter->depth, 1);
}

TEST_F(BehavioursTest, TheTextFileAidLogsWhatWasWritten) {
  // The aid uses a path relative to the working directory, so this puts its file inside the test's
  // own folder.
  std::filesystem::current_path(folder.Path());
  // Reading before the file exists must not throw.
  HandleTextFile::ReadString();
  test::WriteFile("Assets/Resources/test.txt", "A ");
  // Writing appends: "A " is kept and "Test" with a line end follows it.
  HandleTextFile::WriteString();
  testing::internal::CaptureStderr();
  HandleTextFile::ReadString();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("A Test\n"));
}

}  // namespace
}  // namespace varnock
