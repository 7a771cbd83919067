/*
 * Checks the leaderboards and achievements that LocalGameServices keeps in game-services.txt.
 * Cases submit scores or unlock achievements, then open another account on the same folder to see
 * what reached the disk. The fixture supplies a clock that moves only when a case changes it, and
 * a presenter that stores the last screen shown. Other cases write the file by hand first, to see
 * how damaged or untimed entries are read, or block the write to see that a failure leaves nothing
 * behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalGameServices.h"

namespace zorvane {
namespace {

constexpr char kBoard[] = "CgkI_highscore";

class LocalGameServicesTest : public ::testing::Test {
 protected:
  // Each call opens the same folder again, so a second call in a case acts as a relaunch. The
  // hooks capture the fixture and not the local account, so they stay valid when the account is
  // returned.
  LocalGameServices SignedIn() {
    LocalGameServices account(folder.Path());
    account.SetScreenPresenter([this](const ServiceScreen& screen) { shown = screen; });
    account.SetClock([this] { return now; });
    account.SignIn();
    return account;
  }

  // Submits and returns what the callback reported.
  static std::optional<bool> Submit(LocalGameServices& account, std::string_view board, std::int64_t score) {
    // Stays empty unless the callback runs before SubmitScore returns, so comparing it with true
    // or false also fails when no answer came. The callback writes to this local and must not be
    // kept for later.
    std::optional<bool> reported;
    account.SubmitScore(board, score, [&](bool ok) { reported = ok; });
    return reported;
  }

  static std::vector<std::int64_t> Scores(const std::vector<LocalGameServices::Run>& runs) {
    std::vector<std::int64_t> scores;
    for (const LocalGameServices::Run& run : runs) scores.push_back(run.score);
    return scores;
  }

  testing::TempFolder folder;
  // Read through the clock hook at the time of the call, so changing it also affects accounts that
  // are already open.
  std::int64_t now = 1798000000;  // late December 2026
  std::optional<ServiceScreen> shown;
};

TEST_F(LocalGameServicesTest, LeaderboardKeepsTheBestScoreAcrossReopening) {
  {
    // The scope ends this account before the next one opens, so the score found later can only
    // come from the file.
    LocalGameServices account = SignedIn();
    EXPECT_EQ(Submit(account, kBoard, 120), true);
    EXPECT_EQ(Submit(account, kBoard, 80), true) << "a lower score is accepted";
    EXPECT_EQ(account.BestScore(kBoard), 120);
  }
  LocalGameServices reopened = SignedIn();
  EXPECT_EQ(reopened.BestScore(kBoard), 120);
  // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrower type anywhere
  // on the way to the file and back would change it.
  EXPECT_EQ(Submit(reopened, kBoard, 5000000000), true);
  // Opened while the other account is still alive, so the score must be on disk when SubmitScore
  // returns and not only once the account is destroyed.
  EXPECT_EQ(LocalGameServices(folder.Path()).BestScore(kBoard), 5000000000) << "64-bit scores";
  EXPECT_FALSE(reopened.BestScore("other board").has_value());
}

TEST_F(LocalGameServicesTest, UnlockedAchievementsStayUnlocked) {
  {
    LocalGameServices account = SignedIn();
    bool reported = false;
    account.UnlockAchievement("CgkI_revive", [&](bool ok) { reported = ok; });
    EXPECT_TRUE(reported);
    // Unlocking again must do no harm, and the callback may be left out.
    account.UnlockAchievement("CgkI_revive");
    // Tabs separate the fields and newlines the records in the file, so an id holding both
    // survives only if they are escaped.
    account.UnlockAchievement("id with\ttab and\nnewline");
  }
  // This account never signs in: what is stored can be read without it, while submitting needs it.
  LocalGameServices reopened(folder.Path());
  EXPECT_TRUE(reopened.IsUnlocked("CgkI_revive"));
  EXPECT_TRUE(reopened.IsUnlocked("id with\ttab and\nnewline"));
  EXPECT_FALSE(reopened.IsUnlocked("CgkI_daily"));
}

TEST_F(LocalGameServicesTest, RequestsFailWhileSignedOutOrWithBadIds) {
  LocalGameServices account(folder.Path());
  EXPECT_FALSE(account.IsSignedIn());
  EXPECT_EQ(Submit(account, kBoard, 10), false);
  EXPECT_FALSE(account.BestScore(kBoard).has_value());

  account.SignIn();
  EXPECT_EQ(Submit(account, "", 10), false);
  // One character over the limit, the shortest id that is too long.
  EXPECT_EQ(Submit(account, std::string(LocalGameServices::kMaxIdLength + 1, 'x'), 10), false);
  // The file is first created by a successful write, so its absence covers all three refused
  // submits above.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "game-services.txt")) << "nothing was kept";
}

TEST_F(LocalGameServicesTest, AFailedWriteIsReportedAndNotKept) {
  LocalGameServices account = SignedIn();
  ASSERT_EQ(Submit(account, kBoard, 50), true);
  // A directory with the temporary file's name makes the write fail while game-services.txt itself
  // stays intact.
  std::filesystem::create_directory(folder.Path() / "game-services.txt.tmp");

  EXPECT_EQ(Submit(account, kBoard, 90), false);
  // The value in memory must fall back to 50 too, or the account would show a score that the next
  // launch does not have.
  EXPECT_EQ(account.BestScore(kBoard), 50);
  // Starts as true, so the check below passes only if the callback really ran and reported false.
  bool unlocked = true;
  account.UnlockAchievement("CgkI_revive", [&](bool ok) { unlocked = ok; });
  EXPECT_FALSE(unlocked);
  EXPECT_FALSE(account.IsUnlocked("CgkI_revive"));

  std::filesystem::remove(folder.Path() / "game-services.txt.tmp");
  EXPECT_EQ(Submit(account, kBoard, 90), true) << "the same score goes through once writing works";
  EXPECT_EQ(LocalGameServices(folder.Path()).BestScore(kBoard), 90);
}

TEST_F(LocalGameServicesTest, DamagedEntriesAreIgnored) {
  // One good record, a score that is not a number, a record with no score and an achievement with
  // an empty id. Only the first may be loaded, and the others must not stop it from loading.
  std::ofstream(folder.Path() / "game-services.txt") << "leaderboard\tgood\t42\nleaderboard\tbad\t4x2\n"
                                                        "leaderboard\tnumberless\nachievement\t\n";
  LocalGameServices account(folder.Path());
  EXPECT_EQ(account.BestScore("good"), 42);
  EXPECT_FALSE(account.BestScore("bad").has_value());
  EXPECT_FALSE(account.BestScore("numberless").has_value());
  EXPECT_FALSE(account.IsUnlocked(""));
}

TEST_F(LocalGameServicesTest, ScreensHandTheGameWhatTheAccountHoldsWithItsMoments) {
  LocalGameServices account = SignedIn();
  Submit(account, kBoard, 300);
  // One day passes between the runs, so each entry's moment tells which submit it came from: 450
  // carries the new time and 300 the time 86400 seconds earlier.
  now += 86400;
  Submit(account, kBoard, 450);
  account.UnlockAchievement("CgkI_quests");

  account.ShowLeaderboards();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->kind, ServiceScreen::Kind::kLeaderboards);
  ASSERT_EQ(shown->entries.size(), 2u);
  EXPECT_EQ(shown->entries[0].score, 450) << "best first";
  EXPECT_EQ(shown->entries[0].unixSeconds, now);
  EXPECT_EQ(shown->entries[1].unixSeconds, now - 86400);
  EXPECT_EQ(shown->entries[1].id, kBoard);

  // The presenter overwrites the same variable, so the changed kind shows that a second screen
  // arrived.
  account.ShowAchievements();
  EXPECT_EQ(shown->kind, ServiceScreen::Kind::kAchievements);
  ASSERT_EQ(shown->entries.size(), 1u);
  EXPECT_EQ(shown->entries[0].id, "CgkI_quests");
  EXPECT_EQ(shown->entries[0].unixSeconds, now);
  EXPECT_EQ(shown->playerName, "Local player");
}

TEST_F(LocalGameServicesTest, ABoardKeepsTheBestTenRunsWithTheirMomentsAcrossReopening) {
  {
    LocalGameServices account = SignedIn();
    // Twelve runs, 10 to 120, go to a board that holds ten, so 10 and 20 drop out and 30 is the
    // lowest kept.
    for (std::int64_t score = 10; score <= 120; score += 10) {
      EXPECT_EQ(Submit(account, kBoard, score), true);
      now += 60;
    }
    EXPECT_EQ(Submit(account, kBoard, 5), true) << "too low for the board: accepted, not kept";
    // 70 is already on the board. The list below holds it once and still ends in 30, so the repeat
    // took no place.
    EXPECT_EQ(Submit(account, kBoard, 70), true) << "the same run again";
  }
  LocalGameServices reopened(folder.Path());
  const std::vector<LocalGameServices::Run> runs = reopened.Runs(kBoard);
  EXPECT_EQ(Scores(runs), (std::vector<std::int64_t>{120, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
  // 120 was the twelfth run, submitted after eleven steps of 60 seconds, so its moment is the
  // start plus 660.
  EXPECT_EQ(runs.front().unixSeconds, 1798000000 + 11 * 60);
  EXPECT_EQ(reopened.BestScore(kBoard), 120);
}

TEST_F(LocalGameServicesTest, AFileOfAnOlderVersionStillReads) {
  // The first two records have no time field and the third has one; both forms must load from the
  // same file.
  std::ofstream(folder.Path() / "game-services.txt")
      << "leaderboard\tHighscore\t250\nachievement\tCgkI_revive\n"
         "achievement\tCgkI_daily\t1798000000\n";
  LocalGameServices account = SignedIn();
  EXPECT_EQ(account.BestScore("Highscore"), 250);
  ASSERT_EQ(account.Runs("Highscore").size(), 1u);
  // A missing time stays empty and is not replaced by zero or by the current time.
  EXPECT_FALSE(account.Runs("Highscore")[0].unixSeconds.has_value());
  account.ShowAchievements();
  ASSERT_EQ(shown->entries.size(), 2u);
  EXPECT_FALSE(shown->entries[0].unixSeconds.has_value());
  EXPECT_EQ(shown->entries[1].unixSeconds, 1798000000);

  // This submit rewrites the file, and the untimed 250 must be carried over into it.
  EXPECT_EQ(Submit(account, "Highscore", 400), true);
  EXPECT_EQ(Scores(LocalGameServices(folder.Path()).Runs("Highscore")), (std::vector<std::int64_t>{400, 250}))
      << "the old best stays on the board";
}

TEST_F(LocalGameServicesTest, WithoutAPresenterTheScreensShowNothing) {
  LocalGameServices account(folder.Path());
  account.SignIn();
  // Gives the account something to show, so the empty output is due to the missing presenter and
  // not to an empty account.
  account.UnlockAchievement("CgkI_quests");
  ::testing::internal::CaptureStdout();
  account.ShowAchievements();
  account.ShowLeaderboards();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace zorvane
