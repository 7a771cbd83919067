// The game's own scenes, run in-process as `zorvane --headless --scene S
// --screenshot FILE --at T` would run them: the pictures are not blank and
// carry drawn text.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "app/App.h"
#include "platform/sdl/PngPicture.h"
#include "platform/services/TempFolder.h"

namespace zorvane {
namespace {

using testing::PngPicture;

// The share of the picture taken by its commonest colour, in [0, 1].
double CommonestShare(const PngPicture& shot) {
  std::map<std::uint32_t, int> counts;
  for (int y = 0; y < shot.Height(); y += 4) {
    for (int x = 0; x < shot.Width(); x += 4) ++counts[shot.At(x, y)];
  }
  int most = 0, total = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count), total += count;
  return static_cast<double>(most) / total;
}

// Near-white pixels in a rectangle: the game's captions are white or nearly.
int Whitish(const PngPicture& shot, int x0, int y0, int w, int h) {
  int count = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const std::uint32_t p = shot.At(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      count += std::min({r, g}) > 200 && b > 30 ? 1 : 0;
    }
  }
  return count;
}

class HeadlessScreenshots : public ::testing::Test {
 protected:
  PngPicture Shoot(int scene, double at) {
    const std::string file = (folder.Path() / ("scene" + std::to_string(scene) + ".png")).string();
    AppOptions options;
    options.headless = true;
    options.scene = scene;
    options.seconds = at + 0.1;
    options.seed = 7;
    options.dataDir = (folder.Path() / "data").string();
    options.screenshots = {{file, at}};
    std::ostringstream out, err;
    App app(options, out, err);
    EXPECT_EQ(app.Run(), 0) << err.str();
    return PngPicture(file);
  }

  testing::TempFolder folder;
};

TEST_F(HeadlessScreenshots, TheSplashShowsItsTitle) {
  const PngPicture shot = Shoot(0, 0.5);
  ASSERT_TRUE(shot.Loaded());
  EXPECT_EQ(shot.Width(), 1280);
  EXPECT_EQ(shot.Height(), 720);
  const std::uint32_t backdrop = shot.At(5, 5);
  EXPECT_GT(shot.CountDiffering(340, 240, 600, 240, backdrop), 5000) << "the title in the middle";
  EXPECT_EQ(shot.CountDiffering(0, 560, 1280, 160, backdrop), 0) << "and the backdrop below it";
}

TEST_F(HeadlessScreenshots, TheMenuShowsItsTitleAndButtons) {
  const PngPicture shot = Shoot(1, 1.5);
  ASSERT_TRUE(shot.Loaded());
  EXPECT_LT(CommonestShare(shot), 0.9) << "more than a backdrop";
  EXPECT_GT(Whitish(shot, 0, 0, 1280, 240), 3000) << "captions in the top third";
}

TEST_F(HeadlessScreenshots, ARunningTrackShowsTheWorldAndTheHud) {
  const PngPicture shot = Shoot(2, 6.0);
  ASSERT_TRUE(shot.Loaded());
  EXPECT_LT(CommonestShare(shot), 0.6) << "sky, scenery and ground, not one flat colour";
  EXPECT_GT(Whitish(shot, 0, 0, 1280, 200), 500) << "the score and counters";
}

}  // namespace
}  // namespace zorvane
