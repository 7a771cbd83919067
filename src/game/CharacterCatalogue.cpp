#include "game/CharacterCatalogue.h"

#include <cstdio>

namespace zorvane {

std::string CharacterCatalogue::SpriteId(int character, int shape) {
  char id[32];
  std::snprintf(id, sizeof id, kSpritePattern, character, shape);
  return id;
}

std::vector<std::string> CharacterCatalogue::Sprites(int character) {
  std::vector<std::string> sprites;
  sprites.reserve(kShapeCount);
  for (int shape = 0; shape < kShapeCount; ++shape) sprites.push_back(SpriteId(character, shape));
  return sprites;
}

}  // namespace zorvane
