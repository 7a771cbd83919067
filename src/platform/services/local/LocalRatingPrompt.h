#pragma once
// The rating prompt on the desktop. It never nags: it asks at most once per
// installation, and only after kEventsBeforePrompt counted events (of any
// name), so the player has played a while first. Counts and the "asked"
// mark are kept in "rating.txt" in the data folder; if the mark cannot be
// saved the prompt is not shown, rather than risk asking again.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/RatingPrompt.h"
#include "platform/services/local/ServiceDataFile.h"

namespace zorvane {

class LocalRatingPrompt final : public RatingPrompt {
 public:
  static constexpr int kEventsBeforePrompt = 5;

  // Shows the prompt; the window backend may set one. The default prints
  // the request on stdout.
  using Presenter = std::function<void()>;

  explicit LocalRatingPrompt(std::filesystem::path dataFolder);

  void CountEvent(std::string_view name) override;
  void ShowIfAllowed(RatingCallback done = {}) override;

  int EventCount(std::string_view name) const;
  int TotalEvents() const;
  bool WasShown() const { return shown_; }

  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

  // Where a failed save says so; see ServiceDataFile.
  void SetDiagnostics(std::ostream& diagnostics) { file_.SetDiagnostics(diagnostics); }

 private:
  void Load();
  bool Save() const;

  ServiceDataFile file_;
  std::map<std::string, int, std::less<>> counts_;
  bool shown_ = false;
  Presenter presenter_;
};

}  // namespace zorvane
