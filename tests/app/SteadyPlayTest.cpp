#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "app/App.h"
#include "app/MiniJson.h"
#include "platform/services/TempFolder.h"

namespace zorvane {
namespace {

constexpr int kTrack = 2;
constexpr double kRunSeconds = 60.0;
constexpr double kFramesPerSecond = 60.0;
// The count-in and the warm-up leave about 47 of the 60 seconds measured.
constexpr double kMeasuredSecondsAtLeast = 40.0;

double Number(const testing::JsonValue& doc, std::string_view key) {
  const testing::JsonValue* field = doc.Find(key);
  EXPECT_NE(field, nullptr) << key;
  return field != nullptr ? field->number : std::nan("");
}

// The real track, played by the autoplay driver through the input, as
// `zorvane --headless --scene 2 --autoplay --report -` runs it.
TEST(SteadyPlay, AnAutoplayedRunStaysOffTheHeapAndTheReportCountsItsPickups) {
  for (const std::uint64_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    testing::TempFolder folder;
    AppOptions options;
    options.headless = true;
    options.scene = kTrack;
    options.seconds = kRunSeconds;
    options.seed = seed;
    options.autoplay = true;
    options.dataDir = folder.Path().string();
    options.reportPath = "-";
    std::ostringstream out;
    std::ostringstream err;

    App app(options, out, err);
    ASSERT_EQ(app.Run(), 0) << err.str();
    const auto report = testing::ParseJson(out.str());
    ASSERT_TRUE(report) << out.str();

    EXPECT_EQ(Number(*report, "play_frame_allocations"), 0.0);
    EXPECT_GE(Number(*report, "play_frames"), kMeasuredSecondsAtLeast * kFramesPerSecond);
    EXPECT_GT(Number(*report, "coins_collected"), 0.0);
    EXPECT_GT(Number(*report, "gems_collected"), 0.0);
    // A restart after a death builds the track anew, which takes the heap.
    if (Number(*report, "deaths") == 0.0) {
      EXPECT_EQ(Number(*report, "heap_allocations_after_warmup"), 0.0);
    }
  }
}

}  // namespace
}  // namespace zorvane
