#pragma once
// The game-services account's screens drawn in the menu (the achievements
// unlocked and the leaderboard): a card over everything on the menu's
// canvases, below the closing cover, in the look of the menu's panels:
// the title and the close button in its header, the player, ten rows
// (rank, name, distance or "Unlocked", day). Builds the
// GameServicesScreen that fills it. Objects: "GameServicesScreen" (the
// canvas) with "ServiceScreenCard", "ServiceScreenTitle",
// "ServiceScreenRow0".."ServiceScreenRow9" and "ServiceScreenClose".
namespace zorvane {

class GameServicesScreen;
class UiBuilder;

GameServicesScreen& BuildGameServicesScreenPanel(UiBuilder& ui);

}  // namespace zorvane
