/*
 * Every request goes into two lists, one a full history and the other what is still pending.
 */
#include "platform/headless/RecordingNotifications.h"

namespace zorvane {

void RecordingNotifications::Initialize(bool cancelPending) {
  initializeCalls_.push_back(cancelPending);
  // The history in scheduled_ survives a cancel.
  if (cancelPending) pending_.clear();
}

void RecordingNotifications::Schedule(const NotificationRequest& request) {
  scheduled_.push_back(request);
  pending_.push_back(request);
}

std::optional<std::string> RecordingNotifications::OpenedWithData() const {
  ++openedWithQueries_;
  return openedWith_;
}

}  // namespace zorvane
