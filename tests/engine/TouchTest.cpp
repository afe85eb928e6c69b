/*
 * Drives the engine's input from outside, with taps, drags, keys and raw Input events, and checks
 * which object answers and what it shows or logs. The tests lean on the helpers of
 * test::EngineTest and let the engine Step or Run where a result needs a pass to appear. Clicks on
 * objects made by Target are gathered as names in the fixture's clicks list, so a test can tell
 * who was clicked, how often and in what order.
 */
#include <gmock/gmock.h>

#include <variant>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/ui/Builders.h"
#include "engine/ui/SystemDialogs.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

using testing::ElementsAre;

class Touch : public test::EngineTest {
 protected:
  // Gives the area a collider for HitTest to find and a click handler that appends the object's
  // name to clicks. The handler captures this, so the object must not be clicked once the fixture
  // is gone.
  Ref<GameObject> Target(Ref<GameObject> parent, std::string name, Vec2 at, Vec2 size,
                         int depth = 0) {
    const Ref<Widget> area = ui::Area(parent, std::move(name), at, size);
    area->depth = depth;
    area->gameObject()->Add<BoxCollider>();
    OnClick(area, [this](Ref<GameObject> go) { clicks.push_back(go->name); });
    return area;
  }

  // Turns a miss into an empty string, so that hits and misses are compared in the same way.
  static std::string Hit(Vec2 point) {
    const Ref<GameObject> object = Stage().HitTest(point);
    return object ? object->name : "";
  }

  std::vector<std::string> clicks;
};

TEST_F(Touch, GoesToTheTopmostEnabledColliderWithRotationCounted) {
  // The bar is 300 by 40 turned by 45 degrees. The point (80, 80) lies about 113 along it, inside
  // its half length of 150, while (80, -80) lies 113 across it, far past its half width of 20. At
  // (140, 0) an unturned bar would be hit; the turned one is 99 off its axis, so the square below
  // gets the touch.
  const Ref<GameObject> bar = Target({}, "bar", {}, {300, 40}, 999);
  bar->angle = 45;
  Target({}, "square", {}, {300, 300}, 5);
  EXPECT_EQ(Hit({80, 80}), "bar");
  EXPECT_EQ(Hit({80, -80}), "square");
  EXPECT_EQ(Hit({140, 0}), "square");
  EXPECT_EQ(Hit({160, 0}), "");

  // The dimmer of an open popup covers even the bar with its depth of 999, and the driver refuses
  // to tap what is covered.
  const ui::PopupParts popup = ui::Popup({}, "Popup", {.size = {100, 100}});
  popup.root->SetActive(true);
  EXPECT_EQ(Hit({80, 80}), "Dimmer");
  EXPECT_THROW(Tap("bar"), DriverError);

  popup.root->SetActive(false);
  // With its collider off the bar still has the greater depth, but the touch falls through to the
  // square.
  bar->Get<BoxCollider>()->Enabled(false);
  EXPECT_EQ(Hit({80, 80}), "square");
}

TEST_F(Touch, ADragIsNeverAlsoAClickButAQuickTapIsNeverMissed) {
  Target({}, "button", {}, {300, 300});
  // The pointer strays 40 units and comes back before the release, so comparing only the ends of
  // the move would wrongly count a click. The later drag by (3, 3) is small enough to remain one.
  Press({});
  MoveTo({40, 0});
  MoveTo({});
  Release();
  Drag("button", {3, 3});
  EXPECT_EQ(clicks.size(), 1u);

  // Both taps are posted before the engine takes a step, so four events wait at once. Input that
  // looked only at the latest pointer state would lose them; here they bring the count from 1 to
  // 3.
  for (int i = 0; i < 2; ++i) {
    Input::Post({.kind = InputEvent::Kind::PointerDown});
    Input::Post({.kind = InputEvent::Kind::PointerUp});
  }
  Step(4);
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(Touch, AButtonSinksWhileHeldAndTellsItsPressClickAndSound) {
  const std::vector<std::string>& sounds = RecordSounds();
  const Ref<GameObject> button = ui::Button({}, "Go", "Go", {});
  const Ref<ClickSound> sound = button->Add<ClickSound>();
  sound->clip = {"ButtonTap"};
  std::vector<std::string> presses;
  OnPress(button, [&](Ref<GameObject>, bool down) { presses.push_back(down ? "down" : "up"); });
  OnClick(button, [this](Ref<GameObject> go) { clicks.push_back(go->name); });
  // As drawn: the button's own picture comes first.
  const auto drawnScale = [] { return Stage().Draw().at(0).pose.scale.x; };
  const float scale = drawnScale();

  Press({});
  EXPECT_LT(drawnScale(), scale);
  EXPECT_THAT(sounds, testing::IsEmpty());
  Release();
  EXPECT_EQ(drawnScale(), scale);
  EXPECT_THAT(presses, ElementsAre("down", "up"));
  EXPECT_THAT(clicks, ElementsAre("Go"));
  EXPECT_THAT(sounds, ElementsAre("ButtonTap"));

  // Now the sound belongs to the press: dragging off the button gives no second click, yet the
  // sound plays again.
  sound->trigger = ClickSound::Trigger::Press;
  Drag("Go", {0, 100});
  EXPECT_THAT(clicks, ElementsAre("Go"));
  EXPECT_THAT(sounds, ElementsAre("ButtonTap", "ButtonTap"));
}

TEST_F(Touch, AListScrollsByDragAndWheelAndClipsItsRows) {
  const Ref<ScrollView> list = ui::ScrollList({}, "List", {}, {300, 200});
  const Ref<GridLayout> rows = ui::Grid(list->content, "Rows", {}, {300, 100}, 1);
  // Four rows of 100 in a view of 200 leave c and d below the edge, where a tap must not reach
  // them.
  for (const char* name : {"a", "b", "c", "d"}) Target(rows, name, {}, {300, 100});
  Step();
  EXPECT_FALSE(CanTap("c"));

  // The list needs time to come to rest before c is tapped. The drag starts on row b, and b's
  // absence from clicks at the end shows that scrolling did not click it.
  Drag("b", {0, 100});
  Run(2);
  Tap("c");
  Input::Post({.kind = InputEvent::Kind::Wheel, .wheel = -50});
  Step();
  EXPECT_EQ(list->Offset(), list->MaxOffset());
  Tap("d");
  EXPECT_THAT(clicks, ElementsAre("c", "d"));
}

TEST_F(Touch, AnInputEditsWholeCharactersWithinItsLimits) {
  const Ref<TextInput> input = ui::Input({}, "Name", "Your name", {}, {300, 70});
  input->characterLimit = 4;
  Tap("Name");
  // The newline is dropped and c is refused by the limit of 4, which counts characters and not
  // bytes: the emoji takes four bytes but one place.
  Type("é\n😀abc");
  EXPECT_EQ(input->Value(), "é😀ab");
  // Two steps left put the caret between the emoji and a. Backspace then removes the whole emoji
  // and Delete removes a, leaving éb.
  for (Key key : {Key::Left, Key::Left, Key::Backspace, Key::Delete}) PressKey(key);
  EXPECT_EQ(TextOf("Name"), "éb");

  input->digitsOnly = true;
  // Neither the letters already there nor the typed x remain, only the digits.
  Type("1x2");
  EXPECT_EQ(input->Value(), "12");
  // The point lies outside the field, so the tap takes the typing away from it and the driver has
  // nowhere to type.
  TapAt({0, 400});
  EXPECT_THROW(Type("3"), DriverError);
}

// As in a field that offers a value: the first character typed replaces it, Enter keeps it.
TEST_F(Touch, AValueMarkedWholeGivesWayToTheFirstCharacterAndACaretKeyOrATouchUnmarksIt) {
  const Ref<TextInput> input = ui::Input({}, "Name", "Your name", {}, {300, 70});
  int submits = 0;
  input->onSubmit = [&submits] { ++submits; };
  using Press = std::variant<Key, const char*>;
  // The last member tells whether the value is still marked after the presses. A caret key only
  // unmarks: Left and Home go to the start, Right and End to the end, so Left then X gives
  // XComet42.
  const struct {
    std::vector<Press> presses;
    const char* value;
    bool marked;
  } cases[] = {
      {{"Asha"}, "Asha", false},
      {{"Zoë"}, "Zoë", false},
      {{Key::Enter}, "Comet42", true},
      {{Key::Back}, "Comet42", true},
      {{"\n"}, "Comet42", true},
      {{Key::Backspace}, "", false},
      {{Key::Delete, "Al"}, "Al", false},
      {{Key::Left, "X"}, "XComet42", false},
      {{Key::Home, "X"}, "XComet42", false},
      {{Key::Right, "X"}, "Comet42X", false},
      {{Key::End, Key::Backspace}, "Comet4", false},
  };
  for (const auto& [presses, value, marked] : cases) {
    input->Value("Comet42");
    TextInput::SelectWhole(input);
    // The mark and the caret follow the selection on the next pass, and they are not shown
    // together.
    Step();
    ASSERT_TRUE(input->mark->Enabled());
    EXPECT_FALSE(input->caret->Enabled());
    // The field is centred on the origin, so the text is taken to reach half its printed width to
    // either side, and the mark must stick out past both ends.
    const Rect mark = input->mark->WorldBounds();
    const float printed = input->label->PrintedSize().x;
    EXPECT_LT(mark.min.x, -printed / 2);
    EXPECT_GT(mark.max.x, printed / 2);

    for (const Press& press : presses) {
      if (const Key* key = std::get_if<Key>(&press)) {
        PressKey(*key);
      } else {
        // In Asha the A replaces Comet42 and the rest is appended. If the mark outlived the first
        // character, each one would replace the last and only the final a would be left.
        TypeKeyByKey(std::get<const char*>(press));
      }
    }
    EXPECT_EQ(input->Value(), value) << value;
    EXPECT_EQ(input->mark->Enabled(), marked) << value;
  }
  // Of all the cases, among them an Enter key and a typed newline, just one submits.
  EXPECT_EQ(submits, 1);

  input->Value("Comet42");
  TextInput::SelectWhole(input);
  Tap("Name");
  TypeKeyByKey("X");
  EXPECT_EQ(input->Value(), "Comet42X");
  TextInput::SelectWhole(input);
  TapAt({0, 400});
  Step();
  EXPECT_FALSE(input->mark->Enabled());
}

// Writes contacts as a string: a bracket opens on enter, a dot stands for each pass of touching,
// and a bracket closes on exit.
class ContactLog : public Component {
 public:
  std::string log;

 private:
  void OnTriggerEnter(Ref<BoxCollider>) override { log += '('; }
  void OnTriggerStay(Ref<BoxCollider>) override { log += '.'; }
  void OnTriggerExit(Ref<BoxCollider>) override { log += ')'; }
};

TEST_F(Touch, AContactEndsOnThePassAfterEitherColliderGoes) {
  const Ref<GameObject> card = Target({}, "card", {}, {100, 100});
  // The boxes are 100 wide and 90 apart, so they overlap by 10.
  const Ref<GameObject> slot = Target({}, "slot", {90, 0}, {100, 100});
  card->Get<BoxCollider>()->isBody = true;
  slot->Get<BoxCollider>()->isTrigger = true;
  const Ref<ContactLog> contacts = card->Add<ContactLog>();
  Step(2);
  slot->SetActive(false);
  // Switching the slot off reports nothing by itself; the exit comes with the next pass. Two
  // passes gave one enter and two stays, so the first pass reports both.
  EXPECT_EQ(contacts->log, "(..");
  Step(2);
  slot->SetActive(true);
  Step();
  card->Get<BoxCollider>()->Enabled(false);
  Step(2);
  // Each closing bracket appears once although two passes followed, so an ended contact is not
  // reported again.
  EXPECT_EQ(contacts->log, "(..)(.)");
}

TEST_F(Touch, AlphaMultipliesDownAndAnchorsFollowATallerScreen) {
  const Ref<GameObject> corner = ui::Pinned({}, "Corner", Side::TopLeft, {50, -50});
  corner->Alpha(0.5);
  ui::Picture(corner, "Icon", "IconMenu")->color.a = 0.5;
  Screen::Resize({360, 800});
  Step();
  const DrawList frame = Stage().Draw();
  ASSERT_EQ(frame.size(), 1u);
  // The width stays 720 units, so at 360 pixels a pixel is two units and the 800 pixels are 1600
  // units high. The top left corner is (-360, 800), and the offset (50, -50) leads to (-310, 750).
  // The alpha is 0.5 times 0.5.
  EXPECT_EQ(frame[0].pose.position, Vec2(-310, 750));
  EXPECT_EQ(frame[0].color.a, 0.25);
}

TEST_F(Touch, TheBackKeyAnswersTheTopSystemDialogAndReachesNothingUnderIt) {
  // Stands for a game scene that listens to the back key itself, and counts each pass in which the
  // key reached it.
  struct Scene : Component {
    void Update() override { presses += Input::BackKeyWentDown(); }
    int presses = 0;
  };
  const Ref<Scene> scene = GameObject::Create("Scene")->Add<Scene>();
  const auto note = [this](const std::string& button) { clicks.push_back(button); };
  ui::SystemDialogs dialogs;
  dialogs.ShowProgress("", "Wait");
  dialogs.ShowAlert({"", "First", {"Ok"}, note});
  dialogs.ShowAlert({"", "Second", {"Yes", "No"}, note});
  // The first press answers Second with its last button, No, the next answers First with Ok. The
  // third meets the progress dialog, which has no button: it stays up and still swallows the key.
  for (int press = 0; press < 3; ++press) Back();
  EXPECT_THAT(clicks, ElementsAre("No", "Ok"));
  EXPECT_TRUE(Shows("SystemProgress"));
  EXPECT_EQ(scene->presses, 0);

  dialogs.HideProgress();
  Step();
  Back();
  EXPECT_EQ(scene->presses, 1);
}

}  // namespace
}  // namespace varnock
