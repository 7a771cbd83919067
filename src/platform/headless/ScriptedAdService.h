#pragma once
// Headless advertising service for tests: records every call, and holds
// each shown advert until the test finishes it with the result it wants
// (Complete), so results arrive after ShowRewarded as with a real network.
// Availability follows initialization unless the test fixes it. A request
// made while unavailable is recorded as such and held like any other; the
// test answers it (kFailed, as a real service would).
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/AdService.h"

namespace zorvane {

class ScriptedAdService final : public AdService {
 public:
  static constexpr char kAdvertiser[] = "scripted";

  struct ShowCall {
    bool wasAvailable;  // IsRewardedAvailable() when it was asked
  };

  bool UserConsentRecorded() const override { return consent_.has_value(); }
  bool UserConsent() const override { return consent_.value_or(false); }
  void SetUserConsent(bool granted) override;
  void Initialize() override { ++initializeCalls_; }
  bool IsInitialized() const override { return initializeCalls_ > 0; }
  bool IsRewardedAvailable() const override { return available_.value_or(IsInitialized()); }
  void ShowRewarded(AdCallback onClosed) override;

  // Scripting.
  // Fixes the availability; nothing returns to following initialization.
  void SetAvailable(std::optional<bool> available) { available_ = available; }
  // As if an earlier launch had recorded this answer (not counted as a call).
  void SetRecordedConsent(std::optional<bool> consent) { consent_ = consent; }
  // Closes the oldest advert still open with this result; false if none is.
  bool Complete(AdResult result, std::string_view advertiser = kAdvertiser);
  std::size_t OpenAdverts() const { return open_.size(); }

  // Records.
  int InitializeCalls() const { return initializeCalls_; }
  const std::vector<bool>& ConsentCalls() const { return consentCalls_; }
  const std::vector<ShowCall>& ShowCalls() const { return showCalls_; }

 private:
  std::optional<bool> consent_;
  std::optional<bool> available_;
  int initializeCalls_ = 0;
  std::vector<bool> consentCalls_;
  std::vector<ShowCall> showCalls_;
  std::vector<AdCallback> open_;
};

}  // namespace zorvane
