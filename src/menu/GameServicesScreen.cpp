/*
 * Fills a fixed set of rows from a ServiceScreen handed over by the game-services client, then
 * opens the panel. While enabled, the component is registered as the client's presenter, so the
 * client calls Show, which picks the achievements or leaderboard layout. Both layouts fill rows
 * from the top, hide the rest and set or clear the empty message, so nothing from the previous
 * screen stays visible.
 */
#include "menu/GameServicesScreen.h"

#include <array>
#include <chrono>

#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/services/GameServicesClient.h"
#include "platform/ui/Label.h"
#include "services/GameServicesIds.h"

namespace zorvane {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kMetres = " m";

void Set(Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

// The game's title of a service achievement; the id itself for one the
// game does not name.
std::string_view TitleOf(std::string_view serviceId) {
  // A negative number means the game has no title for this id.
  const int number = kGameServicesIds.AchievementNumber(serviceId);
  return number >= 0 ? AchievementId::kAll[static_cast<std::size_t>(number)] : serviceId;
}

}  // namespace

void GameServicesScreen::OnEnabled() {
  Rt().Services().gameServices->SetScreenPresenter([this](const ServiceScreen& screen) { Show(screen); });
}

// The registered callback captures this, so an empty one has to replace it before the component
// goes away.
void GameServicesScreen::OnDisabled() { Rt().Services().gameServices->SetScreenPresenter({}); }

void GameServicesScreen::Show(const ServiceScreen& screen) {
  // Every kind other than kAchievements is drawn as the leaderboard.
  if (screen.kind == ServiceScreen::Kind::kAchievements) {
    ShowAchievements(screen);
  } else {
    ShowLeaderboard(screen);
  }
  Set(subtitle, screen.playerName);
  // The panel opens last, once its texts are in place.
  if (panel != nullptr) panel->SetActive(true);
}

void GameServicesScreen::CloseBtn() {
  if (panel != nullptr) panel->SetActive(false);
}

void GameServicesScreen::ShowAchievements(const ServiceScreen& screen) {
  Set(title, kAchievementsTitle);
  std::size_t shown = 0;
  for (const ServiceScreen::Entry& entry : screen.entries) {
    // Entries past the tenth are dropped; without this stop Fill would index beyond rows.
    if (shown == kRowCount) break;
    // The empty rank wipes a number left in the same row by the leaderboard.
    Fill(shown++, {}, TitleOf(entry.id), "Unlocked", entry.unixSeconds);
  }
  HideRowsFrom(shown);
  Set(emptyText, shown == 0 ? kNoAchievement : std::string_view{});
}

void GameServicesScreen::ShowLeaderboard(const ServiceScreen& screen) {
  Set(title, kLeaderboardTitle);
  const std::string_view board = kGameServicesIds.Leaderboard(LeaderboardNames::Highscore);
  std::size_t shown = 0;
  for (const ServiceScreen::Entry& entry : screen.entries) {
    if (shown == kRowCount) break;
    // Entries of other boards are skipped without using up a row or a rank.
    if (entry.id != board) continue;
    // Ranks follow the order of the entries, which is not sorted here: the first match gets "1.",
    // the next "2.".
    const std::string rank = std::to_string(shown + 1) + ".";
    Fill(shown++, rank, screen.playerName, std::to_string(entry.score) + std::string(kMetres),
         entry.unixSeconds);
  }
  HideRowsFrom(shown);
  Set(emptyText, shown == 0 ? kNoRun : std::string_view{});
}

// i must be below kRowCount. An entry without a time shows "-" as its date.
void GameServicesScreen::Fill(std::size_t i, std::string_view rank, std::string_view name,
                              std::string_view value, const std::optional<std::int64_t>& when) {
  const Row& row = rows[i];
  if (row.row != nullptr) row.row->SetActive(true);
  Set(row.rank, rank);
  Set(row.name, name);
  Set(row.value, value);
  const std::int64_t offset = Rt().GetTime().Clock().UtcOffset().count();
  Set(row.date, when ? Day(*when, offset) : std::string("-"));
}

void GameServicesScreen::HideRowsFrom(std::size_t first) {
  for (std::size_t i = first; i < kRowCount; ++i) {
    if (rows[i].row != nullptr) rows[i].row->SetActive(false);
  }
}

std::string GameServicesScreen::Day(std::int64_t unixSeconds, std::int64_t utcOffsetSeconds) {
  using namespace std::chrono;
  // The offset is added before the cut to whole days, so the date turns at local midnight.
  // 1700000000 is 14 Nov 2023, 22:13:20 UTC; with an offset of 7200 it becomes 00:13:20 the next
  // day and gives "15 Nov 2023".
  const sys_seconds local{seconds{unixSeconds + utcOffsetSeconds}};
  // floor rounds towards the past, so -1 with no offset falls on 31 Dec 1969 rather than 1 Jan
  // 1970.
  const year_month_day day{floor<days>(local)};
  return std::to_string(static_cast<unsigned>(day.day())) + " " +
         std::string(kMonths[static_cast<unsigned>(day.month()) - 1]) + " " +
         std::to_string(static_cast<int>(day.year()));
}

}  // namespace zorvane
