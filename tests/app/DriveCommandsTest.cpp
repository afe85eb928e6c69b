/*
 * Checks the text commands that drive the game from outside: each line is executed against a small
 * scene and answered with one JSON object. The fixture loads a room with one button and one title,
 * and the tests tap, wait, dump and take a picture of it through Answer alone. Time and errors are
 * carried over from one command to the next, so the order of the lines within a test matters.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "engine/Bitmap.h"
#include "engine/ui/Builders.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

class DriveCommands : public test::EngineTest {
 protected:
  DriveCommands() {
    // The tests below rely on these places: the button is also tapped by its position, 0 and -200.
    engine->AddScene("Room", [](Ref<GameObject> root) {
      ui::Button(root, "Go", "Go", {0, -200});
      ui::Text(root, "Title", "Welcome", {0, 300}, {400, 60});
    });
    LoadScene("Room");
    Step();
  }

  // An answer that is not valid JSON makes the parser throw, which fails the test.
  Json Answer(std::string_view line) { return Json::parse(Execute(*this, line)); }
};

TEST_F(DriveCommands, AnswerEachLineWithTheSceneTheTimeAndWhatReachedTheErrorSink) {
  OnClick(Find("Go"), [](Ref<GameObject>) { throw std::runtime_error("boom"); });
  // Waiting for 0 seconds serves as a way to read the present time.
  const double began = Answer("wait 0")["time"];
  const Json waited = Answer("wait 0.5");
  EXPECT_EQ(waited["ok"], true);
  EXPECT_EQ(waited["scene"], "Room");
  EXPECT_NEAR(waited["time"].get<double>() - began, 0.5, kFrame);
  EXPECT_THAT(waited["errors"], testing::IsEmpty());

  // The tap itself succeeded, so "ok" is true although the handler threw; the exception is
  // reported under "errors".
  const Json tapped = Answer("tap Go");
  EXPECT_EQ(tapped["ok"], true);
  ASSERT_EQ(tapped["errors"].size(), 1u);
  EXPECT_THAT(tapped["errors"][0].get<std::string>(), HasSubstr("boom"));
  EXPECT_THAT(Answer("tap 0 -200")["errors"].dump(), HasSubstr("boom"));
  // Errors are handed over once: the answer to the next command starts with an empty list.
  EXPECT_THAT(Answer("wait 0")["errors"], testing::IsEmpty());
}

TEST_F(DriveCommands, AFailedCommandSaysWhyAndChangesNothing) {
  const struct {
    const char* line;
    const char* why;
  } cases[] = {{"fly away", "unknown command: fly"},   {"wait -1", "usage: wait SECONDS"},
               {"wait soon", "usage: wait SECONDS"},   {"drag Go", "usage: drag NAME DX DY"},
               {"focus maybe", "usage: focus on|off"}, {"tap Nowhere", "Nowhere"},
               {"tap 0 -900", "off the screen"}};
  // The time taken here must hold for all the cases, so a refused command may not let even one
  // frame pass.
  const Json before = Answer("wait 0")["time"];
  for (const auto& c : cases) {
    const Json answer = Answer(c.line);
    EXPECT_EQ(answer["ok"], false) << c.line;
    EXPECT_THAT(answer["why"].get<std::string>(), HasSubstr(c.why)) << c.line;
    EXPECT_EQ(answer["time"], before) << c.line;
  }
}

TEST_F(DriveCommands, DumpListsWhatIsShownAndShotSavesTheFrame) {
  const Json widgets = Answer("dump")["widgets"];
  const auto entry = [&](const std::string& path) {
    for (const Json& widget : widgets) {
      if (widget["path"] == path) return widget;
    }
    // Null stands for a path that is not shown, which the assertion on the button checks before
    // its fields are read.
    return Json();
  };
  const Json button = entry("Room/Go");
  ASSERT_FALSE(button.is_null()) << widgets.dump();
  EXPECT_EQ(button["tappable"], true);
  EXPECT_EQ(button["x"], 0);
  EXPECT_EQ(button["y"], -200);
  EXPECT_EQ(entry("Room/Go/Label")["text"], "Go");
  EXPECT_EQ(entry("Room/Title")["text"], "Welcome");
  EXPECT_EQ(entry("Room/Title")["tappable"], false);

  const std::filesystem::path file = folder.Path() / "frame.png";
  EXPECT_EQ(Answer("shot " + file.string())["ok"], true);
  // The file is read back and decoded, so an empty or broken picture fails even if the command
  // reported success.
  const auto frame = Bitmap::Decode(platform::ReadFile(file).value());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width, 720);
  EXPECT_EQ(frame->height, 1280);
  // No file can be created under /proc, so saving fails, and this has to come back as an answer
  // and not as an exception.
  EXPECT_EQ(Answer("shot /proc/none/frame.png")["ok"], false);
}

}  // namespace
}  // namespace varnock
