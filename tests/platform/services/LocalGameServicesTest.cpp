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
  LocalGameServices SignedIn() {
    LocalGameServices account(folder.Path());
    account.SetPresenter([this](std::string_view title, const std::vector<std::string>& lines) {
      shownTitle = title;
      shownLines = lines;
    });
    account.SignIn();
    return account;
  }

  // Submits and returns what the callback reported.
  static std::optional<bool> Submit(LocalGameServices& account, std::string_view board, std::int64_t score) {
    std::optional<bool> reported;
    account.SubmitScore(board, score, [&](bool ok) { reported = ok; });
    return reported;
  }

  testing::TempFolder folder;
  std::string shownTitle;
  std::vector<std::string> shownLines;
};

TEST_F(LocalGameServicesTest, LeaderboardKeepsTheBestScoreAcrossReopening) {
  {
    LocalGameServices account = SignedIn();
    EXPECT_EQ(Submit(account, kBoard, 120), true);
    EXPECT_EQ(Submit(account, kBoard, 80), true) << "a lower score is accepted, not kept";
    EXPECT_EQ(account.BestScore(kBoard), 120);
  }
  LocalGameServices reopened = SignedIn();
  EXPECT_EQ(reopened.BestScore(kBoard), 120);
  EXPECT_EQ(Submit(reopened, kBoard, 5000000000), true);
  EXPECT_EQ(LocalGameServices(folder.Path()).BestScore(kBoard), 5000000000) << "64-bit scores";
  EXPECT_FALSE(reopened.BestScore("other board").has_value());
}

TEST_F(LocalGameServicesTest, UnlockedAchievementsStayUnlocked) {
  {
    LocalGameServices account = SignedIn();
    bool reported = false;
    account.UnlockAchievement("CgkI_revive", [&](bool ok) { reported = ok; });
    EXPECT_TRUE(reported);
    account.UnlockAchievement("CgkI_revive");
    account.UnlockAchievement("id with\ttab and\nnewline");
  }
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
  EXPECT_EQ(Submit(account, std::string(LocalGameServices::kMaxIdLength + 1, 'x'), 10), false);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "game-services.txt")) << "nothing was kept";
}

TEST_F(LocalGameServicesTest, AFailedWriteIsReportedAndNotKept) {
  LocalGameServices account = SignedIn();
  ASSERT_EQ(Submit(account, kBoard, 50), true);
  std::filesystem::create_directory(folder.Path() / "game-services.txt.tmp");

  EXPECT_EQ(Submit(account, kBoard, 90), false);
  EXPECT_EQ(account.BestScore(kBoard), 50);
  bool unlocked = true;
  account.UnlockAchievement("CgkI_revive", [&](bool ok) { unlocked = ok; });
  EXPECT_FALSE(unlocked);
  EXPECT_FALSE(account.IsUnlocked("CgkI_revive"));

  std::filesystem::remove(folder.Path() / "game-services.txt.tmp");
  EXPECT_EQ(Submit(account, kBoard, 90), true) << "the same score goes through once writing works";
  EXPECT_EQ(LocalGameServices(folder.Path()).BestScore(kBoard), 90);
}

TEST_F(LocalGameServicesTest, DamagedEntriesAreIgnored) {
  std::ofstream(folder.Path() / "game-services.txt") << "leaderboard\tgood\t42\nleaderboard\tbad\t4x2\n"
                                                        "leaderboard\tnumberless\nachievement\t\n";
  LocalGameServices account(folder.Path());
  EXPECT_EQ(account.BestScore("good"), 42);
  EXPECT_FALSE(account.BestScore("bad").has_value());
  EXPECT_FALSE(account.BestScore("numberless").has_value());
  EXPECT_FALSE(account.IsUnlocked(""));
}

TEST_F(LocalGameServicesTest, ScreensListWhatTheAccountHolds) {
  LocalGameServices account = SignedIn();
  Submit(account, kBoard, 300);
  account.UnlockAchievement("CgkI_quests");

  account.ShowLeaderboards();
  EXPECT_EQ(shownLines, (std::vector<std::string>{std::string(kBoard) + ": 300"}));
  account.ShowAchievements();
  EXPECT_EQ(shownLines, (std::vector<std::string>{"CgkI_quests"}));
  EXPECT_NE(shownTitle.find("Local player"), std::string::npos);
}

}  // namespace
}  // namespace zorvane
