/*
 * Formats sprite ids from the one pattern and serves each character's row from a table built once.
 */
#include "game/CharacterCatalogue.h"

#include <array>
#include <cstddef>
#include <cstdio>

namespace zorvane {

std::string CharacterCatalogue::SpriteId(int character, int shape) {
  char id[32];
  std::snprintf(id, sizeof id, kSpritePattern, character, shape);
  return id;
}

std::span<const std::string> CharacterCatalogue::Sprites(int character) {
  using Table = std::array<std::array<std::string, kShapeCount>, kCharacterCount>;
  // Filled on the first call and kept until the program ends, so the spans handed out stay valid
  // and later calls format nothing.
  static const Table table = [] {
    Table made;
    for (int c = 0; c < kCharacterCount; ++c) {
      for (int shape = 0; shape < kShapeCount; ++shape)
        made[static_cast<std::size_t>(c)][static_cast<std::size_t>(shape)] = SpriteId(c, shape);
    }
    return made;
  }();
  // Tested before the cast, so -1 or 16 gives an empty span instead of indexing past the table.
  if (character < 0 || character >= kCharacterCount) return {};
  return table[static_cast<std::size_t>(character)];
}

}  // namespace zorvane
