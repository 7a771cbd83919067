#include "platform/services/local/LocalAdService.h"

#include <utility>

namespace zorvane {
namespace {
constexpr char kFileName[] = "ads.txt";
constexpr char kConsentKey[] = "consent";
}  // namespace

LocalAdService::LocalAdService(std::filesystem::path dataFolder, float advertSeconds)
    : file_(std::move(dataFolder), kFileName), advertSeconds_(advertSeconds) {
  // Malformed records are skipped; of several valid ones the last wins.
  for (const ServiceDataFile::Record& record : file_.Load()) {
    if (record.size() == 2 && record[0] == kConsentKey && (record[1] == "1" || record[1] == "0")) {
      consentRecorded_ = true;
      consent_ = record[1] == "1";
    }
  }
}

void LocalAdService::SetUserConsent(bool granted) {
  consentRecorded_ = true;
  consent_ = granted;
  file_.Save({{kConsentKey, granted ? "1" : "0"}});
}

bool LocalAdService::IsRewardedAvailable() const { return initialized_ && !IsShowing(); }

void LocalAdService::ShowRewarded(AdCallback onClosed) {
  // An empty callback in showing_ would look like no advert, so a do-nothing one takes its place.
  if (!onClosed) onClosed = [](AdResult, std::string_view) {};
  if (!IsRewardedAvailable()) {
    results_.push_back({std::move(onClosed), AdResult::kFailed});
    return;
  }
  showing_ = std::move(onClosed);
  shownSeconds_ = 0.0f;
}

void LocalAdService::Tick(float realSeconds) {
  if (IsShowing()) {
    shownSeconds_ += realSeconds;
    if (shownSeconds_ >= advertSeconds_) Finish(AdResult::kWatched);
  }
  DeliverResults();
}

void LocalAdService::Skip() {
  if (!IsShowing()) return;
  ++skips_;
  Finish(AdResult::kSkipped);
}

float LocalAdService::RemainingSeconds() const {
  return IsShowing() && shownSeconds_ < advertSeconds_ ? advertSeconds_ - shownSeconds_ : 0.0f;
}

void LocalAdService::Finish(AdResult result) {
  results_.push_back({std::move(showing_), result});
  // A moved-from std::function may still hold a target, so it is cleared for IsShowing() to turn
  // false.
  showing_ = nullptr;
}

void LocalAdService::DeliverResults() {
  // A callback may ask for the next advert; its answer waits for the next Tick.
  if (results_.empty()) return;
  // The callbacks run from a separate list, because one that calls ShowRewarded may add to
  // results_ during the loop.
  std::vector<Result> due;
  due.swap(results_);
  for (Result& r : due) r.callback(r.result, kAdvertiser);
}

}  // namespace zorvane
