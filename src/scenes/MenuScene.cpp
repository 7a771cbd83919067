#include "scenes/MenuScene.h"

#include "game/AutoReturnToQueue.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/GameServicesScreen.h"
#include "menu/MenuLinks.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementMonitor.h"
#include "progression/DailyRewards.h"
#include "scenes/MenuHud.h"
#include "scenes/SceneCommon.h"
#include "scenes/menu/AchievementsPanel.h"
#include "scenes/menu/DailyRewardsPanel.h"
#include "scenes/menu/GameServicesButtons.h"
#include "scenes/menu/GameServicesScreenPanel.h"
#include "scenes/menu/HomePanel.h"
#include "scenes/menu/LeavePanel.h"
#include "scenes/menu/LevelsPanel.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/menu/QuestsPanel.h"
#include "scenes/menu/ShopPanel.h"
#include "scenes/ui/UiBuilder.h"
#include "services/AdsManager.h"
#include "services/GPSManager.h"

namespace zorvane {
namespace {

static_assert(MenuPanel::kHome == MenuManager::kHomeMenu);
static_assert(MenuPanel::kLeave == MenuManager::kBackKeyMenu);
static_assert(MenuPanel::kDailyRewards == MenuManager::kDailyRewardsMenu);
static_assert(MenuPanel::kBigMenuCount >= static_cast<int>(MenuManager::kMinBigMenus));

constexpr Color kCoinColor{1.0f, 0.80f, 0.15f, 1.0f};
constexpr Color kGemColor{0.30f, 0.85f, 0.95f, 1.0f};
constexpr Color kCoverColor{0.0f, 0.0f, 0.0f, 1.0f};

// The cover lies over every menu canvas, below the loader's curtain.
constexpr int kCoverSortingOrder = 100;
static_assert(kCoverSortingOrder < kCurtainSortingOrder);
constexpr float kCameraHalfHeight = 5.0f;
constexpr Vec2 kEffectSize{0.6f, 0.6f};
constexpr int kEffectSortingOrder = 10;

// The panels in MenuManager's order, each built by its own file; the first
// of each list is the one the menu opens on.
using PanelBuilder = SceneObject& (*)(UiBuilder&, MenuManager&, SceneObject&);
struct Panel {
  int id;
  PanelBuilder build;
};
constexpr Panel kBigPanels[] = {
    {MenuPanel::kHome, BuildHomePanel},
    {MenuPanel::kLeave, BuildLeavePanel},
    {MenuPanel::kShop, BuildShopPanel},
    {MenuPanel::kLevels, BuildLevelsPanel},
    {MenuPanel::kDailyRewards, BuildDailyRewardsPanel},
    {MenuPanel::kAchievements, BuildAchievementsPanel},
};
constexpr Panel kSmallPanels[] = {
    {MenuPanel::kQuests, BuildQuestsPanel},
};

void BuildPanels(UiBuilder& ui, MenuManager& menu) {
  SceneObject& canvas = ui.CanvasRoot("MenuCanvas");
  menu.menus.assign(MenuPanel::kBigMenuCount, nullptr);
  for (const Panel& panel : kBigPanels) menu.menus[panel.id] = &panel.build(ui, menu, canvas);
  menu.btnsMenus.assign(MenuPanel::kSmallMenuCount, nullptr);
  for (const Panel& panel : kSmallPanels) menu.btnsMenus[panel.id] = &panel.build(ui, menu, canvas);
}

// Black over everything while the application closes.
SceneObject& BuildCover(UiBuilder& ui) {
  SceneObject& cover = ui.CanvasRoot("OffScreen", kCoverSortingOrder);
  Image& black = cover.AddComponent<Image>();
  black.color = kCoverColor;
  black.blocksInput = true;
  cover.SetActive(false);
  return cover;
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
  while (scenes.Has(SceneId::kFirstTrack + count)) ++count;
  return count;
}

}  // namespace

void BuildMenuScene(Runtime& rt) {
  rt.BeginBuild();
  UiBuilder ui(rt);

  Camera& camera = rt.CreateObject("Main Camera").AddComponent<Camera>();
  camera.orthographicSize = kCameraHalfHeight;
  camera.backgroundColor = MenuLook::kBackdropColor;

  // Counts the achievements for the whole process; before the awards
  // panel, which must hear an increase after it is counted.
  rt.CreateObject("AchievementMonitor").AddComponent<AchievementMonitor>();
  // The game-services glue, kept across the track loads; a fresh one
  // replaces it (and submits a waiting high score) each time the menu is
  // entered.
  rt.CreateObject("GPSManager").AddComponent<GPSManager>();

  // The menu subscribes before any panel announces itself.
  MenuManager& menu = rt.CreateObject("MenuManager").AddComponent<MenuManager>();
  menu.links = kMenuLinks;
  menu.levelCount = TrackSceneCount(rt.Scenes());

  BuildPanels(ui, menu);
  BuildGameServicesButtons(ui, *menu.menus[MenuPanel::kHome]);
  // The game-services account's screens, drawn over the menu.
  menu.overlays.push_back(BuildGameServicesScreenPanel(ui).panel);
  menu.offScreen = &BuildCover(ui);

  Pool& pool = rt.CreateObject("Pool").AddComponent<Pool>();
  pool.templates.resize(MenuPoolId::kCount);
  pool.templates[MenuPoolId::kCoinEffect] = EffectTemplate("CoinEffect", MenuPoolId::kCoinEffect, kCoinColor);
  pool.templates[MenuPoolId::kGemEffect] = EffectTemplate("GemEffect", MenuPoolId::kGemEffect, kGemColor);

  // Rewards counted into the home panel's counters, their sparkles, and the notices.
  const MenuHud hud = BuildMenuHud(rt, menu);
  AchievementManager& awards = *rt.FindByName("AchievementManager")->GetComponent<AchievementManager>();
  awards.flyIn = &hud.rewards;
  rt.FindByName("DailyRewards")->GetComponent<DailyRewards>()->flyIn = &hud.rewards;

  // The menu fades out on the loader's curtain when the player leaves.
  menu.fader = &BuildLevelLoader(rt).curtain;

  // The rewarded-advert glue, kept across the track loads for the revive
  // offer; a fresh one replaces it each time the menu is entered.
  AdsManager& ads = rt.CreateObject("AdsManager").AddComponent<AdsManager>();
  ads.menuManager = &menu;
  ads.achievementManager = &awards;
  ads.dailyRewards = rt.FindByName("DailyRewards")->GetComponent<DailyRewards>();

  rt.EndBuild();
}

}  // namespace zorvane
