#pragma once
// Big menu MenuPanel::kHome, the panel the menu opens on: the title, the
// best distance (with a note under it while progress cannot be saved), the
// coin and gem counters with their icons, Play, a row of buttons to the
// other panels along the bottom, the link buttons down the left and Exit on
// the right. It announces itself as "MenuUI" while shown.
//
// Hands MenuManager its counters (highscoreText, coinsText, gemsText), the
// note (saveNoteText) and playBtn. Objects: "HomePanel" with "Title",
// "BestCaption", "HighscoreText", "CoinIcon", "CoinsText", "GemIcon",
// "GemsText", "SaveNoteText", "PlayBtn", the row "ShopBtn" ..
// "OpenSettingsBtn", the links "FacebookBtn", "MoreGamesBtn", "WebsiteBtn",
// and "LeaveBtn".
#include "scenes/ui/UiPlace.h"

namespace zorvane {

// The band of the panel where only the standing figure is: between the link
// column and the game-services buttons, under the title and over Play. The
// menu's messages ("Quest Reward!") show there, covering no control or text.
inline constexpr UiPlace kHomeMessagePlace = UiPlace::At(UiAnchor::kCentre, {0.0f, 15.0f}, {800.0f, 110.0f});

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, shown, under the menu's canvas; returns its root.
SceneObject& BuildHomePanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
