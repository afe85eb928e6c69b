/*
 * Runs a sliding emoji panel whose grid is filled once, in Start. InAnimation raises the
 * background by its own height, and the closing methods bring it back to {0, 0}. A tap on an emoji
 * passes its index to `_CallBack` and closes the panel without a slide.
 */
#include "core/popups/EmojiScreenScript.h"

#include "core/catalog/Catalogs.h"
#include "core/popups/PictureGrid.h"
#include "core/popups/SlideTimes.h"
#include "engine/Tween.h"
#include "engine/widgets/ScrollView.h"

namespace varnock {
namespace {

constexpr int kEmojiSize = 110;

}  // namespace

void EmojiScreenScript::Start() {
  OnClick(m_CloseButton, Bind(this, &EmojiScreenScript::CloseButtonOnTap));
  DisplayGoldItems();
}

void EmojiScreenScript::DisplayGoldItems() {
  listItems = FillPictureGrid(m_Grid, prfb_EmojiItem, EmojiManager::AllVisibleEmojis(), kEmojiSize,
                              Bind(this, &EmojiScreenScript::EmojiOnTap));
}

void EmojiScreenScript::InAnimation() {
  m_CloseButton->SetActive(true);
  Tween::Position(spr_StoreBG, {0, spr_StoreBG->Height()}, kSlideInTime);
  // The scroll area goes back to its place and to offset 0, so an earlier scroll does not carry
  // over to this opening.
  m_ScrollView->position = kScrollAreaAt;
  m_ScrollView->GetInChildren<ScrollView>()->Offset(0);
}

void EmojiScreenScript::OutAnimation() { Tween::Position(spr_StoreBG, {0, 0}, kSlideOutTime); }

void EmojiScreenScript::EmojiOnTap(Ref<GameObject> go) {
  // The index travels in the object's name. A name without one calls nothing, but the panel still
  // closes.
  const std::optional<int> index = IndexInName(go->name);
  if (index && _CallBack) _CallBack(*index);
  CloseAtOnce();
}

void EmojiScreenScript::CloseButtonOnTap() {
  m_CloseButton->SetActive(false);
  OutAnimation();
}

void EmojiScreenScript::CloseAtOnce() {
  m_CloseButton->SetActive(false);
  // A duration of 0 skips the slide, so a panel hidden while open starts closed when it is enabled
  // again.
  Tween::Position(spr_StoreBG, {0, 0}, 0);
}

}  // namespace varnock
