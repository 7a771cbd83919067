/*
 * Launches the whole app headless on the track scene with an autoplay pilot of limited skill, and
 * judges it by the JSON report it prints and the high score it leaves in its data folder. Each
 * launch starts from reset globals and a new folder, so launches can be compared with one another.
 * One test checks that deaths, revives, adverts and saved runs add up; the other checks that seed
 * and skill alone decide the game fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/App.h"
#include "app/MiniJson.h"
#include "app/RunReport.h"
#include "game/SaveKeys.h"
#include "platform/services/TempFolder.h"
#include "platform/store/OpenPreferenceStore.h"
#include "support/GameGlobals.h"

namespace zorvane {
namespace {

using testing::JsonValue;

constexpr int kTrack = 2;

double Number(const JsonValue& doc, std::string_view key) {
  const JsonValue* field = doc.Find(key);
  EXPECT_NE(field, nullptr) << key;
  // NaN fails the equality and at-least checks too, so a missing field cannot pass as a real
  // value.
  return field != nullptr ? field->number : std::nan("");
}

// The app's own measurements of the machine: every field it reserves but
// the frame count, the game time, the scene and the seed.
bool MachineField(std::string_view key) {
  const auto reserved = ReservedReportFields();
  const bool game = key == "frames" || key == "game_seconds" || key == "scene" || key == "seed";
  return !game && std::find(reserved.begin(), reserved.end(), key) != reserved.end();
}

struct SkilledRun {
  JsonValue report;
  int highscore = -1;
};

SkilledRun Play(std::uint64_t seed, double skill, double seconds) {
  testing::ResetGameGlobals();
  testing::TempFolder folder;
  AppOptions options;
  options.headless = true;
  options.scene = kTrack;
  options.seconds = seconds;
  options.seed = seed;
  options.autoplay = true;
  options.autoplaySkill = skill;
  options.dataDir = folder.Path().string();
  options.reportPath = "-";
  std::ostringstream out, err;
  {
    // The inner scope destroys the app before the store is opened on the same folder below.
    App app(options, out, err);
    EXPECT_EQ(app.Run(), 0) << err.str();
  }
  SkilledRun run;
  // Output that does not parse leaves the report empty, and the callers' Number lookups then fail.
  if (auto doc = testing::ParseJson(out.str())) run.report = *doc;
  std::ostringstream diagnostics;
  run.highscore = OpenPreferenceStore(folder.Path(), diagnostics)->GetInt(SaveKeys::kHighscore);
  return run;
}

// A pilot that misses like a person meets what a careful one never does:
// deaths, revive adverts watched and closed, end panels and restarts; and
// every run it ends is saved.
TEST(AutoplaySkill, AHalfSkilledPilotDiesIsRevivedAndEveryRunItEndsIsSaved) {
  const SkilledRun run = Play(1, 0.5, 300.0);
  const JsonValue& r = run.report;

  EXPECT_GE(Number(r, "deaths"), 5);
  EXPECT_GE(Number(r, "revives"), 1);
  EXPECT_GE(Number(r, "adverts_watched"), 1);
  EXPECT_GE(Number(r, "adverts_closed"), 1);
  EXPECT_GE(Number(r, "runs_started"), 3) << "end panels lead to new runs";
  EXPECT_EQ(Number(r, "runs_saved"), Number(r, "runs_started"));
  // The folder started empty, so the stored high score can only come from this launch.
  EXPECT_EQ(run.highscore, Number(r, "best_distance_m"));
}

TEST(AutoplaySkill, TheSameSeedAndSkillPlayTheSameRun) {
  const SkilledRun first = Play(3, 0.6, 120.0);
  const SkilledRun second = Play(3, 0.6, 120.0);
  ASSERT_EQ(first.report.members.size(), second.report.members.size());
  for (std::size_t i = 0; i < first.report.members.size(); ++i) {
    const auto& [key, value] = first.report.members[i];
    SCOPED_TRACE(key);
    if (!MachineField(key)) {
      // Fields are paired by position, so both reports must list them in the same order.
      EXPECT_EQ(second.report.members[i].second.number, value.number);
    }
  }
  EXPECT_GE(Number(first.report, "deaths"), 1);
  const SkilledRun other = Play(4, 0.6, 120.0);
  // Packs two results into one number: 12 gates and 140 m give 12140.
  EXPECT_NE(Number(other.report, "gates_passed") * 1000 + Number(other.report, "best_distance_m"),
            Number(first.report, "gates_passed") * 1000 + Number(first.report, "best_distance_m"))
      << "another seed slips otherwise";
}

}  // namespace
}  // namespace zorvane
