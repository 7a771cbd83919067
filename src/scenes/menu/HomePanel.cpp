#include "scenes/menu/HomePanel.h"

#include <iterator>
#include <string>

#include "game/CharacterCatalogue.h"
#include "game/SaveKeys.h"
#include "menu/GpsNotifButtonAnimation.h"
#include "menu/IAmEnabled.h"
#include "menu/MenuManager.h"
#include "menu/MenuPlayer.h"
#include "menu/MenuPlayers.h"
#include "menu/SettingsBtn.h"
#include "platform/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MenuScene.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/menu/SettingsPanel.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

constexpr Color kPlayColor{0.18f, 0.72f, 0.36f, 1.0f};
constexpr Color kLinkColor{0.30f, 0.32f, 0.48f, 1.0f};
constexpr Color kCardBack{0.06f, 0.07f, 0.14f, 0.82f};
constexpr Color kSettingsColor{0.36f, 0.40f, 0.58f, 1.0f};
constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kBadgeColor{1.0f, 0.30f, 0.30f, 1.0f};
constexpr TextStyle kTitleStyle{104, kTextColor};
constexpr TextStyle kCounterStyle{42, kTextColor};
constexpr TextStyle kBestCaptionStyle{26, kDimTextColor, TextAlign::kLeft};
constexpr TextStyle kBestStyle{44, kTextColor, TextAlign::kLeft};
constexpr TextStyle kSaveNoteStyle{20, {1.0f, 0.55f, 0.45f, 1.0f}, TextAlign::kLeft};
constexpr ButtonStyle kPlayStyle{kPlayColor, {72, kTextColor}};
constexpr ButtonStyle kLinkStyle{kLinkColor, {28, kTextColor}};

// Places on the 1280 x 720 canvas: anchor (fraction of the parent), centre
// offset from it and size, in canvas units, y up. Top edge: the best
// distance on the left, coins, gems and the settings button on the right.
constexpr UiPlace kBestCardPlace = UiPlace::Pinned(kTopLeft, kTopLeft, {24, -24}, {270, 104});
constexpr UiPlace kTrophyPlace = UiPlace::Pinned(kLeft, kLeft, {14, 6}, {64, 64});
constexpr UiPlace kBestCaptionPlace = UiPlace::Pinned(kTopLeft, kTopLeft, {92, -8}, {170, 30});
constexpr UiPlace kHighscorePlace = UiPlace::Pinned(kTopLeft, kTopLeft, {92, -36}, {170, 50});
// Under the best distance; empty unless progress cannot be saved.
constexpr UiPlace kSaveNotePlace = UiPlace::Pinned(kBottomLeft, kBottomLeft, {12, 4}, {246, 24});
constexpr UiPlace kSettingsPlace = UiPlace::Pinned(kTopRight, kTopRight, {-24, -24}, {84, 84});
constexpr UiPlace kGemsPlace = UiPlace::Pinned(kTopRight, kTopRight, {-128, -28}, {200, 76});
constexpr UiPlace kCoinsPlace = UiPlace::Pinned(kTopRight, kTopRight, {-344, -28}, {240, 76});
// The drawer's dock under the settings button: the drawer slides into it
// from beyond the right edge.
constexpr UiPlace kSettingsDockPlace = UiPlace::Pinned(kTopRight, kTopRight, {-24, -124}, {360, 318});
// The middle: the title, the equipped character standing on its shadow,
// and Play under it.
constexpr UiPlace kTitlePlace = UiPlace::At(kTop, {0, -188}, {500, 110});
constexpr UiPlace kFiguresPlace = UiPlace::At(kTop, {0, -346}, {220, 188});
constexpr UiPlace kFigurePlace = UiPlace::Pinned(kTop, kTop, {0, 0}, {160, 160});
constexpr UiPlace kShadowPlace = UiPlace::At(kBottom, {0, 36}, {150, 26});
constexpr UiPlace kPlayPlace = UiPlace::At(kCentre, {0, -136}, {320, 100});
constexpr UiPlace kLeavePlace = UiPlace::Pinned(kBottomLeft, kBottomLeft, {24, 24}, {150, 76});
// Where the game-services buttons go (filled by their own builder), with
// the badge over its top right corner.
constexpr UiPlace kGpsAreaPlace = UiPlace::Pinned(kRight, kRight, {-24, -150}, {250, 100});
constexpr UiPlace kGpsBadgePlace = UiPlace::Pinned(kTopRight, kCentre, {-10, -10}, {36, 36});
constexpr float kBadgePulseSeconds = 0.8f;
// The menu figure shows its next shape this often (game seconds).
constexpr float kShapeStepSeconds = 1.4f;

// The bottom row of panel buttons and the column of link buttons.
struct PanelButton {
  const char* name;
  const char* caption;
  const char* icon;
  Color color;
  void (MenuManager::*action)(int);
  int panel;
};
constexpr PanelButton kPanelButtons[] = {
    {"ShopBtn",
     "Shop",
     "icon_shop",
     {0.95f, 0.55f, 0.15f, 1.0f},
     &MenuManager::ChooseBigMenu,
     MenuPanel::kShop},
    {"LevelsBtn",
     "Levels",
     "icon_star",
     {0.55f, 0.35f, 0.90f, 1.0f},
     &MenuManager::ChooseBigMenu,
     MenuPanel::kLevels},
    {"DailyRewardsBtn",
     "Daily",
     "icon_gift",
     {0.90f, 0.30f, 0.55f, 1.0f},
     &MenuManager::ChooseBigMenu,
     MenuPanel::kDailyRewards},
    {"AchievementsBtn",
     "Awards",
     "icon_trophy",
     {0.85f, 0.65f, 0.10f, 1.0f},
     &MenuManager::ChooseBigMenu,
     MenuPanel::kAchievements},
    {"QuestsBtn",
     "Quests",
     "icon_check",
     {0.15f, 0.65f, 0.70f, 1.0f},
     &MenuManager::ChooseMenu,
     MenuPanel::kQuests},
};
constexpr int kPanelButtonCaption = 28;
// Low enough to leave a band above for the daily countdown, clear of Play
// and of both buttons' focus rings.
constexpr UiRow kPanelRow = UiRow::Centred(UiPlace::At(kBottom, {0, 70}, {150, 112}), {170, 0},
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
constexpr UiPlace kLinksPlace = UiPlace::Pinned(kLeft, kLeft, {24, 10}, {200, 224});
constexpr UiRow kLinkColumn =
    UiRow::Centred(UiPlace::At(kCentre, {0, 0}, {200, 64}), {0, -80}, static_cast<int>(std::size(kLinks)));
constexpr UiPlace kSettingsIconPlace = UiPlace::Fill({-20, -20});

void BuildStats(UiBuilder& ui, MenuManager& menu, SceneObject& home) {
  SceneObject& best = ui.Element("BestCard", home, kBestCardPlace);
  ui.Picture("BestCardBack", best, UiPlace::Fill(), "", kCardBack);
  ui.Picture("BestIcon", best, kTrophyPlace, "icon_trophy", kCoinTextColor);
  ui.Text("BestCaption", best, kBestCaptionPlace, "Best", kBestCaptionStyle);
  menu.highscoreText = &ui.Text("HighscoreText", best, kHighscorePlace, "0 m", kBestStyle);
  menu.saveNoteText = &ui.Text("SaveNoteText", best, kSaveNotePlace, "", kSaveNoteStyle);
  menu.coinsText = &MenuButtons::Counter(ui, "CoinsCounter", home, kCoinsPlace, "coin", "CoinIcon",
                                         "CoinsText", kCardBack, kCounterStyle);
  menu.gemsText = &MenuButtons::Counter(ui, "GemsCounter", home, kGemsPlace, "gem", "GemIcon", "GemsText",
                                        kCardBack, kCounterStyle);
}

// One figure per character, of which MenuPlayers shows the equipped one;
// each steps through its shapes on its own clock and on a tap.
void BuildFigures(UiBuilder& ui, SceneObject& home) {
  SceneObject& stand = ui.Element("MenuPlayers", home, kFiguresPlace);
  ui.Picture("FigureShadow", stand, kShadowPlace, "ui_circle", kShadowColor);
  MenuPlayers& display = stand.AddComponent<MenuPlayers>();
  for (int character = 0; character < CharacterCatalogue::kCharacterCount; ++character) {
    const std::string name = "MenuPlayer" + std::to_string(character);
    SceneObject& figure = ui.Element(name, stand, kFigurePlace);
    MenuPlayer& player = figure.AddComponent<MenuPlayer>();
    for (int shape = 0; shape < CharacterCatalogue::kShapeCount; ++shape) {
      player.sprites.push_back(CharacterCatalogue::SpriteId(character, shape));
    }
    player.rend = &figure.AddComponent<Image>();
    player.rend->sprite = player.sprites.front();
    Button& tap = figure.AddComponent<Button>();
    tap.onClick = [&player] { player.ChangeShape(); };
    // It steps through its shapes on its own; the tap is a toy for the
    // pointer, not a stop for the keyboard's focus.
    tap.navigable = false;
    figure.AddComponent<Animator>().AddState(
        {.name = "Idle", .duration = kShapeStepSeconds, .looping = true, .onEnd = [&player] {
           player.ChangeShape();
         }});
    figure.SetActive(character == 0);
    display.players.push_back(&figure);
  }
}

void BuildPanelRow(UiBuilder& ui, MenuManager& menu, SceneObject& home) {
  int slot = 0;
  for (const PanelButton& b : kPanelButtons) {
    const auto action = b.action;
    const int panel = b.panel;
    MenuButtons::IconButton(ui, b.name, home, kPanelRow.Place(slot++), b.icon, b.caption, b.color,
                            kPanelButtonCaption, [&menu, action, panel] { (menu.*action)(panel); });
  }
}

void BuildLinkColumn(UiBuilder& ui, MenuManager& menu, SceneObject& home) {
  SceneObject& column = ui.Element("Links", home, kLinksPlace);
  int slot = 0;
  for (const LinkButton& b : kLinks) {
    const auto action = b.action;
    ui.Control(b.name, column, kLinkColumn.Place(slot++), b.caption, kLinkStyle,
               [&menu, action] { (menu.*action)(); });
  }
}

// The badge over the game-services buttons: pulsing while they are shown,
// out of sight otherwise. The group starts hidden and empty; the
// game-services builder fills it and shows it.
void BuildGpsArea(UiBuilder& ui, SceneObject& home) {
  SceneObject& area = ui.Element("GpsArea", home, kGpsAreaPlace);
  SceneObject& buttons = ui.Element("GpsButtons", area, UiPlace::Fill());
  buttons.SetActive(false);
  Image& badge = ui.Picture("GpsBadge", area, kGpsBadgePlace, "ui_circle", kBadgeColor);
  Animator& anim = badge.Object().AddComponent<Animator>();
  const Color hidden{kBadgeColor.r, kBadgeColor.g, kBadgeColor.b, 0.0f};
  anim.AddState({.name = std::string(GpsNotifButtonAnimation::kIdleState),
                 .animates = {.color = ColorTrack{hidden, hidden}}});
  anim.AddState({.name = std::string(GpsNotifButtonAnimation::kNotifState),
                 .duration = kBadgePulseSeconds,
                 .looping = true,
                 .animates = {.color = ColorTrack{kBadgeColor, kBadgeColor},
                              .scale = Vec2Track{{1.25f, 1.25f}, {0.85f, 0.85f}}}});
  GpsNotifButtonAnimation& watcher = badge.Object().AddComponent<GpsNotifButtonAnimation>();
  watcher.anim = &anim;
  watcher.gpsButtons = &buttons;
}

}  // namespace

SceneObject& BuildHomePanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  SceneObject& home = ui.Element("HomePanel", canvas, UiPlace::Fill());
  home.AddComponent<IAmEnabled>().submenuName = IAmEnabled::kMenuUI;
  ui.Text("Title", home, kTitlePlace, "Zorvane", kTitleStyle);
  BuildStats(ui, menu, home);
  BuildFigures(ui, home);
  menu.playBtn = &MenuButtons::WideIconButton(ui, "PlayBtn", home, kPlayPlace, "icon_play", "Play",
                                              kPlayStyle, [&menu] { menu.PlayBtn(); });
  menu.playBtn->defaultControl = true;
  BuildPanelRow(ui, menu, home);
  BuildLinkColumn(ui, menu, home);
  ui.Control("LeaveBtn", home, kLeavePlace, "Exit", kLeaveStyle,
             [&menu] { menu.ChooseBigMenu(MenuPanel::kLeave); });
  BuildGpsArea(ui, home);
  SceneObject& dock = ui.Element("SettingsDock", home, kSettingsDockPlace);
  SettingsBtn& settings = BuildSettingsDrawer(ui, dock);
  Button& open = ui.Control("OpenSettingsBtn", home, kSettingsPlace, "", {kSettingsColor, kCaptionStyle},
                            [&settings] { settings.SettingsButton(); });
  ui.Picture("OpenSettingsBtnIcon", open.Object(), kSettingsIconPlace, "icon_settings");
  return home;
}

}  // namespace zorvane
