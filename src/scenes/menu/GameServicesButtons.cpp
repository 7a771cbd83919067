#include "scenes/menu/GameServicesButtons.h"

#include <string>
#include <string_view>

#include "platform/SceneObject.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"
#include "services/GPSManager.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

constexpr std::string_view kGroupName = "GpsButtons";
constexpr Color kServicesColor{0.22f, 0.58f, 0.42f, 1.0f};
constexpr ButtonStyle kServicesStyle{kServicesColor, {28, kTextColor}};
// A group of its own: on the right, between Exit and the bottom row.
constexpr UiPlace kOwnGroupPlace = UiPlace::At(kRight, {-150, -145}, {220, 150});
// The two buttons share the group's height.
constexpr UiRow kButtons = UiRow::Centred(UiPlace::At(kCentre, {0, 0}, {220, 62}), {0, -76}, 2);

SceneObject* FindGroup(SceneObject& object) {
  if (object.Name() == kGroupName) return &object;
  for (SceneObject* child : object.Children()) {
    if (SceneObject* found = FindGroup(*child)) return found;
  }
  return nullptr;
}

}  // namespace

void BuildGameServicesButtons(UiBuilder& ui, SceneObject& home) {
  SceneObject* group = FindGroup(home);
  if (group == nullptr) group = &ui.Element(std::string(kGroupName), home, kOwnGroupPlace);
  ui.Control("LeaderboardBtn", *group, kButtons.Place(0), "Leaderboard", kServicesStyle, [] {
    if (GPSManager::instance != nullptr) GPSManager::instance->ShowLeaderboardUI();
  });
  ui.Control("GpsAchievementsBtn", *group, kButtons.Place(1), "Achievements", kServicesStyle, [] {
    if (GPSManager::instance != nullptr) GPSManager::instance->ShowAchievementUI();
  });
  group->SetActive(true);
}

}  // namespace zorvane
