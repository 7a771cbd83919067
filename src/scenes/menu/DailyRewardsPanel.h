#pragma once
// Big menu MenuPanel::kDailyRewards of the menu scene: the five days of the
// daily rewards as a row of cards, each with its day, its coins, its state
// ("Claimed", "Waiting", the countdown or "Claim!") and, when claimable, a
// press that asks for the reward's advert. MenuManager opens it when the
// game was started from a reminder.
//
// Also builds the DailyRewards component on an object of its own
// ("DailyRewards", on for the whole scene) and its timer label over the
// home panel's "DailyRewardsBtn" (build the home panel first).
// Objects: "DailyRewardsPanel" with "DailyRewardsPanelTitle",
// "DailyRewardsPanelBack" and the cards "DailyRewardsDay0" .. "DailyRewardsDay4"
// (each with "...Status", the state label); "DailyRewardsTimer".
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, hidden, under the menu's canvas; returns its root.
SceneObject& BuildDailyRewardsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
