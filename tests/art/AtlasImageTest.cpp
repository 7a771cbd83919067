/*
 * Renders the game's whole art registry into an atlas in memory, then checks where the pieces were
 * placed and what their pixels look like. The fixture does this afresh for each test, and the
 * tests find entries by id and read colours through PixelOf. Shapes are compared as masks of
 * covered pixels, which leaves colour out of the question; the colour tests read the pixels
 * themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/GameArt.h"
#include "art/ShapePath.h"
#include "game/CharacterCatalogue.h"
#include "platform/sdl/AtlasImage.h"

namespace zorvane {
namespace {

// Alpha is the top byte, with red, green and blue below it: 0x80FFFFFF gives 128, a half-covered
// white.
std::uint32_t Alpha(std::uint32_t p) { return p >> 24; }

// Pixels covered by more than half.
std::vector<bool> Mask(const AtlasImage& atlas, const AtlasEntry& e) {
  // Filled row by row, so pixel (x, y) is at y * width + x. Two masks can be compared only if
  // their entries have the same size.
  std::vector<bool> mask;
  for (int y = 0; y < e.height; ++y) {
    for (int x = 0; x < e.width; ++x) mask.push_back(Alpha(atlas.PixelOf(e, x, y)) > 127);
  }
  return mask;
}

// An empty mask gives 0/0, which is NaN. Greater-than checks on NaN are false, so such an entry
// fails a test instead of slipping through.
double Share(const std::vector<bool>& mask) {
  std::size_t on = 0;
  for (bool b : mask) on += b ? 1 : 0;
  return static_cast<double>(on) / static_cast<double>(mask.size());
}

// Compares position by position over the length of a, so b must be at least as long. Of 100
// pixels, 3 that differ give 0.03.
double DifferingShare(const std::vector<bool>& a, const std::vector<bool>& b) {
  std::size_t differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i] ? 1 : 0;
  return static_cast<double>(differ) / static_cast<double>(a.size());
}

class AtlasImageTest : public ::testing::Test {
 protected:
  // Must stay declared before atlas: members are initialised in this order, and rendering reads
  // the registry.
  ArtRegistry registry = GameArt::Registry();
  AtlasImage atlas = AtlasImage::Render(registry);

  // An unknown id records a failure and yields an empty entry, so the test goes on without
  // following a null pointer. That entry is static because a reference to it is returned.
  const AtlasEntry& Entry(const std::string& id) {
    const AtlasEntry* entry = atlas.Find(id);
    EXPECT_NE(entry, nullptr) << id;
    static const AtlasEntry kNone{};
    return entry != nullptr ? *entry : kNone;
  }
};

TEST_F(AtlasImageTest, EverySpriteIsOnAPageInARectangleOfItsOwn) {
  const std::vector<ArtPiece> pieces = registry.Pieces();
  ASSERT_EQ(atlas.Size(), pieces.size());
  std::vector<AtlasEntry> placed;
  for (const ArtPiece& piece : pieces) {
    const AtlasEntry& e = Entry(piece.id);
    // Fatal checks, because the page number is used as an index right after them.
    ASSERT_GE(e.page, 0);
    ASSERT_LT(e.page, static_cast<int>(atlas.Pages().size()));
    const AtlasPage& page = atlas.Pages()[static_cast<std::size_t>(e.page)];
    EXPECT_EQ(e.width, piece.pattern->width) << piece.id;
    EXPECT_GE(e.x, AtlasImage::kGutter) << piece.id;
    EXPECT_GE(e.y, AtlasImage::kGutter) << piece.id;
    EXPECT_LE(e.x + e.width + AtlasImage::kGutter, page.width) << piece.id;
    EXPECT_LE(e.y + e.height + AtlasImage::kGutter, page.height) << piece.id;
    placed.push_back(e);
  }
  // The white entry does not come from the registry's pieces, so it is added by hand to be held to
  // the same spacing.
  placed.push_back(atlas.White());
  const int g = AtlasImage::kGutter;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const AtlasEntry& a = placed[i];
      const AtlasEntry& b = placed[j];
      // Each rectangle is widened by the gutter on all sides, so neighbours need two gutters
      // between them. With a gutter of 2, a piece at x = 2 that is 10 wide ends at 14, and the
      // next one beside it may start at 16 or later.
      const bool apart = a.page != b.page || a.x + a.width + g <= b.x - g || b.x + b.width + g <= a.x - g ||
                         a.y + a.height + g <= b.y - g || b.y + b.height + g <= a.y - g;
      EXPECT_TRUE(apart) << "pieces " << i << " and " << j << " overlap with their gutters";
    }
  }
}

TEST_F(AtlasImageTest, TheSixShapesAreFilledAndToldApartAtAGlance) {
  std::vector<std::vector<bool>> masks;
  for (int shape = 0; shape < ShapePath::kShapeCount; ++shape) {
    masks.push_back(Mask(atlas, Entry("shape" + std::to_string(shape))));
    EXPECT_GT(Share(masks.back()), 0.2) << "shape " << shape << " is nearly empty";
  }
  for (std::size_t a = 0; a < masks.size(); ++a) {
    for (std::size_t b = a + 1; b < masks.size(); ++b) {
      EXPECT_GT(DifferingShare(masks[a], masks[b]), 0.03) << "shapes " << a << " and " << b << " look alike";
    }
  }
  // Star and cross are held to a stricter limit than the other pairs: more than 10% of their
  // pixels must differ, not 3%.
  EXPECT_GT(DifferingShare(masks[ShapePath::kStar], masks[ShapePath::kCross]), 0.1);
  // The Empty Octagon is the Octagon with a hole one sees through.
  const AtlasEntry& full = Entry("shape2");
  const AtlasEntry& empty = Entry("shape5");
  EXPECT_EQ(Alpha(atlas.PixelOf(full, full.width / 2, full.height / 2)), 255u);
  EXPECT_EQ(Alpha(atlas.PixelOf(empty, empty.width / 2, empty.height / 2)), 0u);
}

TEST_F(AtlasImageTest, EachCharacterKeepsItsOwnLookInEveryShape) {
  for (int shape = 0; shape < ShapePath::kShapeCount; ++shape) {
    // Starts empty for each shape: characters are compared within one shape, and a character may
    // keep its colour from shape to shape.
    std::vector<std::uint32_t> looks;
    for (int character = 0; character < CharacterCatalogue::kCharacterCount; ++character) {
      const std::string id = CharacterCatalogue::SpriteId(character, shape);
      const AtlasEntry& e = Entry(id);
      // The colour a little below the middle: the body, under the face.
      const std::uint32_t pixel = atlas.PixelOf(e, e.width / 2, e.height * 3 / 4);
      for (std::uint32_t other : looks) EXPECT_NE(pixel, other) << id << " has another character's colour";
      looks.push_back(pixel);
    }
  }
  EXPECT_GT(DifferingShare(Mask(atlas, Entry("char03_shape4")), Mask(atlas, Entry("char03_shape3"))), 0.1);
}

TEST_F(AtlasImageTest, SoftEdgesKeepTheirColourInsteadOfGoingDark) {
  // White art: every partly covered pixel must still be white once straight.
  for (const char* id : {"particle", "ui_circle", "icon_star", "effect_ring"}) {
    const AtlasEntry& e = Entry(id);
    int soft = 0;
    for (int y = 0; y < e.height; ++y) {
      for (int x = 0; x < e.width; ++x) {
        const std::uint32_t p = atlas.PixelOf(e, x, y);
        if (Alpha(p) == 0 || Alpha(p) == 255) continue;
        ++soft;
        // Checks the blue byte, with a little room for rounding. A half-covered white pixel left
        // multiplied by its alpha would show about 128 here.
        ASSERT_GE(p & 0xFF, 250u) << id << " at " << x << "," << y << std::hex << " is " << p;
      }
    }
    // Without this the test would pass on art that has no partly covered pixels, having checked
    // nothing.
    EXPECT_GT(soft, 0) << id << " has anti-aliased edges";
  }
}

TEST_F(AtlasImageTest, UnknownIdsHaveNoEntryAndThePlaceholderIsThere) {
  EXPECT_EQ(atlas.Find("no_such_sprite"), nullptr);
  EXPECT_EQ(atlas.Find("char16_shape0"), nullptr) << "only sixteen characters";
  // Shapes are numbered from 0 to 5, so 6 is the first number past the end.
  EXPECT_EQ(atlas.Find("gate_shape6"), nullptr);
  const AtlasEntry& placeholder = Entry("placeholder");
  EXPECT_GT(Share(Mask(atlas, placeholder)), 0.5);
  const std::uint32_t middle = atlas.PixelOf(placeholder, placeholder.width / 2, placeholder.height / 2);
  const std::uint32_t r = (middle >> 16) & 0xFF, g = (middle >> 8) & 0xFF, b = middle & 0xFF;
  // The gap between the strongest and weakest channel measures how colourful the pixel is: 120,
  // 125, 130 gives 10 and passes. The maximum is never below the minimum, so the unsigned
  // subtraction cannot wrap.
  EXPECT_LT(std::max({r, g, b}) - std::min({r, g, b}), 40u) << "a grey, not a colour one could take for art";
}

// The backend finds these by name for every panel and button and for any
// id without art; without them it would draw plain white blocks.
TEST_F(AtlasImageTest, HoldsThePiecesTheBackendDrawsWithByItself) {
  EXPECT_EQ(Entry(ArtRegistry::kPlaceholder).slice, 0);
  for (const char* nineSlice : {ArtRegistry::kRounded, ArtRegistry::kButton}) {
    const AtlasEntry& entry = Entry(nineSlice);
    EXPECT_GT(entry.slice, 0) << nineSlice << " keeps its corners when stretched";
    // The two margins must leave a middle to stretch: a slice of 8 in a width of 16 leaves none
    // and fails.
    EXPECT_LT(entry.slice * 2, entry.width) << nineSlice;
  }
}

}  // namespace
}  // namespace zorvane
