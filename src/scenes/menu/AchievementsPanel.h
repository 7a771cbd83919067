#pragma once
// Big menu MenuPanel::kAchievements of the menu scene, the awards: two
// columns of five rows, one per achievement in achievement-number order,
// each with its title, its count against its goal, a fill bar and the claim
// button (the reward, "Claim" or "Claimed"); and the badge with the number
// of rewards waiting, on the home panel's awards button. The goals and coin
// rewards are the tunables at the top of the source.
//
// Builds the AchievementManager on an object of its own (so the badge is
// right while the panel is closed) and hands it the ads glue's reward 5.
// Objects: "AchievementsPanel" with "AchievementsPanelTitle",
// "AchievementsPanelBack" and "AchievementRow0".."AchievementRow9" (each
// with "AchievementTitleN", "AchievementCounterN", "AchievementBarN",
// "AchievementClaimN"); "AchievementsBadge" with "AchievementsBadgeText"
// on "AchievementsBtn"; "AchievementManager".
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, hidden, under the menu's canvas; returns its root. The
// home panel (menus[0]) must be built already, for the badge.
SceneObject& BuildAchievementsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
