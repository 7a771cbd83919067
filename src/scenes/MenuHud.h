#pragma once
// What the menu scene adds to its main menu for rewards and notices: the
// reward fly-in, counting into the home panel's coin and gem counters while
// the home panel ("MenuUI") is shown; the effect spawner that puts the coin
// and gem sparkles of the menu's pool on screen; and the message line for
// the quest, shop and level notices.
namespace zorvane {

class EffectSpawner;
class MenuManager;
class MessageSystem;
class Runtime;
class UIAddRewards;

// Owned by the runtime; valid as long as the scene.
struct MenuHud {
  UIAddRewards& rewards;
  EffectSpawner& effects;
  MessageSystem& messages;
};

// Call between the scene's BeginBuild and EndBuild, once the menu's home
// panel (menus[0]) and its coin and gem labels exist.
MenuHud BuildMenuHud(Runtime& runtime, const MenuManager& menu);

}  // namespace zorvane
