/*
 * Pins down the order in which the engine runs components, routines, delayed calls, tweens and
 * scene loads. A Probe component writes its object's name and an event into one shared list, and
 * the tests compare that list after a chosen number of frames. Since the order itself is what is
 * checked, a change in the engine that moves a callback by one frame shows up here. The later
 * tests cover holding a part of the scene, errors in handlers and replaced tweens.
 */
#include <gmock/gmock.h>

#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Builders.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Global because probes still write to it while they are being destroyed, which can be after their
// test has ended.
std::vector<std::string> events;

// Returns the events and leaves the list empty, so the next check sees only what came later.
std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

// Notes each lifecycle callback under its object's name. An object with an empty name gives the
// bare event, which keeps the expected lists short.
class Probe : public Component {
 public:
  Ref<GameObject> partner;
  std::function<void()> onUpdate;
  RoutineHandle own;

  // Runs up to the first co_await as soon as it is started, then one part per frame. The callback
  // is taken by value because the routine outlives the call that created it.
  Routine Steps(std::function<void()> between) {
    Note("first");
    co_await NextFrame();
    between();
    Note("second");
    co_await NextFrame();
    Note("third");
  }

  // Notes "after" only if the inner routine came to its normal end, so a stop or an error shows by
  // its absence.
  Routine Nested(std::function<void()> between) {
    Routine steps = Steps(between);
    co_await steps;
    Note("after");
  }

  Routine Waits(int count, Seconds each) {
    for (int i = 0; i < count; ++i) co_await Wait(each);
  }

  Routine NoteAfter(Seconds wait, std::string event) {
    co_await Wait(wait);
    Note(event);
  }

  void Note(const std::string& event) { events.push_back(gameObject()->name + event); }

 private:
  // The plus sign tells whether the partner was already set when Awake ran.
  void Awake() override { Note(partner ? "Awake+" : "Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
};

class Lifecycle : public test::EngineTest {
 protected:
  // What the objects of an earlier test noted as they ended is not this test's.
  Lifecycle() { events.clear(); }

  Ref<Probe> StartedProbe() {
    const Ref<Probe> probe = ui::Node({}, "")->Add<Probe>();
    // One frame brings the probe through Awake, OnEnable and Start, and clearing the list keeps
    // those out of the test's expectations.
    Step();
    events.clear();
    return probe;
  }
};

TEST_F(Lifecycle, ASceneIsWholeBeforeAwakeAndACallerComesBetweenOnEnableAndStart) {
  Ref<Probe> popup;
  engine->AddScene("Scene", [&](Ref<GameObject> root) {
    const Ref<Probe> screen = ui::Node(root, "screen")->Add<Probe>();
    popup = ui::Hidden(ui::Node(root, "popup"))->Add<Probe>();
    // Set after the probe was added, so "Awake+" proves that Awake waits until the whole scene is
    // built. The hidden popup notes nothing yet.
    screen->partner = popup;
  });
  LoadScene("Scene");
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("screenAwake+", "screenEnable", "screenStart"));

  popup->SetActive(true);
  // Showing the popup runs Awake and OnEnable at once, but Start waits for the next frame. The
  // caller can thus still set the popup up before Start runs.
  popup->Note("Called");
  popup->onUpdate = [&] { popup->Note("Update"); };
  Step();
  EXPECT_THAT(TakeEvents(),
              ElementsAre("popupAwake", "popupEnable", "popupCalled", "popupStart", "popupUpdate"));

  popup->SetActive(false);
  Step();
  popup->SetActive(true);
  Step();
  // A second showing repeats OnEnable, but neither Awake nor Start.
  EXPECT_THAT(TakeEvents(), ElementsAre("popupDisable", "popupEnable", "popupUpdate"));
}

TEST_F(Lifecycle, ARoutineThatStopsOrHidesItselfRunsOnToItsNextWait) {
  const Ref<Probe> probe = StartedProbe();
  // Stopping from inside does not cut the running part short: "second" is still noted, and "third"
  // never comes.
  probe->own = probe->StartRoutine(probe->Steps([&] { probe->own.Stop(); }));
  EXPECT_THAT(events, ElementsAre("first"));
  Step(5);
  EXPECT_THAT(TakeEvents(), ElementsAre("first", "second"));

  // Hiding ends the inner and the outer routine for good, and showing the object again does not
  // bring them back. So "second" appears, but neither "third" nor "after".
  probe->own = probe->StartRoutine(probe->Nested([&] {
    probe->SetActive(false);
    probe->SetActive(true);
  }));
  Step(5);
  EXPECT_THAT(TakeEvents(), ElementsAre("first", "Disable", "Enable", "second"));
  EXPECT_FALSE(probe->own.Running());
}

TEST_F(Lifecycle, AnAwaitedRoutineHandsBackItsEndOrItsError) {
  const Ref<Probe> probe = StartedProbe();
  probe->StartRoutine(probe->Nested([] {}));
  // The inner routine needs two frames, and "after" follows in the same frame as "third", so
  // awaiting costs no extra frame.
  Step(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("first", "second", "third", "after"));

  // The error is thrown before "second" is noted and passes through the await, so the outer
  // routine ends without its "after".
  probe->StartRoutine(probe->Nested([] { throw std::runtime_error("boom"); }));
  Step(5);
  EXPECT_THAT(TakeEvents(), ElementsAre("first"));
  ExpectError("boom");
}

TEST_F(Lifecycle, DestroyingEndsRoutinesTweensAndDelayedCallsAtTheEndOfTheFrame) {
  const Ref<Probe> host = StartedProbe();
  // Taken before the second probe exists; the same count at the end shows that nothing belonging
  // to it stayed alive.
  const size_t before = Tracked::LiveCount();
  const Ref<Probe> probe = StartedProbe();
  const auto callback = Bind(probe, &Probe::Note);
  probe->StartRoutine(probe->Steps([] {}));
  // Started by the host but running on the probe. It too notes no third step once the probe is
  // gone.
  host->StartRoutine(probe->Steps([] {}));
  probe->Invoke("Late", 0.1, [] { events.emplace_back("late"); });
  Tween::Position(probe, {100, 0}, 1);

  Destroy(probe);
  // A second call must not lead to a second "Destroy". The object stays usable until the end of
  // the frame, so both routines still reach "second".
  Destroy(probe);
  EXPECT_TRUE(probe);
  Run(1);
  // A bound callback does nothing once its target is gone.
  callback("callback");
  EXPECT_THAT(events, ElementsAre("first", "first", "second", "second", "Disable", "Destroy"));
  EXPECT_EQ(Tracked::LiveCount(), before);

  StartedProbe();  // takes over the slots
  EXPECT_FALSE(probe);
  // An old reference must not reach the new probe: it tests false, using it throws, and destroying
  // through it has no effect.
  EXPECT_THROW(probe->Note("used"), std::logic_error);
  Destroy(probe);
}

TEST_F(Lifecycle, DelayedCallsSurviveHidingAndAreCancelledByName) {
  const Ref<Probe> probe = StartedProbe();
  probe->SetActive(false);
  events.clear();
  probe->Invoke("Kept", 0.5, [&] { probe->Note("kept"); });
  probe->Invoke("Dropped", 0.5, [&] { probe->Note("dropped"); });
  probe->InvokeRepeating("Tick", 0.2, 0.4, [&] { probe->Note("tick"); });
  probe->CancelInvoke("Dropped");
  // Ticks fall at 0.2 and 0.6, with the kept call at 0.5 between them; the next tick, at 1.0, is
  // still to come.
  Run(0.9);
  EXPECT_THAT(events, ElementsAre("tick", "kept", "tick"));
  EXPECT_TRUE(probe->IsInvoking("Tick"));
  EXPECT_FALSE(probe->IsInvoking("Kept"));
}

TEST_F(Lifecycle, ChainedWaitsDoNotDrift) {
  const Ref<Probe> probe = StartedProbe();
  for (const Seconds each : {0.1, 0.065, 0.02}) {
    const Seconds began = Time::Now();
    const RoutineHandle waits = probe->StartRoutine(probe->Waits(100, each));
    Until([&] { return !waits.Running(); });
    // A hundred waits may be off by one frame in total. If each wait began at the frame that
    // noticed the last one, the small delays would add up well beyond that.
    EXPECT_NEAR(Time::Now() - began, 100 * each, kFrame) << each;
  }
}

TEST_F(Lifecycle, AHeldObjectStandsStillBelowItAndGoesOnFromWhereItWas) {
  const Ref<GameObject> held = ui::Node({}, "Held"), free = ui::Node({}, "Free");
  const Ref<Probe> inside = ui::Node(held, "In")->Add<Probe>();
  const Ref<Probe> beside = free->Add<Probe>();
  const Ref<GameObject> doomed = ui::Node(held, "Doomed");
  Step();
  TakeEvents();
  // Starts one of each kind of timed work, so that held and free objects can be compared on all of
  // them.
  const auto begin = [](Ref<Probe> probe) {
    probe->StartRoutine(probe->NoteAfter(1, "waited"));
    probe->StartRoutine(probe->NoteAfter(0, "nextframe"));
    probe->Invoke("Called", 1, [probe] { probe->Note("called"); });
    probe->InvokeRepeating("Tick", 0.5, 0.5, [probe] { probe->Note("tick"); });
    Tween::Position(probe, {100, 0}, 1);
  };
  begin(inside);
  Destroy(doomed, 1);
  Run(0.25);
  EXPECT_THAT(TakeEvents(), ElementsAre("Innextframe"));
  // Begins a quarter of a second after the held one and is never held, so it finishes normally
  // during the long run.
  begin(beside);
  held->SetHeld(true);
  EXPECT_TRUE(inside->gameObject()->IsHeld());
  EXPECT_FALSE(free->IsHeld());

  const float x = inside->gameObject()->position.x;
  Run(30);
  EXPECT_THAT(TakeEvents(),
              AllOf(Contains("Freewaited"), Contains("Freecalled"), Each(StartsWith("Free"))));
  EXPECT_EQ(free->position.x, 100);
  EXPECT_EQ(inside->gameObject()->position.x, x);
  // Its destruction was due after one second, but the delay is held as well.
  EXPECT_TRUE(doomed);
  // Nothing that is held wakes the frame loop.
  beside->CancelInvoke();
  EXPECT_FALSE(Scheduler::NextDue());

  // A quarter of a second had gone, and the rest comes after the hold, the tween keeping step.
  held->SetHeld(false);
  const Seconds released = Time::Now();
  Until([] { return !events.empty(); });
  // The tick was due at 0.5 and 0.25 had passed, so it comes 0.25 after the release. The tween is
  // then at half of its second, x = 50.
  EXPECT_THAT(TakeEvents(), ElementsAre("Intick"));
  EXPECT_NEAR(Time::Now() - released, 0.25, kFrame);
  EXPECT_NEAR(inside->gameObject()->position.x, 50, 0.01);
  Run(0.5);
  EXPECT_THAT(TakeEvents(), UnorderedElementsAre("Inwaited", "Incalled", "Intick"));
  EXPECT_FALSE(doomed);
  EXPECT_EQ(inside->gameObject()->position.x, 100);
}

TEST_F(Lifecycle, ALoadFromAHandlerLetsItRunOnAndTheLastLoadWins) {
  Ref<GameObject> button, kept;
  engine->AddScene("First", [&](Ref<GameObject> root) {
    button = ui::Button(root, "Go", "Go", {});
    kept = ui::Node(root, "Kept");
  });
  // Must never be built: the later load replaces this one before either takes effect.
  engine->AddScene("Second", [](Ref<GameObject>) { FAIL(); });
  engine->AddScene("Third", [](Ref<GameObject>) {});
  LoadScene("First");
  Step();
  KeepAcrossScenes(kept);
  OnClick(button, [](Ref<GameObject> go) {
    LoadScene("Second");
    LoadScene("Third");
    // The old scene is still current here and the clicked object still alive, because the load
    // waits until the handler has returned.
    events.push_back(CurrentScene() + go->name);
  });
  Tap("Go");
  EXPECT_THAT(events, ElementsAre("FirstGo"));
  EXPECT_EQ(CurrentScene(), "Third");
  EXPECT_FALSE(button);
  EXPECT_TRUE(kept);

  // An unknown name is reported as an error and leaves the present scene in place.
  LoadScene("Nowhere");
  Step();
  ExpectError("Nowhere");
  EXPECT_EQ(CurrentScene(), "Third");
}

TEST_F(Lifecycle, AnExceptionEndsOnlyTheHandlerItCameFrom) {
  const Ref<Probe> failing = StartedProbe(), other = StartedProbe();
  const Ref<GameObject> button = ui::Button({}, "Go", "Go", {});
  OnClick(button, [](Ref<GameObject>) { throw std::runtime_error("boom"); });
  // Comes after the throwing handler and still has to run.
  button->Get<PushButton>()->onClick.emplace_back([] { events.emplace_back("action"); });
  failing->onUpdate = [] { throw std::runtime_error("boom"); };
  other->onUpdate = [] { events.emplace_back("update"); };
  Tap("Go");
  EXPECT_THAT(events, ElementsAre("update", "action", "update"));
  // One error from the click and one from each of the two frames in which the failing probe was
  // updated.
  EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(Lifecycle, ANewTweenReplacesTheRunningOneAndKeepsItsCurve) {
  const Ref<GameObject> object = ui::Node({}, "Object");
  Tween::Position(object, {100, 0}, 1, Ease::Out)->onFinished.emplace_back([] {
    events.emplace_back("end");
  });
  Run(1 / 3.0);
  // The curve is ahead of a steady one: sin(90° / 3) = 0.5 puts x at 50 after a third of the time,
  // where a steady one would be at 33.
  EXPECT_NEAR(object->position.x, 50, 0.01);

  // Goes on from the present place and keeps both the curve, so y is 50 after a third, and the
  // callback, which runs once, at the new end.
  Tween::Position(object, {50, 100}, 1);
  Run(1 / 3.0);
  EXPECT_NEAR(object->position.y, 50, 0.01);
  EXPECT_THAT(events, IsEmpty());
  Run(2 / 3.0);
  EXPECT_EQ(object->position, Vec2(50, 100));
  EXPECT_THAT(events, ElementsAre("end"));

  Tween::Position(object, {}, 1);
  // A duration of 0 sets the place at once and also ends the running tween, which would otherwise
  // pull the object back to the origin.
  Tween::Position(object, {7, 7}, 0);
  EXPECT_EQ(object->position, Vec2(7, 7));
  Run(1);
  EXPECT_EQ(object->position, Vec2(7, 7));
}

}  // namespace
}  // namespace varnock
