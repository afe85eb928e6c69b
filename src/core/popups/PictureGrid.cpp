/*
 * Makes one clickable cell per picture from a template and lays them out together. Each cell is
 * named by its item's id, so a tap handler can tell which was tapped. Cells already in the grid
 * stay, so a second call adds to them.
 */
#include "core/popups/PictureGrid.h"

#include "engine/Collider.h"
#include "foundation/util/SpriteSize.h"

namespace varnock {

std::vector<Ref<GameObject>> FillPictureGrid(Ref<GridLayout> grid, const Template& cellTemplate,
                                             const std::vector<PictureItem>& items, int pictureSize,
                                             const ClickHandler& onTap) {
  std::vector<Ref<GameObject>> cells;
  for (const PictureItem& item : items) {
    const Ref<GameObject> cell = Instantiate(cellTemplate, grid);
    cell->name = item.Id();
    cell->Get<Sprite>()->spriteName = item.ImageName();
    Util::SetObjectBySize(pictureSize, cell);
    // The collider takes the grid's cell size rather than the picture's, so gaps around a small
    // picture still react.
    cell->Get<BoxCollider>()->size = grid->cell;
    OnClick(cell, onTap);
    cells.push_back(cell);
  }
  // Runs after the loop, so that one layout pass covers all the new cells.
  grid->Reposition();
  return cells;
}

}  // namespace varnock
