/*
 * Checks text that lives inside the object while it fits and on the heap when it doesn't, through
 * SpriteName and through InPlaceText with its room as a template argument. Comparing data()
 * pointers tells the two apart: an unchanged address means the text stayed in the same storage.
 * Texts cross the limit in both directions.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/InPlaceText.h"
#include "platform/render/SpriteName.h"

namespace zorvane {
namespace {

TEST(SpriteName, HoldsIdsOfEveryLengthInTurn) {
  // Fills the room exactly, while the next string is the shortest that no longer fits.
  const std::string inPlace(SpriteName::kInPlace, 'a');
  const std::string longer(SpriteName::kInPlace + 1, 'b');
  const std::string longest(200, 'c');
  SpriteName name;
  EXPECT_TRUE(name.empty());
  // Each from whatever the one before left: in place to heap and back.
  for (const std::string& id :
       std::vector<std::string>{"coin", inPlace, longer, "", longest, "gate_shape3", longer}) {
    name = id;
    EXPECT_EQ(name, id);
    EXPECT_EQ(name.size(), id.size());
    EXPECT_EQ(std::string(name.data(), name.size()), id);
  }
}

TEST(SpriteName, IdsThatFitStayInPlace) {
  SpriteName name;
  const char* storage = name.data();
  for (const char* id : {"player16_empty_octagon", "shadow", "backdrop_glacier"}) {
    name = id;
    EXPECT_EQ(name.data(), storage) << id;
  }
}

TEST(SpriteName, TakesAPartOfItselfAndCopiesWhole) {
  SpriteName name;
  name = "hazard_wall_desert";
  // The source is a view into the name's own characters, so source and target overlap during the
  // assignment.
  name = name.View().substr(7);
  EXPECT_EQ(name, "wall_desert");
  const std::string longer(SpriteName::kInPlace + 10, 'x');
  name = longer;
  // Here the source sits in the name's own heap block, and the remaining kInPlace characters would
  // fit in place. Freeing that block before copying out of it would lose the text.
  name = name.View().substr(10);
  EXPECT_EQ(name, std::string(SpriteName::kInPlace, 'x'));

  SpriteName copy = name;
  name = "other";
  EXPECT_EQ(copy, std::string(SpriteName::kInPlace, 'x'));
  EXPECT_FALSE(copy == name);
  std::ostringstream shown;
  shown << name;
  EXPECT_EQ(shown.str(), "other");
}

TEST(InPlaceText, AppendsInPlaceAndPastItsRoom) {
  InPlaceText<8> text;
  text.assign("12").append(" m");
  EXPECT_EQ(text, "12 m");
  const char* storage = text.data();
  text.append("etres");
  EXPECT_EQ(text, "12 metres") << "one past the room: on the heap, nothing lost";
  EXPECT_NE(text.data(), storage);
  text.append("!");
  EXPECT_EQ(text, "12 metres!");
  text.assign("5 m");
  EXPECT_EQ(text.data(), storage) << "back in place";
}

TEST(InPlaceText, ReservedRoomTakesALongTextWithoutGrowing) {
  InPlaceText<8> text;
  EXPECT_GE(text.capacity(), 8u);
  text.reserve(40);
  ASSERT_GE(text.capacity(), 40u);
  const std::string longText(40, 'q');
  text.assign(longText);
  const char* storage = text.data();
  // Still too long for the 8 in-place characters, so the unchanged address shows that the reserved
  // heap block is used again.
  text.assign(std::string(39, 'r'));
  EXPECT_EQ(text.data(), storage);
  EXPECT_EQ(text, std::string(39, 'r'));
}

}  // namespace
}  // namespace zorvane
