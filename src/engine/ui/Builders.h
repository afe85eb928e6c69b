#pragma once

#include "engine/Collider.h"
#include "engine/ui/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widget.h"

// The pieces that scenes are built from. Each makes a named child of `parent` at the local position
// `at`. A new widget takes the depth of the nearest one above it, so what is built later is on top.
namespace varnock::ui {

using Parent = Ref<GameObject>;

Ref<GameObject> Node(Parent parent, std::string name, Vec2 at = {});
// Held `offset` from a Side of the screen.
Ref<GameObject> Pinned(Parent parent, std::string name, Vec2 side, Vec2 offset = {});
// A panel: all in it is drawn above the panels of lower depth.
Ref<GameObject> Layer(Parent parent, std::string name, int depth);
// An invisible rectangle.
Ref<Widget> Area(Parent parent, std::string name, Vec2 at, Vec2 size);

// Without a size, the picture's natural one.
Ref<Sprite> Picture(Parent parent, std::string name, std::string sprite, Vec2 at = {},
                    std::optional<Vec2> size = {});
// The same on an existing object, such as a template's.
Ref<Sprite> AddPicture(Ref<GameObject> object, std::string sprite, std::optional<Vec2> size = {});

struct TextLook {
  float size = theme::kBodyText;
  Color color = theme::kIvory;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Center;
  TextPlace place = TextPlace::Middle;
  int maxLines = 0;
  bool shadow = false;
};
// `at` is the middle of the box, whatever the alignment.
Ref<Label> Text(Parent parent, std::string name, std::string text, Vec2 at, Vec2 box,
                const TextLook& look = {});

enum class ButtonLook { Gold, Green, Blue, Red, Navy };
// Its caption is the child "Label".
Ref<GameObject> Button(Parent parent, std::string name, std::string caption, Vec2 at,
                       ButtonLook look = ButtonLook::Gold, Vec2 size = theme::kButtonSize);
// A round button with the child "Icon".
Ref<GameObject> IconButton(Parent parent, std::string name, std::string icon, Vec2 at,
                           float diameter = 76, std::string disc = "RoundButton");
// Makes any object take touches and sink under them. Without a size: over its widget, but never
// smaller than a touch target.
Ref<GameObject> MakeButton(Ref<GameObject> object, std::optional<Vec2> size = {});

// A picture over the whole screen, below everything, and the wooden rim around it.
Ref<Sprite> Backdrop(Parent parent, std::string picture = "Backdrop", bool withRim = true);
// Covers the screen and takes every touch. With a clear colour it only blocks.
Ref<Widget> Dimmer(Parent parent, Color color = theme::kDim);

struct PopupLook {
  std::string title = {};  // without one there is no ribbon
  Vec2 size{600, 480};
  Vec2 at = {};
  std::string closeButton = {};  // its object's name; without one there is none
  int depth = theme::kPopupDepth;
  bool modal = true;
};
struct PopupParts {
  Ref<GameObject> root;  // hidden to begin with
  Ref<GameObject> box;   // the content goes here; the ribbon takes the top 50 units
  Ref<Label> title;
  Ref<GameObject> close;
};
PopupParts Popup(Parent parent, std::string name, const PopupLook& look);

// A round avatar picture in its gold frame, which follows the picture's size.
Ref<Sprite> Avatar(Parent parent, std::string name, Vec2 at, float diameter,
                   std::string sprite = "UserIcon_1");

Ref<TextInput> Input(Parent parent, std::string name, std::string placeholder, Vec2 at, Vec2 size,
                     const TextLook& look = {.color = theme::kInk});

// Put the rows under its `content`, from y = 0 downward. Its bar stands beside it, as `barName`.
Ref<ScrollView> ScrollList(Parent parent, std::string name, Vec2 at, Vec2 size,
                           std::string barName = "ScrollBar");
// Rows hang from `at`, centred.
Ref<GridLayout> Grid(Parent parent, std::string name, Vec2 at, Vec2 cell, int columns);

// Turns for as long as it is shown.
Ref<Sprite> Spinner(Parent parent, std::string name, Vec2 at, float diameter = 96);

// Gives every widget of the object and its children this depth.
void SetDepth(Ref<GameObject> object, int depth);

// Hides what a builder has just made and hands it on: `m_Icon = ui::Hidden(ui::Picture(...))`.
template <class T>
Ref<T> Hidden(Ref<T> made) {
  made->SetActive(false);
  return made;
}

}  // namespace varnock::ui
