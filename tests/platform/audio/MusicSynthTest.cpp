#include <gtest/gtest.h>

#include <string_view>

#include "platform/audio/MusicSynth.h"

namespace zorvane {
namespace {

TEST(MusicSynthTest, CountsStepsAndRejectsWhatIsNoNote) {
  struct Case {
    std::string_view text;
    int steps;
  };
  const Case cases[] = {
      {"1 - . 7", 4}, {"5' 3, | 1''", 3}, {"", 0}, {"8", -1}, {"0", -1}, {"1x", -1}, {"1 -- 2", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(MusicSynth::CountSteps(c.text), c.steps) << "'" << c.text << "'";
  EXPECT_EQ(MusicSynth::CountBars("1 6 | 4 5"), 4);
  EXPECT_EQ(MusicSynth::CountBars("1 5'"), -1) << "chords are degrees 1..7 of the key";
}

}  // namespace
}  // namespace zorvane
