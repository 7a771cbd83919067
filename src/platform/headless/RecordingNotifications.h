#pragma once
// Headless notification service for tests: records every initialization
// and every scheduled reminder, keeps the pending ones as a device would
// (cancelling drops them), and reports the opening data the test sets.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/NotificationService.h"

namespace zorvane {

class RecordingNotifications final : public NotificationService {
 public:
  void Initialize(bool cancelPending) override;
  void Schedule(const NotificationRequest& request) override;
  std::optional<std::string> OpenedWithData() const override;

  // Scripting: as if this launch came from a reminder with this data.
  void SetOpenedWithData(std::optional<std::string> data) { openedWith_ = std::move(data); }

  // Records. The cancel flag of each Initialize; every request ever
  // scheduled; those not cancelled since; how often the opening data was asked.
  const std::vector<bool>& InitializeCalls() const { return initializeCalls_; }
  const std::vector<NotificationRequest>& Scheduled() const { return scheduled_; }
  const std::vector<NotificationRequest>& Pending() const { return pending_; }
  int OpenedWithQueries() const { return openedWithQueries_; }

 private:
  std::optional<std::string> openedWith_;
  std::vector<bool> initializeCalls_;
  std::vector<NotificationRequest> scheduled_;
  std::vector<NotificationRequest> pending_;
  mutable int openedWithQueries_ = 0;
};

}  // namespace zorvane
