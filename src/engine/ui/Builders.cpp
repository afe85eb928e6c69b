#include "engine/ui/Builders.h"

#include <algorithm>

#include "engine/Tween.h"
#include "engine/Viewport.h"

namespace varnock::ui {
namespace {

constexpr int kBackdropDepth = -1000;
constexpr Seconds kPopInTime = 0.16;
constexpr Seconds kSpinnerTurn = 1;

class PopIn : public Component {
  void OnEnable() override {
    Tween::Scale(this, 0.9, 0);
    Tween::Scale(this, 1, kPopInTime, Ease::Out);
  }
};

int InheritedDepth(Ref<GameObject> object) {
  for (; object; object = object->Parent()) {
    if (const Ref<Widget> widget = object->Get<Widget>()) return widget->depth;
    if (object->Get<Panel>()) break;
  }
  return 0;
}

template <class Kind>
Ref<Kind> AddWidget(Ref<GameObject> object, Vec2 size) {
  const int depth = InheritedDepth(object);
  const Ref<Kind> widget = object->Add<Kind>();
  widget->depth = depth;
  widget->size = size;
  return widget;
}

const char* PictureOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::Green: return "ButtonGreen";
    case ButtonLook::Blue: return "ButtonBlue";
    case ButtonLook::Red: return "ButtonRed";
    case ButtonLook::Navy: return "ButtonNavy";
    case ButtonLook::Gold: break;
  }
  return "ButtonGold";
}

}  // namespace

Ref<GameObject> Node(Parent parent, std::string name, Vec2 at) {
  const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
  object->position = at;
  return object;
}

Ref<GameObject> Pinned(Parent parent, std::string name, Vec2 side, Vec2 offset) {
  const Ref<Anchor> anchor = Node(parent, std::move(name))->Add<Anchor>();
  anchor->side = side;
  anchor->offset = offset;
  anchor->Apply();
  return anchor;
}

Ref<GameObject> Layer(Parent parent, std::string name, int depth) {
  const Ref<Panel> panel = Node(parent, std::move(name))->Add<Panel>();
  panel->depth = depth;
  return panel;
}

Ref<Widget> Area(Parent parent, std::string name, Vec2 at, Vec2 size) {
  return AddWidget<Widget>(Node(parent, std::move(name), at), size);
}

Ref<Sprite> Picture(Parent parent, std::string name, std::string sprite, Vec2 at,
                    std::optional<Vec2> size) {
  return AddPicture(Node(parent, std::move(name), at), std::move(sprite), size);
}

Ref<Sprite> AddPicture(Ref<GameObject> object, std::string sprite, std::optional<Vec2> size) {
  const Ref<Sprite> picture = AddWidget<Sprite>(object, size.value_or(Vec2(100, 100)));
  picture->spriteName = std::move(sprite);
  if (!size) picture->MakePixelPerfect();
  return picture;
}

Ref<Label> Text(Parent parent, std::string name, std::string text, Vec2 at, Vec2 box,
                const TextLook& look) {
  const Ref<Label> label = AddWidget<Label>(Node(parent, std::move(name), at), box);
  label->text = std::move(text);
  label->color = look.color;
  label->style = {look.size, look.weight, look.align, look.place, look.maxLines, look.shadow};
  return label;
}

Ref<GameObject> Button(Parent parent, std::string name, std::string caption, Vec2 at,
                       ButtonLook look, Vec2 size) {
  const Ref<GameObject> button = Picture(parent, std::move(name), PictureOf(look), at, size);
  const bool gold = look == ButtonLook::Gold;
  Text(button, "Label", std::move(caption), {0, 3}, size - Vec2(32, 16),
       {.size = std::min(32.f, size.y * 0.4f),
        .color = gold ? theme::kBrown : kWhite,
        .weight = FontWeight::Black,
        .shadow = !gold});
  return MakeButton(button);
}

Ref<GameObject> IconButton(Parent parent, std::string name, std::string icon, Vec2 at,
                           float diameter, std::string disc) {
  const Vec2 size{diameter, diameter};
  const Ref<GameObject> button = Picture(parent, std::move(name), std::move(disc), at, size);
  Picture(button, "Icon", std::move(icon), {}, size / 2);
  return MakeButton(button);
}

Ref<GameObject> MakeButton(Ref<GameObject> object, std::optional<Vec2> size) {
  const Ref<Widget> widget = object->Get<Widget>();
  if (!size && widget && std::min(widget->size.x, widget->size.y) < theme::kTouchTarget) {
    size = Vec2(std::max(widget->size.x, theme::kTouchTarget),
                std::max(widget->size.y, theme::kTouchTarget));
  }
  object->GetOrAdd<BoxCollider>()->size = size;
  object->GetOrAdd<PushButton>();
  return object;
}

Ref<Sprite> Backdrop(Parent parent, std::string picture, bool withRim) {
  const Ref<Sprite> backdrop = Picture(parent, "Backdrop", std::move(picture));
  backdrop->depth = kBackdropDepth;
  backdrop->gameObject()->Add<EdgeAnchors>()->Cover();
  if (withRim) Picture(backdrop, "Rim", "TableRim")->gameObject()->Add<EdgeAnchors>()->Cover();
  return backdrop;
}

Ref<Widget> Dimmer(Parent parent, Color color) {
  const Ref<Widget> dimmer = AddWidget<Solid>(Node(parent, "Dimmer"), kDesignSize);
  dimmer->color = color;
  dimmer->gameObject()->Add<EdgeAnchors>()->Cover();
  dimmer->gameObject()->Add<BoxCollider>();
  return dimmer;
}

PopupParts Popup(Parent parent, std::string name, const PopupLook& look) {
  PopupParts popup;
  popup.root = Hidden(Layer(parent, std::move(name), look.depth));
  if (look.modal) Dimmer(popup.root);
  popup.box = Node(popup.root, "Box", look.at);
  popup.box->Add<PopIn>();
  Picture(popup.box, "Shadow", "PopupShadow", {0, -8}, look.size + Vec2(80, 80));
  Picture(popup.box, "Frame", "PopupPanel", {}, look.size)->gameObject()->Add<BoxCollider>();

  const Vec2 corner = look.size / 2;
  if (!look.title.empty()) {
    const Vec2 size{std::min(440.f, look.size.x - 150), 84};
    const Ref<Sprite> ribbon = Picture(popup.box, "Ribbon", "TitleRibbon", {0, corner.y - 4}, size);
    popup.title = Text(ribbon, "Title", look.title, {0, 6}, {size.x - 110, 52},
                       {.size = theme::kHeadingText,
                        .color = theme::kBrown,
                        .weight = FontWeight::Black,
                        .maxLines = 1});
  }
  if (!look.closeButton.empty()) {
    popup.close = IconButton(popup.box, look.closeButton, "IconClose", corner - Vec2(18, 18), 68,
                             "RoundButtonRed");
  }
  return popup;
}

Ref<Sprite> Avatar(Parent parent, std::string name, Vec2 at, float diameter, std::string sprite) {
  const Ref<Sprite> avatar =
      Picture(parent, std::move(name), std::move(sprite), at, Vec2(diameter, diameter));
  constexpr float kOverhang = 6.f / 116;
  const auto frame = Picture(avatar, "Frame", "AvatarFrame")->gameObject()->Add<EdgeAnchors>();
  frame->target = avatar;
  frame->left = frame->bottom = {-kOverhang};
  frame->right = frame->top = {1 + kOverhang};
  frame->Apply();
  return avatar;
}

Ref<TextInput> Input(Parent parent, std::string name, std::string placeholder, Vec2 at, Vec2 size,
                     const TextLook& look) {
  const Ref<GameObject> field = Picture(parent, std::move(name), "InputField", at, size);
  field->Add<BoxCollider>();
  const Ref<TextInput> input = field->Add<TextInput>();
  // Before the label, so that it is drawn under the text.
  input->mark = AddWidget<Solid>(Node(field, "Mark"), {0, look.size * 1.2});
  input->mark->color = theme::kGold;
  input->mark->Enabled(false);
  input->label = Text(field, "Label", placeholder, {}, size - Vec2(40, 8), look);
  input->label->style.maxLines = 1;
  input->placeholder = std::move(placeholder);
  input->caret = AddWidget<Solid>(Node(field, "Caret"), {2, look.size * 1.2});
  input->caret->color = look.color;
  input->caret->Enabled(false);
  return input;
}

Ref<ScrollView> ScrollList(Parent parent, std::string name, Vec2 at, Vec2 size,
                           std::string barName) {
  const Ref<GameObject> view = Node(parent, std::move(name), at);
  view->Add<Panel>()->clipSize = size;
  view->Add<BoxCollider>()->size = size;
  const Ref<ScrollView> list = view->Add<ScrollView>();
  list->content = Node(view, "Content", {0, size.y / 2});
  const Ref<GameObject> bar = Node(parent, std::move(barName), at + Vec2(size.x / 2 + 8, 0));
  list->thumb = Picture(bar, "Thumb", "ScrollThumb", {}, Vec2(8, size.y));
  list->thumb->Enabled(false);
  return list;
}

Ref<GridLayout> Grid(Parent parent, std::string name, Vec2 at, Vec2 cell, int columns) {
  const Ref<GridLayout> grid = Node(parent, std::move(name), at)->Add<GridLayout>();
  grid->cell = cell;
  grid->columns = columns;
  return grid;
}

Ref<Sprite> Spinner(Parent parent, std::string name, Vec2 at, float diameter) {
  const Ref<Sprite> spinner =
      Picture(parent, std::move(name), "Spinner", at, Vec2(diameter, diameter));
  Tween::Rotation(spinner, -360, kSpinnerTurn)->style = Tweener::Style::Loop;
  return spinner;
}

void SetDepth(Ref<GameObject> object, int depth) {
  for (const Ref<Widget>& widget : object->GetAllInChildren<Widget>()) widget->depth = depth;
}

}  // namespace varnock::ui
