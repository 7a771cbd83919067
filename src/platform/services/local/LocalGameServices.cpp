#include "platform/services/local/LocalGameServices.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace zorvane {
namespace {

constexpr char kFileName[] = "game-services.txt";
constexpr char kLeaderboardKind[] = "leaderboard";
constexpr char kAchievementKind[] = "achievement";

void Report(const ServiceCallback& done, bool succeeded) {
  if (done) done(succeeded);
}

std::optional<std::int64_t> ParseScore(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path dataFolder, std::string playerName)
    : file_(std::move(dataFolder), kFileName), playerName_(std::move(playerName)) {
  Load();
}

void LocalGameServices::Load() {
  for (const ServiceDataFile::Record& record : file_.Load()) {
    if (record.size() == 3 && record[0] == kLeaderboardKind && Accepts(record[1])) {
      if (const auto score = ParseScore(record[2])) best_[record[1]] = *score;
    } else if (record.size() == 2 && record[0] == kAchievementKind && Accepts(record[1])) {
      unlocked_.insert(record[1]);
    }
  }
}

bool LocalGameServices::Save() const {
  std::vector<ServiceDataFile::Record> records;
  records.reserve(best_.size() + unlocked_.size());
  for (const auto& [id, score] : best_) records.push_back({kLeaderboardKind, id, std::to_string(score)});
  for (const std::string& id : unlocked_) records.push_back({kAchievementKind, id});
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
  const auto found = best_.find(leaderboardId);
  if (found != best_.end() && found->second >= score) return Report(done, true);

  const std::optional<std::int64_t> previous =
      found != best_.end() ? std::optional<std::int64_t>(found->second) : std::nullopt;
  best_[std::string(leaderboardId)] = score;
  if (Save()) return Report(done, true);
  // Memory follows the file, so a later submission tries again.
  if (previous) {
    best_[std::string(leaderboardId)] = *previous;
  } else {
    best_.erase(std::string(leaderboardId));
  }
  Report(done, false);
}

void LocalGameServices::UnlockAchievement(std::string_view achievementId, ServiceCallback done) {
  if (!signedIn_ || !Accepts(achievementId)) return Report(done, false);
  if (IsUnlocked(achievementId)) return Report(done, true);
  const std::string id(achievementId);
  unlocked_.insert(id);
  if (Save()) return Report(done, true);
  unlocked_.erase(id);
  Report(done, false);
}

void LocalGameServices::ShowAchievements() {
  std::vector<std::string> lines(unlocked_.begin(), unlocked_.end());
  if (lines.empty()) lines.emplace_back("No achievement unlocked yet.");
  Present("Achievements of " + playerName_, lines);
}

void LocalGameServices::ShowLeaderboards() {
  std::vector<std::string> lines;
  for (const auto& [id, score] : best_) lines.push_back(id + ": " + std::to_string(score));
  if (lines.empty()) lines.emplace_back("No score submitted yet.");
  Present("Best scores of " + playerName_, lines);
}

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view leaderboardId) const {
  const auto found = best_.find(leaderboardId);
  if (found == best_.end()) return std::nullopt;
  return found->second;
}

bool LocalGameServices::IsUnlocked(std::string_view achievementId) const {
  return unlocked_.find(achievementId) != unlocked_.end();
}

void LocalGameServices::Present(std::string_view title, const std::vector<std::string>& lines) const {
  if (presenter_) return presenter_(title, lines);
  // Encoded so that stored text cannot steer the terminal.
  std::printf("%s\n", ServiceDataFile::Encode(title).c_str());
  for (const std::string& line : lines) std::printf("  %s\n", ServiceDataFile::Encode(line).c_str());
  std::fflush(stdout);
}

}  // namespace zorvane
