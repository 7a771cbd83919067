#pragma once
// The playable characters as the game names them: sixteen characters, each
// drawn in the six shapes, and the sprite id of every pair. The one place
// the sprite naming is written; the run's figure, the menu figure and the
// shop read it, and the art paints the ids it names.
#include <span>
#include <string>

namespace zorvane {

class CharacterCatalogue {
 public:
  CharacterCatalogue() = delete;

  // Character numbers 0..15, as stored in "ChoosenPlayer" and "OwnPlayer0{0}".
  static constexpr int kCharacterCount = 16;
  // Shape numbers 0..5: 0 Square, 1 Circle, 2 Octagon, 3 Cross, 4 Star,
  // 5 Empty Octagon.
  static constexpr int kShapeCount = 6;
  // The printf pattern of a sprite id: the character number in two digits,
  // then the shape number, e.g. "char03_shape2".
  static constexpr char kSpritePattern[] = "char%02d_shape%d";

  // The sprite id of a character's shape; character 0..15, shape 0..5.
  static std::string SpriteId(int character, int shape);
  // The character's sprite ids in shape-number order, kShapeCount of them,
  // made once for the game; none for a number outside 0..15.
  static std::span<const std::string> Sprites(int character);
};

}  // namespace zorvane
