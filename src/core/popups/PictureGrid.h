#pragma once

#include "core/catalog/CatalogItems.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"

namespace varnock {

// Adds a cell for each emoji or gift, named by its id and tappable all over, and gives the cells.
// The template is a sprite with a collider.
std::vector<Ref<GameObject>> FillPictureGrid(Ref<GridLayout> grid, const Template& cellTemplate,
                                             const std::vector<PictureItem>& items, int pictureSize,
                                             const ClickHandler& onTap);

}  // namespace varnock
