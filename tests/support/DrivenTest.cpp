/*
 * Adds to Driver what tests need to read widgets, type, wait and listen. While frames run,
 * AfterFrame gathers the names of sprites that the atlas lacks, and the recording speakers gather
 * clip names. TearDown turns missing pictures and errors not yet taken into failures.
 */
#include "support/DrivenTest.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/Atlas.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/widgets/Widget.h"

namespace varnock::test {
namespace {

// Looking through the whole stage is left to every 15th frame, so a sprite shown only between two
// checks goes unnoticed.
constexpr int kFramesBetweenPictureChecks = 15;

class RecordingSpeakers : public Speakers {
 public:
  explicit RecordingSpeakers(std::vector<std::string>& clips) : clips_(clips) {}

  void Play(int, const std::string& clip, float, bool) override { clips_.push_back(clip); }
  void Stop(int) override {}
  void SetVolume(int, float) override {}

 private:
  // Belongs to the test, and must outlive the speakers.
  std::vector<std::string>& clips_;
};

template <class Kind>
Ref<Kind> FindWidget(std::string_view name) {
  const Ref<GameObject> object = Driver::Find(name);
  if (!object) throw DriverError("nothing named " + std::string(name) + " is shown");
  return object->GetInChildren<Kind>();
}

}  // namespace

std::string DrivenTest::TextOf(std::string_view label) { return FindWidget<Label>(label)->text; }

std::string DrivenTest::SpriteOf(std::string_view sprite) {
  return FindWidget<Sprite>(sprite)->spriteName;
}

void DrivenTest::TypeKeyByKey(std::string_view text) {
  while (!text.empty()) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. For "é", C3 A9, the
    // search starts at A9, finds that it belongs to C3, and gives a length of 2, so no character
    // is split between events.
    const size_t length = std::find_if(text.begin() + 1, text.end(),
                                       [](char byte) { return (byte & 0xC0) != 0x80; }) -
                          text.begin();
    Input::Post({.kind = InputEvent::Kind::Text, .text = std::string(text.substr(0, length))});
    Step();
    text.remove_prefix(length);
  }
}

void DrivenTest::TapWhenReady(std::string_view name, Seconds patience) {
  const Seconds end = Time::Now() + patience;
  while (!CanTap(name) && Time::Now() < end && !Finished()) Step(3);
  // Also reached when patience has run out or the run has finished, so the object may still be out
  // of reach here.
  Tap(name);
}

void DrivenTest::UntilScene(std::string_view scene, Seconds patience) {
  Until([scene] { return CurrentScene() == scene; }, patience);
}

void DrivenTest::ExpectError(std::string_view text) {
  using namespace testing;
  // Each holds for an empty list as well, so the list must also be required to have something in
  // it.
  EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(std::string(text)))));
}

const std::vector<std::string>& DrivenTest::RecordSounds() {
  AudioSource::UseSpeakers(std::make_unique<RecordingSpeakers>(sounds_));
  return sounds_;
}

void DrivenTest::AfterFrame() {
  if (allowMissingPictures_ || Time::Frame() % kFramesBetweenPictureChecks != 0) return;
  const Stage stage;
  for (const Stage::Entry& entry : stage.Entries()) {
    const auto* sprite = dynamic_cast<const Sprite*>(entry.widget);
    if (sprite && !sprite->spriteName.empty() && !Atlas::Has(sprite->spriteName)) {
      missingPictures_.insert(sprite->spriteName);
    }
  }
}

void DrivenTest::TearDown() {
  // Taking errors removes them, so those that ExpectError has dealt with do not count again.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors reached the sink";
  EXPECT_THAT(missingPictures_, testing::IsEmpty()) << "sprites have no picture";
}

}  // namespace varnock::test
