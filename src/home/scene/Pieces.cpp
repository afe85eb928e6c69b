/*
 * Small builders shared by the home screens and popups, plus two helpers that tie a key press to a
 * button. They keep no state of their own.
 */
#include "home/scene/Pieces.h"

#include "foundation/navigation/BackKey.h"

namespace varnock {

Ref<GameObject> BuildBrand(Ref<GameObject> parent, Vec2 at) {
  const Ref<GameObject> brand = ui::Node(parent, "Brand", at);
  ui::Picture(brand, "Emblem", "Emblem", {0, 232}, Vec2(378, 288));
  ui::Picture(brand, "Wordmark", "Wordmark");
  return brand;
}

AvatarParts BuildAvatar(Ref<GameObject> parent, std::string iconName, std::string pictureName,
                        Vec2 at, float diameter) {
  // Both objects lie at the same spot, with the picture hidden at first. The diameter goes to the
  // icon alone.
  return {ui::Avatar(parent, std::move(iconName), at, diameter),
          ui::Hidden(ui::Node(parent, std::move(pictureName), at))->Add<Texture>()};
}

BalanceParts BuildBalance(Ref<GameObject> parent, std::string labelName, std::string picture,
                          Vec2 at, float width) {
  const Ref<Sprite> pill = ui::Picture(parent, "Balance", "Pill", at, Vec2(width, 52));
  // With a width of 236 the icon's centre is at 22 - 118 = -96 and the label is 152 wide.
  return {ui::Picture(pill, "Icon", std::move(picture), {22 - width / 2, 0}, Vec2(58, 58)),
          ui::Text(pill, std::move(labelName), "", {18, 0}, {width - 84, 44},
                   {.color = theme::kGold, .weight = FontWeight::Black, .maxLines = 1})};
}

Ref<Label> BuildMessageLine(Ref<GameObject> parent, Vec2 at) {
  return ui::Hidden(ui::Text(parent, "lbl_AlertMsg", "", at, {540, 40},
                             {.size = 26, .color = theme::kWarning, .maxLines = 1}));
}

void CloseOnBackKey(Ref<GameObject> popup, Ref<GameObject> button) {
  popup->Add<Pellwick::BackKeyButtonHandler>()->closeButton = button;
}

void SubmitWith(Ref<TextInput> input, Ref<GameObject> button) {
  // The reference is copied into the handler, so the button must already be built when this is
  // called.
  input->onSubmit = [button] { SendClick(button); };
}

}  // namespace varnock
