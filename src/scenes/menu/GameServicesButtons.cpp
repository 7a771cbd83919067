/*
 * Puts the leaderboard and achievements buttons into the home panel's button group, finding or
 * creating that group first, and forwards each press to the GPSManager instance that exists at
 * that moment.
 */
#include "scenes/menu/GameServicesButtons.h"

#include <string>
#include <string_view>

#include "platform/SceneObject.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBuilder.h"
#include "services/GPSManager.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

constexpr std::string_view kGroupName = "GpsButtons";
constexpr Color kServicesColor{0.22f, 0.58f, 0.42f, 1.0f};
constexpr ButtonStyle kServicesStyle{kServicesColor, {26, kTextColor}};
// A group of its own, where the home panel has none: on the right.
constexpr UiPlace kOwnGroupPlace = UiPlace::Pinned(kRight, kRight, {-24, -150}, {250, 100});
// The two buttons share the group's height, one above the other.
constexpr UiPlace kLeaderboardPlace = UiPlace::Span({0.0f, 0.53f}, {1.0f, 1.0f});
constexpr UiPlace kAchievementsPlace = UiPlace::Span({0.0f, 0.0f}, {1.0f, 0.47f});

// Searches depth first, testing the object itself before its children, because the home panel
// nests this group inside GpsArea. The first match wins.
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
  ui.Control("LeaderboardBtn", *group, kLeaderboardPlace, "Leaderboard", kServicesStyle, [] {
    // Looked up on each press, so the button does nothing while there is no manager.
    if (GPSManager::instance != nullptr) GPSManager::instance->ShowLeaderboardUI();
  });
  ui.Control("GpsAchievementsBtn", *group, kAchievementsPlace, "Achievements", kServicesStyle, [] {
    if (GPSManager::instance != nullptr) GPSManager::instance->ShowAchievementUI();
  });
  // An existing group may arrive inactive, which would keep both buttons hidden.
  group->SetActive(true);
}

}  // namespace zorvane
