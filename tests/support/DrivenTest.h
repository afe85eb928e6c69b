#pragma once

#include <gtest/gtest.h>
#include <set>

#include "drive/Driver.h"
#include "platform/Clock.h"
#include "support/TempFolder.h"

namespace varnock::test {

// What EngineTest and GameTest share: the driver's commands, a virtual clock and a folder. The test
// fails on any error in the sink that it has not taken, and on any sprite shown without a picture.
class DrivenTest : public testing::Test, public Driver {
 protected:
  using Driver::Run;

  // Of the first shown object of that name. They throw when there is none.
  static std::string TextOf(std::string_view label);
  static std::string SpriteOf(std::string_view sprite);
  static bool Shows(std::string_view name) { return static_cast<bool>(Find(name)); }
  // As a keyboard types: a text event a character, each in a frame of its own, through the input
  // queue. Unlike Type, it does not empty the selected input first.
  void TypeKeyByKey(std::string_view text);
  // Waits until a finger can reach the object, then taps it.
  void TapWhenReady(std::string_view name, Seconds patience = kPatience);
  void UntilScene(std::string_view scene, Seconds patience = kPatience);

  // Takes the errors so far, and expects at least one, each containing `text`.
  void ExpectError(std::string_view text);
  // Lets the test show sprites that have no picture.
  void AllowMissingPictures() { allowMissingPictures_ = true; }

  // Listens from now on; the list gets the name of each clip as it starts.
  const std::vector<std::string>& RecordSounds();

  void TearDown() override;

  TempFolder folder;
  std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();

 private:
  void AfterFrame() override;

  std::vector<std::string> sounds_;
  std::set<std::string> missingPictures_;
  bool allowMissingPictures_ = false;
};

}  // namespace varnock::test
