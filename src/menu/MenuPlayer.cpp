/*
 * Moves shapeNum round the sprite list, restarting at 0 from the last or an out-of-range index.
 */
#include "menu/MenuPlayer.h"

#include "platform/ui/Image.h"

namespace zorvane {

void MenuPlayer::ChangeShape() {
  if (sprites.empty()) return;
  shapeNum = shapeNum >= 0 && shapeNum < static_cast<int>(sprites.size()) - 1 ? shapeNum + 1 : 0;
  if (rend != nullptr) rend->sprite = sprites[static_cast<std::size_t>(shapeNum)];
}

}  // namespace zorvane
