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
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, shown, under the menu's canvas; returns its root.
SceneObject& BuildHomePanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
