#include "scenes/menu/HomePanel.h"

#include <iterator>

#include "menu/IAmEnabled.h"
#include "menu/MenuManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/MenuScene.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

constexpr Color kPlayColor{0.18f, 0.70f, 0.35f, 1.0f};
constexpr Color kLinkColor{0.30f, 0.32f, 0.45f, 1.0f};
constexpr TextStyle kTitleStyle{112, kTextColor};
constexpr TextStyle kStatStyle{44, kTextColor};
constexpr ButtonStyle kPlayStyle{kPlayColor, {72, kTextColor}};
constexpr ButtonStyle kLinkStyle{kLinkColor, kButtonText};

// Places on the 1280 x 720 canvas: anchor (fraction of the parent), centre
// offset from it and size, in canvas units, y up.
constexpr UiPlace kTitlePlace = UiPlace::At(kTop, {0, -130}, {560, 140});
constexpr UiPlace kBestCaptionPlace = UiPlace::At(kTopLeft, {200, -40}, {300, 40});
constexpr UiPlace kHighscorePlace = UiPlace::At(kTopLeft, {200, -92}, {300, 60});
constexpr UiPlace kCoinIconPlace = UiPlace::At(kTopRight, {-300, -52}, {52, 52});
constexpr UiPlace kCoinsPlace = UiPlace::At(kTopRight, {-150, -52}, {220, 60});
constexpr UiPlace kGemIconPlace = UiPlace::At(kTopRight, {-300, -122}, {52, 52});
constexpr UiPlace kGemsPlace = UiPlace::At(kTopRight, {-150, -122}, {220, 60});
// Under the best distance; empty unless progress cannot be saved.
constexpr UiPlace kSaveNotePlace = UiPlace::At(kTopLeft, {200, -150}, {300, 40});
constexpr UiPlace kPlayPlace = UiPlace::At(kCentre, {0, -30}, {380, 140});
constexpr UiPlace kLeavePlace = UiPlace::At(kRight, {-150, 0}, {220, 80});

// The bottom row of panel buttons and the column of link buttons.
using Action = void (MenuManager::*)(int);
struct PanelButton {
  const char* name;
  const char* caption;
  Action action;
  int panel;
};
constexpr PanelButton kPanelButtons[] = {
    {"ShopBtn", "Shop", &MenuManager::ChooseBigMenu, MenuPanel::kShop},
    {"LevelsBtn", "Levels", &MenuManager::ChooseBigMenu, MenuPanel::kLevels},
    {"DailyRewardsBtn", "Daily", &MenuManager::ChooseBigMenu, MenuPanel::kDailyRewards},
    {"AchievementsBtn", "Awards", &MenuManager::ChooseBigMenu, MenuPanel::kAchievements},
    {"QuestsBtn", "Quests", &MenuManager::ChooseMenu, MenuPanel::kQuests},
    {"OpenSettingsBtn", "Settings", &MenuManager::ChooseMenu, MenuPanel::kSettings},
};
constexpr UiRow kPanelRow = UiRow::Centred(UiPlace::At(kBottom, {0, 90}, {170, 90}), {190, 0},
                                           static_cast<int>(std::size(kPanelButtons)));

struct LinkButton {
  const char* name;
  const char* caption;
  void (MenuManager::*action)();
};
constexpr LinkButton kLinks[] = {
    {"FacebookBtn", "Facebook", &MenuManager::FBBtn},
    {"MoreGamesBtn", "More Games", &MenuManager::MoreGamesBtn},
    {"WebsiteBtn", "Website", &MenuManager::WebsiteBtn},
};
constexpr UiRow kLinkColumn =
    UiRow::Centred(UiPlace::At(kLeft, {155, 0}, {230, 76}), {0, -95}, static_cast<int>(std::size(kLinks)));

void BuildStats(UiBuilder& ui, MenuManager& menu, SceneObject& home) {
  ui.Text("BestCaption", home, kBestCaptionPlace, "Best", kCaptionStyle);
  menu.highscoreText = &ui.Text("HighscoreText", home, kHighscorePlace, "0 m", kStatStyle);
  ui.Picture("CoinIcon", home, kCoinIconPlace, "coin");
  menu.coinsText = &ui.Text("CoinsText", home, kCoinsPlace, "0", kStatStyle);
  ui.Picture("GemIcon", home, kGemIconPlace, "gem");
  menu.gemsText = &ui.Text("GemsText", home, kGemsPlace, "0", kStatStyle);
  menu.saveNoteText = &ui.Text("SaveNoteText", home, kSaveNotePlace, "", kCaptionStyle);
}

void BuildPanelRow(UiBuilder& ui, MenuManager& menu, SceneObject& home) {
  int slot = 0;
  for (const PanelButton& b : kPanelButtons) {
    const Action action = b.action;
    const int panel = b.panel;
    ui.Control(b.name, home, kPanelRow.Place(slot++), b.caption, kButtonStyle,
               [&menu, action, panel] { (menu.*action)(panel); });
  }
}

void BuildLinkColumn(UiBuilder& ui, MenuManager& menu, SceneObject& home) {
  int slot = 0;
  for (const LinkButton& b : kLinks) {
    const auto action = b.action;
    ui.Control(b.name, home, kLinkColumn.Place(slot++), b.caption, kLinkStyle,
               [&menu, action] { (menu.*action)(); });
  }
}

}  // namespace

SceneObject& BuildHomePanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  SceneObject& home = ui.Element("HomePanel", canvas, UiPlace::Fill());
  home.AddComponent<IAmEnabled>().submenuName = IAmEnabled::kMenuUI;
  ui.Text("Title", home, kTitlePlace, "Zorvane", kTitleStyle);
  BuildStats(ui, menu, home);
  menu.playBtn = &ui.Control("PlayBtn", home, kPlayPlace, "Play", kPlayStyle, [&menu] { menu.PlayBtn(); });
  BuildPanelRow(ui, menu, home);
  BuildLinkColumn(ui, menu, home);
  ui.Control("LeaveBtn", home, kLeavePlace, "Exit", kLeaveStyle,
             [&menu] { menu.ChooseBigMenu(MenuPanel::kLeave); });
  return home;
}

}  // namespace zorvane
