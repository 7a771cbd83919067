/*
 * Holds the callbacks of shown adverts in a queue; Complete answers the oldest first.
 */
#include "platform/headless/ScriptedAdService.h"

#include <utility>

namespace zorvane {

void ScriptedAdService::SetUserConsent(bool granted) {
  consentCalls_.push_back(granted);
  consent_ = granted;
}

void ScriptedAdService::ShowRewarded(AdCallback onClosed) {
  // Availability is noted at the time of asking, so a later SetAvailable does not alter it.
  showCalls_.push_back({IsRewardedAvailable()});
  open_.push_back(std::move(onClosed));
}

bool ScriptedAdService::Complete(AdResult result, std::string_view advertiser) {
  if (open_.empty()) return false;
  // Taken out first: the callback may ask for another advert.
  AdCallback callback = std::move(open_.front());
  open_.erase(open_.begin());
  if (callback) callback(result, advertiser);
  return true;
}

}  // namespace zorvane
