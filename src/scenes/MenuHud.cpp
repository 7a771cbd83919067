/*
 * Creates the menu's reward fly-in, effect spawner and message line, and points the fly-in at the
 * panel and counters that the menu manager already holds. Those pointers are read once, here, so
 * panels built later would not reach it.
 */
#include "scenes/MenuHud.h"

#include "hud/MessageSystem.h"
#include "hud/UIAddRewards.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/MessageLine.h"
#include "scenes/menu/HomePanel.h"
#include "track/EffectSpawner.h"

namespace zorvane {
namespace {

RectPlacement* PlacementOf(const Label* label) {
  return label != nullptr ? label->Object().GetComponent<RectPlacement>() : nullptr;
}

}  // namespace

MenuHud BuildMenuHud(Runtime& rt, const MenuManager& menu) {
  // Its own object: on the panel it would be switched off with it.
  UIAddRewards& rewards = rt.CreateObject("UIAddRewards").AddComponent<UIAddRewards>();
  // Checking for an empty list is enough, as the home panel is entry 0.
  rewards.menu = menu.menus.empty() ? nullptr : menu.menus[MenuManager::kHomeMenu];
  rewards.coinText = menu.coinsText;
  rewards.gemsText = menu.gemsText;
  // A missing label gives a null placement too.
  rewards.coinTextPosition = PlacementOf(menu.coinsText);
  rewards.gemsTextPosition = PlacementOf(menu.gemsText);

  EffectSpawner& effects = rt.CreateObject("EffectSpawner").AddComponent<EffectSpawner>();
  MessageSystem& messages = BuildMessageLine(rt, kHomeMessagePlace).system;
  return {rewards, effects, messages};
}

}  // namespace zorvane
