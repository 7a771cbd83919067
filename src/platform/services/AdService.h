#pragma once
// The advertising service that shows rewarded videos. The completion
// callback of ShowRewarded is called exactly once, on the main thread, on a
// later frame than the call (never from inside ShowRewarded), when the advert
// has closed. A request made while no advert is available is answered with
// kFailed.
#include <cstdint>
#include <functional>
#include <string_view>

namespace zorvane {

enum class AdResult : std::uint8_t {
  kWatched,  // watched to the end: the reward is due
  kSkipped,  // closed before the end
  kFailed,   // could not be shown
};

// advertiser names the ad network that served the advert.
using AdCallback = std::function<void(AdResult result, std::string_view advertiser)>;

class AdService {
 public:
  virtual ~AdService() = default;

  // Whether the user's answer to the consent question has been recorded,
  // and what it was. Recorded answers persist across launches.
  virtual bool UserConsentRecorded() const = 0;
  virtual bool UserConsent() const = 0;
  virtual void SetUserConsent(bool granted) = 0;

  // Starts the service; further calls do nothing.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // Whether a rewarded advert could be shown now.
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded(AdCallback onClosed) = 0;
};

}  // namespace zorvane
