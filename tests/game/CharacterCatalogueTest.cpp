/*
 * Checks how sprite ids are spelled and that the catalogue's per-character lists agree with
 * SpriteId and share no id.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "game/CharacterCatalogue.h"

namespace zorvane {
namespace {

TEST(CharacterCatalogue, SpriteIdsNameTheCharacterInTwoDigitsThenTheShape) {
  struct Case {
    int character;
    int shape;
    const char* id;
  };
  // Characters 0 to 9 are padded with a zero, as in "char09", while 15 already fills both digits.
  // The shape stays a single digit.
  for (const Case c : {Case{0, 0, "char00_shape0"}, Case{3, 2, "char03_shape2"}, Case{9, 5, "char09_shape5"},
                       Case{15, 5, "char15_shape5"}}) {
    EXPECT_EQ(CharacterCatalogue::SpriteId(c.character, c.shape), c.id);
  }
}

TEST(CharacterCatalogue, EveryCharacterListsItsSixShapesInOrderAndNoIdIsShared) {
  std::set<std::string> seen;
  for (int character = 0; character < CharacterCatalogue::kCharacterCount; ++character) {
    const std::span<const std::string> sprites = CharacterCatalogue::Sprites(character);
    ASSERT_EQ(sprites.size(), static_cast<std::size_t>(CharacterCatalogue::kShapeCount));
    for (int shape = 0; shape < CharacterCatalogue::kShapeCount; ++shape) {
      EXPECT_EQ(sprites[static_cast<std::size_t>(shape)], CharacterCatalogue::SpriteId(character, shape));
      // The second value returned by insert is false when the id is already in the set, so a
      // duplicate fails at the very shape that repeats it.
      EXPECT_TRUE(seen.insert(sprites[static_cast<std::size_t>(shape)]).second);
    }
  }
  // 16 characters with 6 shapes each, which pins the catalogue's size as well.
  EXPECT_EQ(seen.size(), 96u);
}

}  // namespace
}  // namespace zorvane
