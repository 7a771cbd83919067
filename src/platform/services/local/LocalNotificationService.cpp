/*
 * Keeps the pending reminders sorted by due time and rewrites the data file whenever the list
 * changes after loading. The constructor reads the file and reports what fell due while the game
 * was not running. After that Schedule inserts, Tick removes due reminders through TakeDue, and
 * Initialize can clear them all. Since the list is sorted, the due reminders form its front part,
 * which ReportDue and TakeDue find and erase in one step. Due times follow the clock now_, while
 * the pace of the checks follows the frame seconds given to Tick.
 */
#include "platform/services/local/LocalNotificationService.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <utility>

namespace zorvane {
namespace {

constexpr char kFileName[] = "notifications.txt";
constexpr char kReminderKind[] = "reminder";
constexpr std::size_t kReminderFields = 8;
// Due times outside 1970..9999 can only come from a damaged file.
constexpr std::int64_t kLatestDueSeconds = 253402300799;

std::optional<std::int64_t> ParseSeconds(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Text left over after the number is refused, so "12x" fails, as does an empty field. A minus
  // sign is accepted, which is why the caller checks the range.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::int64_t EpochSeconds(LocalNotificationService::TimePoint t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::string UtcText(LocalNotificationService::TimePoint t) {
  const std::time_t seconds = static_cast<std::time_t>(EpochSeconds(t));
  std::tm parts{};
  char text[32] = "?";
  // If the time has no calendar form, the text stays "?".
  if (gmtime_r(&seconds, &parts) != nullptr)
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
  return text;
}

}  // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path dataFolder,
                                                   std::optional<std::string> openedWith, Clock now)
    : file_(std::move(dataFolder), kFileName),
      diagnostics_(&std::cerr),
      openedWith_(std::move(openedWith)),
      now_(std::move(now)) {
  // Calling an empty std::function throws, so the default must be in place before ReportDue asks
  // for the time.
  if (!now_) now_ = [] { return std::chrono::system_clock::now(); };
  Load();
  ReportDue();
}

void LocalNotificationService::Load() {
  for (const ServiceDataFile::Record& r : file_.Load()) {
    // The fields stand in the order Save writes them. A record skipped here is gone from the file
    // after the next Save, which writes only what is in pending_.
    if (r.size() != kReminderFields || r[0] != kReminderKind) continue;
    const std::optional<std::int64_t> due = ParseSeconds(r[1]);
    const std::optional<std::int64_t> delay = ParseSeconds(r[2]);
    if (!due || *due < 0 || *due > kLatestDueSeconds || !delay) continue;
    // A delay out of range is pulled into range, while a due time out of range discards the whole
    // record.
    const auto applied = std::clamp(std::chrono::seconds(*delay), std::chrono::seconds(0), kMaxDelay);
    pending_.push_back({TimePoint(std::chrono::seconds(*due)), {r[3], r[4], applied, r[5], r[6], r[7]}});
  }
  // Reminders with equal due times keep their file order. The search for the first later reminder
  // depends on this sort.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
}

bool LocalNotificationService::Save() const {
  std::vector<ServiceDataFile::Record> records;
  records.reserve(pending_.size());
  for (const Reminder& p : pending_) {
    const NotificationRequest& q = p.request;
    // Only whole seconds are stored: a reminder due at 100.7 s is read back as due at 100 s.
    records.push_back({kReminderKind, std::to_string(EpochSeconds(p.due)), std::to_string(q.delay.count()),
                       q.title, q.text, q.smallIcon, q.largeIcon, q.customData});
  }
  return file_.Save(records);
}

void LocalNotificationService::ReportDue() {
  const TimePoint now = now_();
  const auto firstLater =
      std::find_if(pending_.begin(), pending_.end(), [&](const Reminder& p) { return p.due > now; });
  // With nothing due the file is left alone.
  if (firstLater == pending_.begin()) return;
  for (auto it = pending_.begin(); it != firstLater; ++it) {
    *diagnostics_ << "zorvane: reminder due since " << UtcText(it->due) << ": "
                  << ServiceDataFile::Encode(it->request.title) << " - "
                  << ServiceDataFile::Encode(it->request.text) << '\n';
  }
  pending_.erase(pending_.begin(), firstLater);
  Save();
}

void LocalNotificationService::Tick(float realSeconds) {
  sinceCheck_ += realSeconds;
  if (sinceCheck_ < kCheckSeconds) return;
  // The count restarts at zero instead of keeping the excess, so one frame of 5 s causes a single
  // check. Frames of 0.4 s reach 1.2 on the third and then start again.
  sinceCheck_ = 0.0f;
  if (pending_.empty()) return;
  const std::optional<Reminder> due = TakeDue();
  if (!due) return;
  // The reminder has already left pending_ and is held here as a copy, so the shower may call
  // Schedule without disturbing it.
  if (show_) {
    show_(due->request);
    return;
  }
  std::fprintf(stderr, "zorvane: reminder: %s - %s\n", ServiceDataFile::Encode(due->request.title).c_str(),
               ServiceDataFile::Encode(due->request.text).c_str());
}

// With reminders due at 10, 20 and 30 and the time at 25, firstLater points at 30: the one due at
// 20 is returned, and both 10 and 20 are erased. The copy must be made before the erase, which
// destroys the original.
std::optional<LocalNotificationService::Reminder> LocalNotificationService::TakeDue() {
  const TimePoint now = now_();
  const auto firstLater =
      std::find_if(pending_.begin(), pending_.end(), [&](const Reminder& p) { return p.due > now; });
  if (firstLater == pending_.begin()) return std::nullopt;
  Reminder last = *(firstLater - 1);
  pending_.erase(pending_.begin(), firstLater);
  Save();
  return last;
}

void LocalNotificationService::Initialize(bool cancelPending) {
  if (!cancelPending || pending_.empty()) return;
  pending_.clear();
  Save();
}

void LocalNotificationService::Schedule(const NotificationRequest& request) {
  Reminder reminder{{}, request};
  reminder.request.delay = std::clamp(request.delay, std::chrono::seconds(0), kMaxDelay);
  // The due time uses the limited delay, so both stored values agree. A negative delay becomes 0
  // and is due at the next check.
  reminder.due = now_() + reminder.request.delay;
  // upper_bound places the new reminder behind those with the same due time, the order that the
  // stable sort in Load preserves.
  const auto at = std::upper_bound(pending_.begin(), pending_.end(), reminder.due,
                                   [](TimePoint due, const Reminder& p) { return due < p.due; });
  pending_.insert(at, std::move(reminder));
  // The last entry is the one due latest, which can be the reminder just inserted.
  if (pending_.size() > kMaxPending) pending_.pop_back();
  Save();
}

}  // namespace zorvane
