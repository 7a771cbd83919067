#pragma once
// Scene 1, the menu: the main menu on a 1280 x 720 reference canvas (the
// home panel with title, the equipped character, high score, coins, gems,
// play, the settings drawer, the big and small panels, the three link
// buttons and leaving) over the selected track's backdrop "MenuBackdrop"
// (built with the levels panel, which changes it), the cover shown while the
// application closes, the menu's effect pool and the scene loader with its
// fade curtain.
//
// Run by the scene manager between BeginBuild and EndBuild (it opens its own
// build too, so a test may call it directly). Afterwards MenuManager::instance
// and Pool::instance point into this scene.
namespace zorvane {

class Runtime;

// The panels of the menu scene, as indices into MenuManager::menus (big)
// and MenuManager::btnsMenus (small). Big menus 0, 1 and 4 mean what
// MenuManager says; the back key's panel 1 is here the question whether to
// leave. The panels still waiting for their logic hold a title and a way back.
namespace MenuPanel {
constexpr int kHome = 0;
constexpr int kLeave = 1;
constexpr int kShop = 2;
constexpr int kLevels = 3;
constexpr int kDailyRewards = 4;
constexpr int kAchievements = 5;
constexpr int kBigMenuCount = 6;

constexpr int kQuests = 0;  // small submenus from here on
constexpr int kSmallMenuCount = 1;
// The settings are a drawer of the home panel, not a small submenu.
}  // namespace MenuPanel

void BuildMenuScene(Runtime& rt);

}  // namespace zorvane
