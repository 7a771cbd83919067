/*
 * Checks a string type that keeps short ids inside itself and longer ones on the heap. The tests
 * assign ids of many lengths, compare storage addresses, and assign a name from a part of itself.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/render/SpriteName.h"

namespace zorvane {
namespace {

TEST(SpriteName, HoldsIdsOfEveryLengthInTurn) {
  // The lengths sit on the boundary: one fills the in-place room exactly and the next is one
  // character too long for it.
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
  // The source view points into the name being overwritten, so the characters must survive until
  // they have been copied.
  name = name.View().substr(7);
  EXPECT_EQ(name, "wall_desert");
  const std::string longer(SpriteName::kInPlace + 10, 'x');
  name = longer;
  // The same from the heap: the shortened id fits in place again, so the old block must not be
  // freed before it is read.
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

}  // namespace
}  // namespace zorvane
