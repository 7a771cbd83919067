/*
 * Checks when LocalRatingPrompt may ask for a rating. Cases count events, call ShowIfAllowed
 * through Ask, and compare both the callback's answer and the number of times the presenter ran.
 * Opening another prompt on the same folder shows that the counts and the mark of having asked are
 * kept on disk.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalRatingPrompt.h"

namespace zorvane {
namespace {

class LocalRatingPromptTest : public ::testing::Test {
 protected:
  // Asks to show; returns what the callback said and counts what was shown.
  std::optional<bool> Ask(LocalRatingPrompt& prompt) {
    std::optional<bool> shown;
    // Set on each call because a prompt opened after a relaunch has no presenter yet. The counter
    // belongs to the fixture, so it adds up over all prompts of a case.
    prompt.SetPresenter([this] { ++presented; });
    prompt.ShowIfAllowed([&](bool s) { shown = s; });
    return shown;
  }

  testing::TempFolder folder;
  int presented = 0;
};

TEST_F(LocalRatingPromptTest, AsksOnlyAfterEnoughEventsAndOnlyOnce) {
  LocalRatingPrompt prompt(folder.Path());
  // Stops one event short of the threshold. The two names alternate, so the limit applies to their
  // sum and not to either one.
  for (int i = 1; i < LocalRatingPrompt::kEventsBeforePrompt; ++i) {
    prompt.CountEvent(i % 2 == 0 ? "MenuOpened" : "RunEnded");
    EXPECT_EQ(Ask(prompt), false) << "after " << i << " events";
  }
  prompt.CountEvent("MenuOpened");
  EXPECT_EQ(Ask(prompt), true);
  EXPECT_EQ(Ask(prompt), false);
  EXPECT_EQ(presented, 1);
}

TEST_F(LocalRatingPromptTest, CountsAndTheAskedMarkSurviveRelaunching) {
  {
    LocalRatingPrompt prompt(folder.Path());
    for (int i = 1; i < LocalRatingPrompt::kEventsBeforePrompt; ++i) prompt.CountEvent("MenuOpened");
  }
  {
    LocalRatingPrompt prompt(folder.Path());
    EXPECT_EQ(prompt.EventCount("MenuOpened"), LocalRatingPrompt::kEventsBeforePrompt - 1);
    prompt.CountEvent("MenuOpened");
    EXPECT_EQ(Ask(prompt), true);
  }
  LocalRatingPrompt relaunched(folder.Path());
  // The event count is already past the threshold here, so only the stored mark can cause the
  // refusal.
  relaunched.CountEvent("MenuOpened");
  EXPECT_TRUE(relaunched.WasShown());
  EXPECT_EQ(Ask(relaunched), false) << "never asked twice";
  EXPECT_EQ(presented, 1);
}

TEST_F(LocalRatingPromptTest, DoesNotAskWhenItCouldNotRememberHavingAsked) {
  LocalRatingPrompt prompt(folder.Path());
  for (int i = 0; i < LocalRatingPrompt::kEventsBeforePrompt; ++i) prompt.CountEvent("MenuOpened");
  // Blocks the temporary file, so the mark cannot be saved. Saving must come before presenting, or
  // the player would be asked again at the next launch.
  std::filesystem::create_directory(folder.Path() / "rating.txt.tmp");
  EXPECT_EQ(Ask(prompt), false);
  EXPECT_EQ(presented, 0);
  EXPECT_FALSE(prompt.WasShown());
}

}  // namespace
}  // namespace zorvane
