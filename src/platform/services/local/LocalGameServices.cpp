/*
 * Keeps leaderboards and achievements in memory and mirrors them in one data file. The constructor
 * loads the file; afterwards each accepted change is made in memory, the whole file is rewritten,
 * and the change is undone if that fails. Boards stay ranked best first without repeated scores,
 * which the submission checks, BestScore and the leaderboard screen rely on. Submitting and
 * unlocking need an earlier SignIn, while the queries and screens work without it. Callbacks run
 * as the last step of a request, when memory is settled.
 */
#include "platform/services/local/LocalGameServices.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

namespace zorvane {
namespace {

constexpr char kFileName[] = "game-services.txt";
constexpr char kLeaderboardKind[] = "leaderboard";
constexpr char kAchievementKind[] = "achievement";

void Report(const ServiceCallback& done, bool succeeded) {
  if (done) done(succeeded);
}

// The whole text must be a number in range: "12" gives 12, while "12x", "+12" and an empty text
// give nothing.
std::optional<std::int64_t> ParseNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Best first; of equal scores the earlier run stays in front.
void Rank(std::vector<LocalGameServices::Run>& runs) {
  // Stable sorting matters because a new run is appended at the end and must land behind older
  // equals. With ten runs kept, an eleventh pushes out whichever ranks last.
  std::stable_sort(
      runs.begin(), runs.end(),
      [](const LocalGameServices::Run& a, const LocalGameServices::Run& b) { return a.score > b.score; });
  if (runs.size() > LocalGameServices::kBoardSize) runs.resize(LocalGameServices::kBoardSize);
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path dataFolder, std::string playerName)
    : file_(std::move(dataFolder), kFileName), playerName_(std::move(playerName)), clock_(SystemSeconds) {
  Load();
}

// Older versions kept one "leaderboard id score" line per board and
// "achievement id" lines without a moment; both still read.
void LocalGameServices::Load() {
  for (const ServiceDataFile::Record& record : file_.Load()) {
    // Three fields mean different things by kind: "leaderboard a 50" is an undated run scoring 50,
    // while "achievement a 50" was unlocked at moment 50.
    const bool dated = record.size() == 4 || (record.size() == 3 && record[0] == kAchievementKind);
    std::optional<std::int64_t> when;
    if (dated) {
      when = ParseNumber(record.back());
      // A moment that cannot be read drops the whole record; it is not kept as undated.
      if (!when) continue;
    }
    if ((record.size() == 3 || record.size() == 4) && record[0] == kLeaderboardKind && Accepts(record[1])) {
      const auto score = ParseNumber(record[2]);
      // This creates the board even if the score turns out unreadable, so a board may hold no
      // runs; BestScore checks for that.
      std::vector<Run>& runs = boards_[record[1]];
      const bool known =
          score && std::any_of(runs.begin(), runs.end(), [&](const Run& r) { return r.score == *score; });
      if (score && !known) runs.push_back({*score, when});
    } else if ((record.size() == 2 || record.size() == 3) && record[0] == kAchievementKind &&
               Accepts(record[1]) && !IsUnlocked(record[1])) {
      unlocked_.push_back({record[1], when});
    }
  }
  // Ranking waits until all records are in, so the order of lines in the file does not matter and
  // a longer list is cut to its best runs.
  for (auto& [id, runs] : boards_) Rank(runs);
}

// An unknown moment is left out, not written as 0, so Load reads the entry back as undated.
// Achievements are written in the order they were unlocked, which is how that order survives a
// restart.
bool LocalGameServices::Save() const {
  std::vector<ServiceDataFile::Record> records;
  for (const auto& [id, runs] : boards_) {
    for (const Run& run : runs) {
      ServiceDataFile::Record record{kLeaderboardKind, id, std::to_string(run.score)};
      if (run.unixSeconds) record.push_back(std::to_string(*run.unixSeconds));
      records.push_back(std::move(record));
    }
  }
  for (const Unlock& unlock : unlocked_) {
    ServiceDataFile::Record record{kAchievementKind, unlock.id};
    if (unlock.unixSeconds) record.push_back(std::to_string(*unlock.unixSeconds));
    records.push_back(std::move(record));
  }
  return file_.Save(records);
}

bool LocalGameServices::Accepts(std::string_view id) const {
  return !id.empty() && id.size() <= kMaxIdLength;
}

void LocalGameServices::SignIn(ServiceCallback done) {
  signedIn_ = true;
  Report(done, true);
}

void LocalGameServices::SubmitScore(std::string_view leaderboardId, std::int64_t score,
                                    ServiceCallback done) {
  if (!signedIn_ || !Accepts(leaderboardId)) return Report(done, false);
  const auto found = boards_.find(leaderboardId);
  // A copy, not a reference: it is what the board returns to if the save fails. Looking up with
  // find also avoids creating a board for a score that is not kept.
  const std::vector<Run> previous = found != boards_.end() ? found->second : std::vector<Run>{};
  const bool known =
      std::any_of(previous.begin(), previous.end(), [&](const Run& r) { return r.score == score; });
  // On a full board whose lowest score is 40, a 30 is answered with success and no write, while a
  // 45 goes on and displaces the 40. A board of nine takes any new score.
  const bool tooLow = previous.size() >= kBoardSize && previous.back().score >= score;
  if (known || tooLow) return Report(done, true);

  std::vector<Run>& runs = boards_[std::string(leaderboardId)];
  runs.push_back({score, clock_()});
  Rank(runs);
  if (Save()) return Report(done, true);
  // Memory follows the file, so a later submission tries again.
  if (previous.empty()) {
    // The board was created for this run, so it goes entirely; runs refers to nothing after this.
    boards_.erase(std::string(leaderboardId));
  } else {
    // Removing just the new run would not do, since Rank may have cut an older one to make room.
    runs = previous;
  }
  Report(done, false);
}

void LocalGameServices::UnlockAchievement(std::string_view achievementId, ServiceCallback done) {
  if (!signedIn_ || !Accepts(achievementId)) return Report(done, false);
  if (IsUnlocked(achievementId)) return Report(done, true);
  unlocked_.push_back({std::string(achievementId), clock_()});
  if (Save()) return Report(done, true);
  // The new unlock is still the last element, as Save changes nothing in memory.
  unlocked_.pop_back();
  Report(done, false);
}

void LocalGameServices::ShowAchievements() {
  ServiceScreen screen{ServiceScreen::Kind::kAchievements, playerName_, {}};
  for (const Unlock& unlock : unlocked_) screen.entries.push_back({unlock.id, 0, unlock.unixSeconds});
  Present(screen);
}

void LocalGameServices::ShowLeaderboards() {
  ServiceScreen screen{ServiceScreen::Kind::kLeaderboards, playerName_, {}};
  // Boards follow one another in the order of their ids, as the map sorts them.
  for (const auto& [id, runs] : boards_) {
    for (const Run& run : runs) screen.entries.push_back({id, run.score, run.unixSeconds});
  }
  Present(screen);
}

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view leaderboardId) const {
  const auto found = boards_.find(leaderboardId);
  if (found == boards_.end() || found->second.empty()) return std::nullopt;
  return found->second.front().score;
}

std::vector<LocalGameServices::Run> LocalGameServices::Runs(std::string_view leaderboardId) const {
  const auto found = boards_.find(leaderboardId);
  return found != boards_.end() ? found->second : std::vector<Run>{};
}

bool LocalGameServices::IsUnlocked(std::string_view achievementId) const {
  return std::any_of(unlocked_.begin(), unlocked_.end(),
                     [&](const Unlock& u) { return u.id == achievementId; });
}

void LocalGameServices::Present(const ServiceScreen& screen) const {
  if (presenter_) presenter_(screen);
}

}  // namespace zorvane
