#pragma once
// The game-services account's screens drawn in the menu (the achievements
// unlocked and the leaderboard): a card over everything on the menu's
// canvases, below the closing cover, with the title, the player, ten rows
// (rank, name, distance or "Unlocked", day) and Close. Builds the
// GameServicesScreen that fills it. Objects: "GameServicesScreen" (the
// canvas) with "ServiceScreenCard", "ServiceScreenTitle",
// "ServiceScreenRow0".."ServiceScreenRow9" and "ServiceScreenClose".
namespace zorvane {

class GameServicesScreen;
class UiBuilder;

GameServicesScreen& BuildGameServicesScreenPanel(UiBuilder& ui);

}  // namespace zorvane
