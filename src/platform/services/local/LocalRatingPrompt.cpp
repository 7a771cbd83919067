/*
 * Adds up named events and uses their total to decide whether the player may be asked for a
 * rating. The constructor restores the counts and the shown mark, CountEvent raises a count and
 * saves, and ShowIfAllowed saves the mark before it presents anything. Once shown_ is set, both
 * stop having an effect, except that the callback still runs.
 */
#include "platform/services/local/LocalRatingPrompt.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

namespace zorvane {
namespace {

constexpr char kFileName[] = "rating.txt";
constexpr char kEventKind[] = "event";
constexpr char kShownKind[] = "shown";

bool ParseCount(const std::string& text, int& value) {
  // For "12x" value becomes 12 although the result is false, so callers must use it only on
  // success.
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= 0;
}

}  // namespace

LocalRatingPrompt::LocalRatingPrompt(std::filesystem::path dataFolder)
    : file_(std::move(dataFolder), kFileName) {
  Load();
}

void LocalRatingPrompt::Load() {
  for (const ServiceDataFile::Record& r : file_.Load()) {
    int count = 0;
    // If a name occurs twice in the file, the later count wins.
    if (r.size() == 3 && r[0] == kEventKind && ParseCount(r[2], count)) counts_[r[1]] = count;
    if (r.size() == 1 && r[0] == kShownKind) shown_ = true;
  }
}

bool LocalRatingPrompt::Save() const {
  std::vector<ServiceDataFile::Record> records;
  for (const auto& [name, count] : counts_) records.push_back({kEventKind, name, std::to_string(count)});
  if (shown_) records.push_back({kShownKind});
  return file_.Save(records);
}

void LocalRatingPrompt::CountEvent(std::string_view name) {
  // Once asked, counting no longer changes anything.
  if (shown_) return;
  auto found = counts_.find(name);
  if (found == counts_.end()) found = counts_.emplace(std::string(name), 0).first;
  if (found->second < INT_MAX) ++found->second;
  Save();
}

void LocalRatingPrompt::ShowIfAllowed(RatingCallback done) {
  bool show = !shown_ && TotalEvents() >= kEventsBeforePrompt;
  if (show) {
    // Save writes shown_, so it has to be set first. If saving fails it returns to false, and a
    // later call may try again.
    shown_ = true;
    show = Save();
    shown_ = show;
  }
  if (show) {
    if (presenter_) {
      presenter_();
    } else {
      std::printf("Enjoying Zorvane? A rating in the store helps a lot. Thank you!\n");
      std::fflush(stdout);
    }
  }
  // The callback learns whether the prompt was presented, not whether the player gave a rating.
  if (done) done(show);
}

int LocalRatingPrompt::EventCount(std::string_view name) const {
  const auto found = counts_.find(name);
  return found == counts_.end() ? 0 : found->second;
}

int LocalRatingPrompt::TotalEvents() const {
  // The wider sum cannot overflow where an int would: two counts of INT_MAX add up to 4294967294,
  // returned as 2147483647.
  long long total = 0;
  for (const auto& entry : counts_) total += entry.second;
  return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

}  // namespace zorvane
