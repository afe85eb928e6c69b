/*
 * Assembles the widgets that game tables share: cards, the ring that marks a turn, and chat
 * bubbles. Each builder creates the pictures and labels, then hands them to the component that
 * will drive them. Ring and bubble start hidden, while a card starts with its back up.
 */
#include "core/scene/TableWidgets.h"

#include "engine/ui/Builders.h"

namespace varnock {
namespace {

constexpr Vec2 kCardFace{96, 134};
constexpr Vec2 kValueAt{-26, 44}, kValueSize{40, 40};

// Where the middle of the ring's stroke lies in its picture.
constexpr float kRingRadius = 59.f / 128;

constexpr Vec2 kTailSize{28, 18};
constexpr int kBubbleDepth = theme::kHudDepth - 1;

}  // namespace

// The recipe scales sizes and offsets instead of the object. At size 2 the value sits at (-52, 88)
// and the collider measures 192 by 268, while the object's own scale stays as it was.
Template CardTemplate(std::string name, float size) {
  return {std::move(name), [size](Ref<GameObject> object) {
            const Ref<CardScript> card = object->Add<CardScript>();
            card->spr_Base = ui::AddPicture(object, "CARD_BASE", theme::kCardSize * size);
            card->spr_Type = ui::Picture(object, "spr_Type", "S", {}, theme::kCardSize * size);
            card->spr_Value =
                ui::Picture(object, "spr_Value", "2", kValueAt * size, kValueSize * size);
            // SetEmpty switches off the value and the suit, so the three sprites must be assigned
            // before this call.
            card->SetEmpty();
            object->Add<BoxCollider>()->size = kCardFace * size;
          }};
}

Ref<CardScript> BuildCard(Ref<GameObject> parent, std::string name, Vec2 at, float size) {
  // Runs the same recipe on a node that already has its name and place, so the template's name can
  // stay empty.
  const Ref<GameObject> object = ui::Node(parent, std::move(name), at);
  CardTemplate({}, size).build(object);
  return object->Get<CardScript>();
}

Ref<TurnRing> BuildTurnRing(Ref<GameObject> parent, Vec2 at, float diameter) {
  const Ref<Sprite> picture =
      ui::Hidden(ui::Picture(parent, "Timerbg", "Ring", at, Vec2(diameter, diameter)));
  picture->fill = Fill::Radial;
  picture->color = theme::kGold;

  const Ref<GameObject> arm = ui::Node(picture, "m_TimerTweenRotation");
  // The spark sits off the centre of the arm, so turning the arm carries it along the stroke. For
  // a ring 128 wide it lies 59 from the middle.
  ui::Picture(arm, "Spark", "Spark", {0, diameter * kRingRadius}, Vec2(36, 36));

  const Ref<TurnRing> ring = picture->gameObject()->Add<TurnRing>();
  ring->Timerbg = picture;
  ring->m_TimerTweenRotation = arm->Add<TweenRotation>();
  ring->m_TimerTweenRotation->to = -360;
  return ring;
}

Ref<ChatBubble> BuildChatBubble(Ref<GameObject> parent, Vec2 tip, BubbleSide side) {
  const bool above = side == BubbleSide::Above;
  const float away = above ? 1 : -1;
  const Ref<GameObject> root = ui::Hidden(ui::Layer(parent, "m_ChatMsg", kBubbleDepth));
  root->position = tip;
  ui::Picture(root, "Tail", "ChatBubbleTail", {0, away * kTailSize.y / 2}, kTailSize)->flipY =
      !above;

  const Ref<ChatBubble> bubble = root->Add<ChatBubble>();
  // The plate overlaps the tail by one unit, so that no seam shows. Above the tip, the tail covers
  // 0 to 18 and the plate begins at 17; below it, the signs are reversed. The pivot on the near
  // edge makes the plate grow away from the tip.
  bubble->plate = ui::Picture(root, "Plate", "ChatBubble", {0, away * (kTailSize.y - 1)});
  bubble->plate->pivot = above ? Side::Bottom : Side::Top;
  bubble->lbl_ChatMsg =
      ui::Text(bubble->plate, "lbl_ChatMsg", "", {}, {}, {.size = 24, .color = theme::kInk});
  return bubble;
}

}  // namespace varnock
