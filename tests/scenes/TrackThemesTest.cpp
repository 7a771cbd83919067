/*
 * Checks the table of track themes and then the scenes built from it. The first tests look at the
 * data alone: lookup by level and scene, keys, music and skies that differ between themes, and the
 * lists that other code indexes by level. The last one loads each track through the game's own
 * scene registration and compares the cameras, sprites, lines and rows found there with the theme
 * of that level.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/GameScenes.h"
#include "scenes/TrackLayout.h"
#include "scenes/TrackThemes.h"
#include "track/Parallax.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(TrackThemes, ALevelOutsideTheTableTakesTheFirst) {
  // Addresses are compared, not contents, so a fallback has to return the very first entry of the
  // table and not a copy of it.
  EXPECT_EQ(&TrackThemes::ForLevel(-1), &TrackThemes::ForLevel(0));
  EXPECT_EQ(&TrackThemes::ForLevel(kTrackThemeCount), &TrackThemes::ForLevel(0));
  // Scene 3 being level 1 puts level 0 at scene 2. Scene 1 lies below that and falls back to the
  // first entry.
  EXPECT_EQ(&TrackThemes::ForScene(3), &TrackThemes::ForLevel(1));
  EXPECT_EQ(&TrackThemes::ForScene(1), &TrackThemes::ForLevel(0)) << "the menu is no level";
  EXPECT_EQ(TrackThemes::All().size(), static_cast<std::size_t>(kTrackThemeCount));
}

// Sprite ids are made from the keys, so two themes with one key would paint
// over each other; each theme must also look and sound like its own place.
TEST(TrackThemes, EveryThemeIsAPlaceOfItsOwn) {
  // A lower bound, so the table can grow without a change here.
  ASSERT_GE(kTrackThemeCount, 6);
  std::set<std::string> keys, names, skies, music;
  for (const TrackTheme& theme : TrackThemes::All()) {
    SCOPED_TRACE(std::string(theme.key));
    EXPECT_FALSE(theme.name.empty());
    EXPECT_TRUE(keys.insert(std::string(theme.key)).second) << "a second theme with this key";
    names.insert(std::string(theme.name));
    const Color& top = theme.look.skyTop;
    // Turns the colour into text to make it a set key. Two skies count as the same when their red,
    // green and blue agree to six decimals; alpha is left out.
    skies.insert(std::to_string(top.r) + "," + std::to_string(top.g) + "," + std::to_string(top.b));
    EXPECT_FALSE(theme.music[0].empty()) << "a theme plays music";
    // The first clip is required, while later slots may be empty and are skipped. A clip used
    // twice fails even within one theme.
    for (const std::string_view clip : theme.music) {
      if (!clip.empty()) {
        EXPECT_TRUE(music.insert(std::string(clip)).second) << clip << " is another's";
      }
    }
    EXPECT_EQ(theme.palette.trail.end.a, 0.0f) << "the trail fades out at its tail";
    EXPECT_GT(theme.palette.trail.start.a, 0.0f);
    // Single weights may be zero, which leaves that set out; a total of zero would leave nothing
    // to choose from.
    int weights = 0;
    for (const std::uint8_t w : theme.tunables.setWeights) weights += w;
    EXPECT_GT(weights, 0) << "some set can come";
  }
  // The keys were shown to be unique above, so their number equals the number of themes, and a
  // smaller set of names means that two themes share one.
  EXPECT_EQ(names.size(), keys.size());
  EXPECT_EQ(skies.size(), keys.size()) << "every sky is its own";
}

TEST(TrackThemes, TheFiguresListsHoldEveryThemeByLevel) {
  const auto trails = TrackThemes::TrailColors();
  const auto switches = TrackThemes::ShapeVFXColors();
  const auto dust = TrackThemes::DustColors();
  // The sizes are asserted first because the loop indexes all three lists by level.
  ASSERT_EQ(trails.size(), static_cast<std::size_t>(kTrackThemeCount));
  ASSERT_EQ(switches.size(), trails.size());
  ASSERT_EQ(dust.size(), trails.size());
  for (int level = 0; level < kTrackThemeCount; ++level) {
    const TrackPalette& palette = TrackThemes::ForLevel(level).palette;
    const auto i = static_cast<std::size_t>(level);
    EXPECT_EQ(trails[i], palette.trail) << level;
    EXPECT_EQ(switches[i], palette.shapeVFX) << level;
    EXPECT_EQ(dust[i], palette.dust) << level;
  }
}

TEST(TrackThemes, TheLevelTableNamesEachLevelsSceneAndPictures) {
  const std::vector<TrackLevel> levels = TrackThemes::Levels();
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kTrackThemeCount));
  for (int level = 0; level < kTrackThemeCount; ++level) {
    const TrackLevel& entry = levels[static_cast<std::size_t>(level)];
    const TrackTheme& theme = TrackThemes::ForLevel(level);
    // Track scenes are numbered without gaps in table order, so moving a theme in the table also
    // moves its scene.
    EXPECT_EQ(entry.sceneIndex, SceneId::kFirstTrack + level);
    EXPECT_EQ(entry.name, theme.name);
    // The picture names are made from the key, not from the display name, so changing a key also
    // changes the pictures asked for.
    EXPECT_EQ(entry.picture, "level_" + std::string(theme.key));
    EXPECT_EQ(entry.backdrop, "backdrop_" + std::string(theme.key));
    EXPECT_EQ(entry.clouds, "clouds_" + std::string(theme.key));
  }
}

// Each track scene, as the game builds it, shows its own theme: its sky, its
// rows and ground, its weights, and obstacle sets dressed in its look.
TEST(TrackThemes, EachTrackSceneIsBuiltFromItsOwnTheme) {
  for (int level = 0; level < kTrackThemeCount; ++level) {
    const TrackTheme& theme = TrackThemes::ForLevel(level);
    const std::string key(theme.key);
    SCOPED_TRACE(key);
    // Each level gets new services and a new runtime, but the broker is static and has to be reset
    // by hand.
    EventBroker::ResetForTests();
    HeadlessServices services;
    services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
    Runtime rt(services.Services());
    RegisterGameScenes(rt.Scenes());
    ASSERT_TRUE(rt.Scenes().LoadNow(TrackThemes::SceneOf(level)));
    rt.Frame(kFrame);  // the pool makes its copies on its first frame

    EXPECT_EQ(Camera::Main(rt)->backgroundColor, theme.palette.sky);
    std::set<std::string> sprites;
    // Counted so that the colour checks in the loop cannot pass merely because no spikes or chains
    // were found.
    int spikes = 0, chains = 0;
    for (const auto& object : rt.Objects()) {
      if (const SpriteRenderer* rend = object->GetComponent<SpriteRenderer>()) {
        sprites.insert(rend->sprite);
        if (rend->sprite == "spikes") {
          EXPECT_EQ(rend->color, theme.look.spikeTint);
          ++spikes;
        }
      }
      if (const LineRenderer* line = object->GetComponent<LineRenderer>()) {
        EXPECT_EQ(line->startColor, theme.look.chain);
        ++chains;
      }
      // Only rows with an obstacleParent are compared; other Parallax rows are passed over.
      if (const Parallax* row = object->GetComponent<Parallax>(); row != nullptr && row->obstacleParent) {
        EXPECT_EQ(row->setWeights, theme.tunables.setWeights);
      }
    }
    EXPECT_GT(spikes, 0);
    EXPECT_GT(chains, 0);
    // The set holds a name once however many renderers use it, so the counts mean present or
    // absent. A bare name such as "ground" would show a part that did not get its theme's suffix.
    for (const char* part :
         {"sky", "scenery_far", "scenery_near", "ground", "gate_frame", "hazard_wall", "ground_block"}) {
      EXPECT_EQ(sprites.count(std::string(part) + "_" + key), 1u) << part;
      EXPECT_EQ(sprites.count(part), 0u) << part << " undressed";
    }
    // Reset once more so that the next level or test does not inherit this scene's broker state.
    EventBroker::ResetForTests();
  }
}

}  // namespace
}  // namespace zorvane
