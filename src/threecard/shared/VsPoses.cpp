/*
 * Moves a title and two panels between the poses of a VS screen. Reset comes before InAnimation,
 * which tweens from wherever the objects stand.
 */
#include "threecard/shared/VsPoses.h"

#include "engine/Tween.h"

namespace varnock {
namespace {

constexpr float kApart = 500;
constexpr float kHugeTitle = 3;

}  // namespace

void VsPoses::Reset() {
  // A time of 0 puts the pose in place without a visible movement.
  Tween::Scale(VsTextBg, kHugeTitle, 0);
  Tween::Alpha(VsTextBg, 0, 0);
  Tween::Position(VsBlueBg, {-kApart, 0}, 0);
  Tween::Position(VsRedBg, {kApart, 0}, 0);
}

void VsPoses::InAnimation() {
  Tween::Scale(VsTextBg, 1, fTime, Ease::Out);
  Tween::Alpha(VsTextBg, 1, fTime, Ease::Out);
  Tween::Position(VsBlueBg, {}, fTime, Ease::Out);
  Tween::Position(VsRedBg, {}, fTime, Ease::Out);
}

void VsPoses::HideTitle() {
  Tween::Scale(VsTextBg, 0, fTime, Ease::Out);
  Tween::Alpha(VsTextBg, 0, fTime, Ease::Out);
}

void VsPoses::OutPose() {
  HideTitle();
  // Keeping the current y makes each panel leave sideways, even if a game has moved it up or down.
  Tween::Position(VsBlueBg, {-kApart, VsBlueBg->position.y}, fTime, Ease::Out);
  Tween::Position(VsRedBg, {kApart, VsRedBg->position.y}, fTime, Ease::Out);
}

}  // namespace varnock
