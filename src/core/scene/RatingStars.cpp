/*
 * Draws a glow and places the stars over it by their distance from the middle.
 */
#include "core/scene/RatingStars.h"

#include <cstdlib>

#include "engine/ui/Builders.h"

namespace varnock {

void BuildRatingStars(Ref<GameObject> parent, Vec2 at) {
  ui::Picture(parent, "Glow", "Glow", at, Vec2(520, 220))->color = Color::Hex(0xf5c451, 0.3f);
  for (int place = -2; place <= 2; ++place) {
    const int fromMiddle = std::abs(place);
    const int side = 104 - 14 * fromMiddle;
    // The middle star is 104 wide with no offset; the outermost are 76 wide, 196 to the side and
    // 24 lower.
    const Vec2 offset(place * (108 - 5 * fromMiddle), -6 * place * place);
    const Ref<Sprite> star = ui::Picture(parent, "Star", "IconStar", at + offset, Vec2(side, side));
    star->color = theme::kGold;
    star->gameObject()->angle = static_cast<float>(-8 * place);
  }
}

}  // namespace varnock
