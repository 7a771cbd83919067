#pragma once
// Rewarded adverts on the desktop, where there is no ad network: an
// "advert" is a stand-in that lasts a few real seconds and then reports
// kWatched, or kSkipped if closed early (Skip). The window backend may draw
// it while IsShowing(). Results are delivered from Tick, never from inside
// ShowRewarded. The consent answer is kept in "ads.txt" in the data folder.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/services/AdService.h"
#include "platform/services/local/ServiceDataFile.h"

namespace zorvane {

class LocalAdService final : public AdService {
 public:
  static constexpr float kAdvertSeconds = 3.0f;  // real seconds
  static constexpr char kAdvertiser[] = "local";

  explicit LocalAdService(std::filesystem::path dataFolder, float advertSeconds = kAdvertSeconds);

  bool UserConsentRecorded() const override { return consentRecorded_; }
  bool UserConsent() const override { return consent_; }
  void SetUserConsent(bool granted) override;

  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  // Once initialized, whenever no advert is showing.
  bool IsRewardedAvailable() const override;
  void ShowRewarded(AdCallback onClosed) override;

  // Called by the app loop once per frame with the frame's real seconds;
  // ends the advert when its time is up and delivers waiting results.
  void Tick(float realSeconds);
  // Closes the advert on screen before its end.
  void Skip();
  // Adverts closed by Skip so far (a recording notes each).
  std::uint64_t Skips() const { return skips_; }
  bool IsShowing() const { return static_cast<bool>(showing_); }
  // Real seconds left of the advert on screen; 0 when none is.
  float RemainingSeconds() const;

  // Where a failed save says so; see ServiceDataFile.
  void SetDiagnostics(std::ostream& diagnostics) { file_.SetDiagnostics(diagnostics); }

 private:
  struct Result {
    AdCallback callback;
    AdResult result;
  };

  void Finish(AdResult result);
  void DeliverResults();

  ServiceDataFile file_;
  float advertSeconds_;
  bool consentRecorded_ = false;
  bool consent_ = false;
  bool initialized_ = false;

  AdCallback showing_;  // the callback of the advert on screen
  float shownSeconds_ = 0.0f;
  std::vector<Result> results_;  // waiting for the next Tick
  std::uint64_t skips_ = 0;
};

}  // namespace zorvane
