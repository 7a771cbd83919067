#pragma once
// One character figure of the menu's display: steps its picture through
// the character's shapes, one per ChangeShape, wrapping to the first. The
// scene binds ChangeShape (to a looping animation, a tap on the figure).
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zorvane {

class Image;

class MenuPlayer : public Component {
 public:
  // Scene settings: the figure's picture and its sprite per shape, in shape
  // order.
  Image* rend = nullptr;
  std::vector<std::string> sprites;
  // The index of the picture shown last.
  int shapeNum = 0;

  // The next shape; the first call shows sprites[1].
  void ChangeShape();
};

}  // namespace zorvane
