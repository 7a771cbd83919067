#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "app/App.h"
#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/QuestKeys.h"
#include "game/SceneIds.h"
#include "game/SoundIds.h"
#include "platform/services/TempFolder.h"

namespace zorvane {
namespace {

// Long enough for the autoplayed figure to pass gates of several shapes,
// springs and spiked balls and to take every kind of pickup. The distance
// achievements wait for a run's end, which autoplay does not reach.
constexpr double kRunSeconds = 120.0;

// Every quest key, achievement id and sound number raised through the hub
// while it lives.
class RaisedNames {
 public:
  RaisedNames() {
    EventBroker::quest.Add(this, &RaisedNames::Quest);
    EventBroker::increaseAchievementCounter.Add(this, &RaisedNames::Achievement);
    EventBroker::playSound.Add(this, &RaisedNames::Sound);
  }
  ~RaisedNames() {
    EventBroker::quest.Remove(this, &RaisedNames::Quest);
    EventBroker::increaseAchievementCounter.Remove(this, &RaisedNames::Achievement);
    EventBroker::playSound.Remove(this, &RaisedNames::Sound);
  }
  RaisedNames(const RaisedNames&) = delete;
  RaisedNames& operator=(const RaisedNames&) = delete;

  std::set<std::string> questKeys;
  std::set<std::string> achievementIds;
  std::set<int> sounds;

 private:
  void Quest(std::string_view key, int) { questKeys.emplace(key); }
  void Achievement(std::string_view id, int) { achievementIds.emplace(id); }
  void Sound(int number) { sounds.insert(number); }
};

// The real track played by the autoplay driver, as
// `zorvane --headless --scene 2 --autoplay` runs it: every name gameplay
// raises must be one its table declares, or the game's counters and saved
// keys would silently miss it.
TEST(GameplayNames, EveryNameRaisedOnAnAutoplayedTrackIsInItsTable) {
  RaisedNames raised;
  testing::TempFolder folder;
  AppOptions options;
  options.headless = true;
  options.scene = SceneId::kFirstTrack;
  options.seconds = kRunSeconds;
  options.seed = 3;
  options.autoplay = true;
  options.dataDir = folder.Path().string();
  std::ostringstream out;
  std::ostringstream err;

  App app(options, out, err);
  ASSERT_EQ(app.Run(), 0) << err.str();

  for (const std::string& key : raised.questKeys) EXPECT_TRUE(QuestKey::Contains(key)) << key;
  for (const std::string& id : raised.achievementIds) EXPECT_TRUE(AchievementId::Contains(id)) << id;
  for (const int number : raised.sounds) {
    EXPECT_GE(number, 0);
    EXPECT_LT(number, SoundId::kCount);
  }
  // The run reached the raise paths at all.
  EXPECT_TRUE(raised.questKeys.contains(std::string(QuestKey::kJumps)));
  EXPECT_TRUE(raised.questKeys.contains(std::string(QuestKey::kCollectGems)));
  EXPECT_TRUE(raised.questKeys.contains(std::string(QuestKey::kPickUpCoins)));
  EXPECT_TRUE(raised.achievementIds.contains(std::string(AchievementId::kCollectPowerUps)));
  EXPECT_TRUE(raised.achievementIds.contains(std::string(AchievementId::kOvercomeCircular)));
  EXPECT_TRUE(raised.sounds.contains(SoundId::kGatePassed));
}

}  // namespace
}  // namespace zorvane
