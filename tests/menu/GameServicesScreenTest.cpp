/*
 * The tests check how the leaderboard and achievement screen turns service data into text. Day()
 * is tested alone, as it needs only a time and a UTC offset. The other tests build the real panel,
 * fill it with Show() and read it back row by row through Row(), which gives an empty list for a
 * hidden row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "menu/GameServicesScreen.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Label.h"
#include "scenes/menu/GameServicesScreenPanel.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

constexpr std::int64_t kChristmas2026 = 1798156800;  // 2026-12-25 00:00 UTC

TEST(GameServicesScreenDayTest, TheDayIsTheLocalOne) {
  struct Case {
    std::int64_t unixSeconds;
    std::int64_t offset;
    std::string day;
  };
  // The cases sit around midnight. One hour before it, an offset of +2 h makes 23:00 on the 24th
  // into 01:00 on the 25th; one hour after it, -5 h makes 01:00 on the 25th into 20:00 on the
  // 24th. 29 Feb 2000 covers the leap day of a century year divisible by 400.
  const std::vector<Case> cases = {
      {kChristmas2026, 0, "25 Dec 2026"},
      {kChristmas2026 - 1, 0, "24 Dec 2026"},
      {kChristmas2026 - 3600, 2 * 3600, "25 Dec 2026"},
      {kChristmas2026 + 3600, -5 * 3600, "24 Dec 2026"},
      {0, 0, "1 Jan 1970"},
      {951782400, 0, "29 Feb 2000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameServicesScreen::Day(c.unixSeconds, c.offset), c.day) << c.unixSeconds;
}

class GameServicesScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sets the UTC offset to zero, so the expected dates hold whatever time zone the machine is
    // in.
    rt.GetTime().Clock().Set(std::chrono::system_clock::time_point{}, std::chrono::seconds{0});
    rt.BeginBuild();
    UiBuilder ui(rt);
    screen = &BuildGameServicesScreenPanel(ui);
    rt.EndBuild();
  }
  std::vector<std::string> Row(std::size_t i) {
    const GameServicesScreen::Row& r = screen->rows[i];
    if (!r.row->ActiveSelf()) return {};
    return {r.rank->Text(), r.name->Text(), r.value->Text(), r.date->Text()};
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  GameServicesScreen* screen = nullptr;
};

TEST_F(GameServicesScreenTest, TheLeaderboardRanksTheRunsOfTheGamesBoardWithDistanceAndDay) {
  services.gameServices.SetScreenPresenter({});
  // The 9000 on the other board must be left out and must not use up a rank: 130 becomes second,
  // not third. An entry without a time shows "-" as its day.
  screen->Show({ServiceScreen::Kind::kLeaderboards,
                "Local player",
                {{"Highscore", 512, kChristmas2026}, {"OtherBoard", 9000, {}}, {"Highscore", 130, {}}}});

  EXPECT_TRUE(screen->panel->ActiveSelf());
  EXPECT_EQ(screen->title->Text(), "Leaderboard");
  EXPECT_EQ(Row(0), (std::vector<std::string>{"1.", "Local player", "512 m", "25 Dec 2026"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"2.", "Local player", "130 m", "-"}));
  EXPECT_TRUE(Row(2).empty());
  EXPECT_EQ(screen->emptyText->Text(), "");

  screen->CloseBtn();
  EXPECT_FALSE(screen->panel->ActiveSelf());
}

TEST_F(GameServicesScreenTest, TheAchievementsShowTheGamesTitlesAndAnEmptyScreenSaysSo) {
  screen->Show({ServiceScreen::Kind::kAchievements,
                "Local player",
                {{"Reviveyourself", 0, kChristmas2026}, {"SomethingElse", 0, {}}}});
  EXPECT_EQ(screen->title->Text(), "Achievements");
  EXPECT_EQ(Row(0), (std::vector<std::string>{"", "Revive yourself", "Unlocked", "25 Dec 2026"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"", "SomethingElse", "Unlocked", "-"}));

  // The second Show must hide the rows filled by the first one, not merely add the message for an
  // empty list.
  screen->Show({ServiceScreen::Kind::kAchievements, "Local player", {}});
  EXPECT_TRUE(Row(0).empty());
  EXPECT_EQ(screen->emptyText->Text(), "No achievement unlocked yet");
}

}  // namespace
}  // namespace zorvane
