#pragma once
// Reminders on the desktop, which has no notification centre of ours: the
// pending reminders are kept in "notifications.txt" in the data folder, so
// they outlive the process. At start-up the reminders whose time has come
// are written to stderr and dropped, as a phone would have shown them.
// While the game runs (in the background: the game drops its reminders when
// it has the focus) Tick shows those that come due through the shower, the
// desktop's notifications in a window (see DesktopNotifier), and drops them.
// The game counts as opened from a reminder only when the app says so (a
// command-line option): the data given then is what OpenedWithData returns.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/NotificationService.h"
#include "platform/services/local/ServiceDataFile.h"

namespace zorvane {

class LocalNotificationService final : public NotificationService {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Clock = std::function<TimePoint()>;
  using Shower = std::function<void(const NotificationRequest&)>;
  // The soonest ones are kept beyond this many, as phones do.
  static constexpr std::size_t kMaxPending = 64;
  // Longer delays are cut to this (ten years), which keeps due times in range.
  static constexpr std::chrono::seconds kMaxDelay{std::chrono::hours(24) * 3650};
  // Real seconds between two looks for reminders come due.
  static constexpr float kCheckSeconds = 1.0f;

  struct Reminder {
    TimePoint due;
    NotificationRequest request;  // its delay as applied, 0 to kMaxDelay
  };

  // now defaults to the system clock.
  explicit LocalNotificationService(std::filesystem::path dataFolder,
                                    std::optional<std::string> openedWith = std::nullopt, Clock now = {});

  void Initialize(bool cancelPending) override;
  void Schedule(const NotificationRequest& request) override;
  std::optional<std::string> OpenedWithData() const override { return openedWith_; }

  // Where reminders that come due while the game runs are shown; without
  // one they are written to stderr as at start-up.
  void SetShower(Shower show) { show_ = std::move(show); }
  // Once per frame with its real seconds. About once a second, the
  // reminders due by now are dropped and shown, those come due together as
  // one (a desktop shows one reminder of the same reward, not three).
  // Allocates nothing while none is due.
  void Tick(float realSeconds);

  // Soonest first.
  const std::vector<Reminder>& Pending() const { return pending_; }

  // Where due reminders and a failed save are told (stderr unless set).
  void SetDiagnostics(std::ostream& diagnostics) {
    diagnostics_ = &diagnostics;
    file_.SetDiagnostics(diagnostics);
  }

 private:
  void Load();
  bool Save() const;
  void ReportDue();
  // Drops the reminders due by now and returns the last of them.
  std::optional<Reminder> TakeDue();

  ServiceDataFile file_;
  std::ostream* diagnostics_;
  std::optional<std::string> openedWith_;
  Clock now_;
  std::vector<Reminder> pending_;
  Shower show_;
  float sinceCheck_ = 0.0f;
};

}  // namespace zorvane
