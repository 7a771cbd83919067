#include "scenes/MenuScene.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "game/AutoReturnToQueue.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "menu/IAmEnabled.h"
#include "menu/MenuLinks.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "progression/QuestManager.h"
#include "scenes/MenuHud.h"
#include "scenes/QuestList.h"
#include "scenes/SceneCommon.h"
#include "scenes/SettingsPanel.h"
#include "services/AdsManager.h"

namespace zorvane {
namespace {

static_assert(MenuPanel::kHome == MenuManager::kHomeMenu);
static_assert(MenuPanel::kLeave == MenuManager::kBackKeyMenu);
static_assert(MenuPanel::kDailyRewards == MenuManager::kDailyRewardsMenu);
static_assert(MenuPanel::kBigMenuCount >= static_cast<int>(MenuManager::kMinBigMenus));

// Look.
constexpr Color kBackdropColor{0.09f, 0.11f, 0.20f, 1.0f};
constexpr Color kPanelColor{0.07f, 0.08f, 0.15f, 0.97f};
constexpr Color kPopupColor{0.14f, 0.16f, 0.28f, 0.98f};
constexpr Color kButtonColor{0.20f, 0.45f, 0.85f, 1.0f};
constexpr Color kPlayColor{0.18f, 0.70f, 0.35f, 1.0f};
constexpr Color kLinkColor{0.30f, 0.32f, 0.45f, 1.0f};
constexpr Color kLeaveColor{0.80f, 0.25f, 0.25f, 1.0f};
constexpr Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCoinColor{1.0f, 0.80f, 0.15f, 1.0f};
constexpr Color kGemColor{0.30f, 0.85f, 0.95f, 1.0f};
constexpr Color kIconTint{1.0f, 1.0f, 1.0f, 1.0f};  // sprites keep their own colours
constexpr Color kCoverColor{0.0f, 0.0f, 0.0f, 1.0f};

// Text sizes, canvas units; 28 is the smallest that stays legible on a
// phone held at arm's length.
constexpr int kTitleFont = 112;
constexpr int kPanelTitleFont = 80;
constexpr int kPlayFont = 72;
constexpr int kStatFont = 44;
constexpr int kButtonFont = 32;
constexpr int kCaptionFont = 28;

// Places on the 1280 x 720 canvas: anchor (fraction of the parent), centre
// offset from it and size, in canvas units, y up.
struct Place {
  Vec2 anchor;
  Vec2 offset;
  Vec2 size;
};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};

constexpr Place kTitlePlace{kTop, {0, -130}, {560, 140}};
constexpr Place kBestCaptionPlace{kTopLeft, {200, -40}, {300, 40}};
constexpr Place kHighscorePlace{kTopLeft, {200, -92}, {300, 60}};
constexpr Place kCoinIconPlace{kTopRight, {-300, -52}, {52, 52}};
constexpr Place kCoinsPlace{kTopRight, {-150, -52}, {220, 60}};
constexpr Place kGemIconPlace{kTopRight, {-300, -122}, {52, 52}};
constexpr Place kGemsPlace{kTopRight, {-150, -122}, {220, 60}};
// Under the best distance; empty unless progress cannot be saved.
constexpr Place kSaveNotePlace{kTopLeft, {200, -150}, {300, 40}};
constexpr Place kPlayPlace{kCentre, {0, -30}, {380, 140}};
constexpr Place kLeavePlace{kRight, {-150, 0}, {220, 80}};
constexpr Place kPanelTitlePlace{kTop, {0, -90}, {900, 110}};
constexpr Place kBackPlace{kTopLeft, {120, -70}, {190, 90}};
constexpr Place kPopupPlace{kCentre, {0, 0}, {720, 440}};
constexpr Place kPopupTitlePlace{kTop, {0, -60}, {600, 90}};
constexpr Place kPopupClosePlace{kBottom, {0, 70}, {240, 90}};
// Between the quest pop-up's title and its close control.
constexpr Place kQuestListPlace{kCentre, {0, 5}, {640, 200}};
// The same space in the settings pop-up holds its three toggles.
constexpr Place kSettingsTogglesPlace{kCentre, {0, 5}, {640, 200}};
constexpr Place kLeaveQuestionPlace{kCentre, {0, 120}, {1000, 110}};
constexpr Place kLeaveYesPlace{kCentre, {-170, -60}, {280, 110}};
constexpr Place kLeaveNoPlace{kCentre, {170, -60}, {280, 110}};

// The bottom row of panel buttons and the column of link buttons.
constexpr Vec2 kRowButtonSize{170, 90};
constexpr float kRowY = 90;
constexpr float kRowFirstX = -475;
constexpr float kRowStep = 190;
constexpr Vec2 kLinkButtonSize{230, 76};
constexpr float kLinkX = 155;
constexpr float kLinkFirstY = 95;
constexpr float kLinkStep = -95;

// The cover lies over every menu canvas, below the loader's curtain.
constexpr int kCoverSortingOrder = 100;
static_assert(kCoverSortingOrder < kCurtainSortingOrder);
constexpr float kCameraHalfHeight = 5.0f;
constexpr Vec2 kEffectSize{0.6f, 0.6f};
constexpr int kEffectSortingOrder = 10;

using Action = void (MenuManager::*)(int);

struct RowButton {
  const char* name;
  const char* caption;
  Action action;
  int id;
};
constexpr RowButton kRow[] = {
    {"ShopBtn", "Shop", &MenuManager::ChooseBigMenu, MenuPanel::kShop},
    {"LevelsBtn", "Levels", &MenuManager::ChooseBigMenu, MenuPanel::kLevels},
    {"DailyRewardsBtn", "Daily", &MenuManager::ChooseBigMenu, MenuPanel::kDailyRewards},
    {"AchievementsBtn", "Awards", &MenuManager::ChooseBigMenu, MenuPanel::kAchievements},
    {"QuestsBtn", "Quests", &MenuManager::ChooseMenu, MenuPanel::kQuests},
    {"OpenSettingsBtn", "Settings", &MenuManager::ChooseMenu, MenuPanel::kSettings},
};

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

// Full-screen panels still waiting for their own content; each comes back
// to the home panel. The shop and the level selector are already announced
// by name so their logic can listen for them.
struct PanelSpec {
  int id;
  const char* name;
  const char* title;
  std::string_view submenu;  // empty: not announced
};
constexpr PanelSpec kBigPanels[] = {
    {MenuPanel::kShop, "ShopPanel", "Shop", IAmEnabled::kShopUI},
    {MenuPanel::kLevels, "LevelsPanel", "Levels", IAmEnabled::kLevels},
    {MenuPanel::kDailyRewards, "DailyRewardsPanel", "Daily Rewards", {}},
    {MenuPanel::kAchievements, "AchievementsPanel", "Achievements", {}},
};
constexpr PanelSpec kSmallPanels[] = {
    {MenuPanel::kQuests, "QuestsPanel", "Quests", {}},
    {MenuPanel::kSettings, "SettingsPanel", "Settings", {}},
};

SceneObject& Element(Runtime& rt, std::string name, SceneObject& parent, const Place& place) {
  SceneObject& o = rt.CreateObject(std::move(name), &parent);
  auto& rect = o.AddComponent<RectPlacement>();
  rect.anchorMin = rect.anchorMax = place.anchor;
  rect.anchoredPosition = place.offset;
  rect.size = place.size;
  return o;
}

SceneObject& FullScreen(Runtime& rt, std::string name, SceneObject& parent) {
  SceneObject& o = rt.CreateObject(std::move(name), &parent);
  auto& rect = o.AddComponent<RectPlacement>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.size = {0.0f, 0.0f};
  return o;
}

Label& Text(Runtime& rt, std::string name, SceneObject& parent, const Place& place, std::string_view text,
            int font) {
  Label& label = Element(rt, std::move(name), parent, place).AddComponent<Label>(text);
  label.fontSize = font;
  label.color = kTextColor;
  return label;
}

Image& Fill(SceneObject& o, Color color, bool blocksInput) {
  Image& image = o.AddComponent<Image>();
  image.color = color;
  image.blocksInput = blocksInput;
  return image;
}

Button& MakeButton(Runtime& rt, std::string name, SceneObject& parent, const Place& place,
                   std::string_view caption, Color color, std::function<void()> onClick,
                   int font = kButtonFont) {
  SceneObject& o = Element(rt, name, parent, place);
  Fill(o, color, false);
  Button& button = o.AddComponent<Button>();
  button.onClick = std::move(onClick);
  Text(rt, name + "Caption", o, {kCentre, {0, 0}, place.size}, caption, font);
  return button;
}

// A big panel with its title and a control back to the home panel.
SceneObject& BigPanel(Runtime& rt, MenuManager& menu, SceneObject& canvas, const PanelSpec& spec) {
  SceneObject& panel = FullScreen(rt, spec.name, canvas);
  Fill(panel, kPanelColor, true);
  if (!spec.submenu.empty()) panel.AddComponent<IAmEnabled>().submenuName = spec.submenu;
  Text(rt, std::string(spec.name) + "Title", panel, kPanelTitlePlace, spec.title, kPanelTitleFont);
  MakeButton(rt, std::string(spec.name) + "Back", panel, kBackPlace, "Back", kButtonColor,
             [&menu] { menu.ChooseBigMenu(MenuPanel::kHome); });
  panel.SetActive(false);
  return panel;
}

// A pop-up over the menu; its close control toggles it shut.
SceneObject& SmallPanel(Runtime& rt, MenuManager& menu, SceneObject& canvas, const PanelSpec& spec) {
  SceneObject& panel = Element(rt, spec.name, canvas, kPopupPlace);
  Fill(panel, kPopupColor, true);
  Text(rt, std::string(spec.name) + "Title", panel, kPopupTitlePlace, spec.title, kPanelTitleFont);
  const int id = spec.id;
  MakeButton(rt, std::string(spec.name) + "Close", panel, kPopupClosePlace, "Close", kButtonColor,
             [&menu, id] { menu.ChooseMenu(id); });
  panel.SetActive(false);
  return panel;
}

SceneObject& HomePanel(Runtime& rt, MenuManager& menu, SceneObject& canvas) {
  SceneObject& home = FullScreen(rt, "HomePanel", canvas);
  home.AddComponent<IAmEnabled>().submenuName = IAmEnabled::kMenuUI;
  Text(rt, "Title", home, kTitlePlace, "Zorvane", kTitleFont);

  Text(rt, "BestCaption", home, kBestCaptionPlace, "Best", kCaptionFont);
  menu.highscoreText = &Text(rt, "HighscoreText", home, kHighscorePlace, "0 m", kStatFont);
  Fill(Element(rt, "CoinIcon", home, kCoinIconPlace), kIconTint, false).sprite = "coin";
  menu.coinsText = &Text(rt, "CoinsText", home, kCoinsPlace, "0", kStatFont);
  Fill(Element(rt, "GemIcon", home, kGemIconPlace), kIconTint, false).sprite = "gem";
  menu.gemsText = &Text(rt, "GemsText", home, kGemsPlace, "0", kStatFont);
  menu.saveNoteText = &Text(rt, "SaveNoteText", home, kSaveNotePlace, "", kCaptionFont);

  menu.playBtn = &MakeButton(
      rt, "PlayBtn", home, kPlayPlace, "Play", kPlayColor, [&menu] { menu.PlayBtn(); }, kPlayFont);

  float x = kRowFirstX;
  for (const RowButton& b : kRow) {
    const Action action = b.action;
    const int id = b.id;
    MakeButton(rt, b.name, home, {kBottom, {x, kRowY}, kRowButtonSize}, b.caption, kButtonColor,
               [&menu, action, id] { (menu.*action)(id); });
    x += kRowStep;
  }
  float y = kLinkFirstY;
  for (const LinkButton& b : kLinks) {
    const auto action = b.action;
    MakeButton(rt, b.name, home, {kLeft, {kLinkX, y}, kLinkButtonSize}, b.caption, kLinkColor,
               [&menu, action] { (menu.*action)(); });
    y += kLinkStep;
  }
  MakeButton(rt, "LeaveBtn", home, kLeavePlace, "Exit", kLeaveColor,
             [&menu] { menu.ChooseBigMenu(MenuPanel::kLeave); });
  return home;
}

// Big menu 1, which the back key opens from the home panel.
SceneObject& LeavePanel(Runtime& rt, MenuManager& menu, SceneObject& canvas) {
  SceneObject& panel = FullScreen(rt, "LeavePanel", canvas);
  Fill(panel, kPanelColor, true);
  Text(rt, "LeaveQuestion", panel, kLeaveQuestionPlace, "Leave Zorvane?", kPanelTitleFont);
  MakeButton(rt, "LeaveYesBtn", panel, kLeaveYesPlace, "Yes", kLeaveColor,
             [&menu] { menu.ExitApplication(); });
  MakeButton(rt, "LeaveNoBtn", panel, kLeaveNoPlace, "No", kButtonColor,
             [&menu] { menu.ChooseBigMenu(MenuPanel::kLeave); });
  panel.SetActive(false);
  return panel;
}

Template EffectTemplate(const char* name, int poolId, Color color) {
  return [name, poolId, color](Runtime& rt) -> SceneObject& {
    SceneObject& effect = rt.CreateObject(name);
    auto& look = effect.AddComponent<SpriteRenderer>();
    look.color = color;
    look.size = kEffectSize;
    look.sortingOrder = kEffectSortingOrder;
    effect.AddComponent<AutoReturnToQueue>().poolID = poolId;
    return effect;
  };
}

// Scenes 2 .. n + 1 registered without a gap.
int TrackSceneCount(const SceneManager& scenes) {
  int count = 0;
  while (scenes.Has(SaveKeys::kFirstTrackScene + count)) ++count;
  return count;
}

}  // namespace

void BuildMenuScene(Runtime& rt) {
  rt.BeginBuild();

  Camera& camera = rt.CreateObject("Main Camera").AddComponent<Camera>();
  camera.orthographicSize = kCameraHalfHeight;
  camera.backgroundColor = kBackdropColor;

  // The menu subscribes before any panel announces itself.
  MenuManager& menu = rt.CreateObject("MenuManager").AddComponent<MenuManager>();
  menu.links = kMenuLinks;
  menu.levelCount = TrackSceneCount(rt.Scenes());

  SceneObject& canvas = rt.CreateObject("MenuCanvas");
  canvas.AddComponent<Canvas>();
  menu.menus.assign(MenuPanel::kBigMenuCount, nullptr);
  menu.menus[MenuPanel::kHome] = &HomePanel(rt, menu, canvas);
  menu.menus[MenuPanel::kLeave] = &LeavePanel(rt, menu, canvas);
  for (const PanelSpec& spec : kBigPanels) menu.menus[spec.id] = &BigPanel(rt, menu, canvas, spec);
  menu.btnsMenus.assign(MenuPanel::kSmallMenuCount, nullptr);
  for (const PanelSpec& spec : kSmallPanels) menu.btnsMenus[spec.id] = &SmallPanel(rt, menu, canvas, spec);

  // The quest pop-up lists the active quests; their manager fills the list
  // whenever the menu is entered and hands out a pending quest reward.
  QuestManager& quests = rt.CreateObject("QuestManager").AddComponent<QuestManager>();
  BuildQuestList(rt, *menu.btnsMenus[MenuPanel::kQuests], quests, kQuestListPlace.offset,
                 kQuestListPlace.size);

  // The settings pop-up's music, sound and vibration toggles.
  BuildSettingsPanel(rt, *menu.btnsMenus[MenuPanel::kSettings], kSettingsTogglesPlace.offset,
                     kSettingsTogglesPlace.size);

  SceneObject& cover = rt.CreateObject("OffScreen");
  cover.AddComponent<Canvas>().sortingOrder = kCoverSortingOrder;
  Fill(cover, kCoverColor, true);
  cover.SetActive(false);
  menu.offScreen = &cover;

  Pool& pool = rt.CreateObject("Pool").AddComponent<Pool>();
  pool.templates.resize(MenuPoolId::kCount);
  pool.templates[MenuPoolId::kCoinEffect] = EffectTemplate("CoinEffect", MenuPoolId::kCoinEffect, kCoinColor);
  pool.templates[MenuPoolId::kGemEffect] = EffectTemplate("GemEffect", MenuPoolId::kGemEffect, kGemColor);

  // Rewards counted into the home panel's counters, their sparkles, and the notices.
  BuildMenuHud(rt, menu);

  // The menu fades out on the loader's curtain when the player leaves.
  menu.fader = &BuildLevelLoader(rt).curtain;

  // The rewarded-advert glue, kept across the track loads for the revive
  // offer; a fresh one replaces it each time the menu is entered.
  rt.CreateObject("AdsManager").AddComponent<AdsManager>().menuManager = &menu;

  rt.EndBuild();
}

}  // namespace zorvane
