/*
 * Shows the backdrop and cloud layer of the selected level. OnFirstFrame sets them at once, while
 * ChangeBackground reads the new selection and starts a sequence that calls the fader, waits,
 * swaps the picture and calls the fader back.
 */
#include "progression/MenuBackgroudSelector.h"

#include <cstddef>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane {

void MenuBackgroudSelector::OnFirstFrame() {
  currentLevel = StoredLevel();
  ShowCurrentLevel();
}

void MenuBackgroudSelector::ChangeBackground() {
  currentLevel = StoredLevel();
  // A swap still waiting is stopped first, so a quick second choice restarts the delay and two
  // sequences do not move the menus and images in turn.
  if (changeSequence) StopAllSequences();
  changeSequence = true;
  StartSequence(RefreshLevels());
}

Sequence MenuBackgroudSelector::RefreshLevels() {
  EventBroker::CallFader(true);
  co_await WaitGameSeconds(kSwapDelaySeconds);
  // Panel and backdrop change between the two fader calls, using the level that ChangeBackground
  // read before the wait.
  ReturnToHomePanel();
  ShowCurrentLevel();
  EventBroker::CallFader(false);
  changeSequence = false;
}

void MenuBackgroudSelector::ShowCurrentLevel() {
  const auto level = static_cast<std::size_t>(currentLevel);
  // The cast turns a negative level into a huge index, so this one test covers both ends of the
  // range.
  if (rend != nullptr && level < lvlSprites.size()) rend->sprite = lvlSprites[level];
  ChangeClouds();
}

void MenuBackgroudSelector::ChangeClouds() {
  // Every layer goes off first, so a level without a layer of its own shows none.
  for (SceneObject* layer : clouds) {
    if (layer != nullptr) layer->SetActive(false);
  }
  const auto level = static_cast<std::size_t>(currentLevel);
  if (level < clouds.size() && clouds[level] != nullptr) clouds[level]->SetActive(true);
}

void MenuBackgroudSelector::ReturnToHomePanel() {
  if (menuManager == nullptr) return;
  // ChooseBigMenu toggles: asked for the home panel while it is shown, it
  // would close it and leave the menu blank.
  const std::vector<SceneObject*>& menus = menuManager->menus;
  const bool homeShown = !menus.empty() && menus[MenuManager::kHomeMenu] != nullptr &&
                         menus[MenuManager::kHomeMenu]->ActiveInHierarchy();
  if (homeShown) {
    menuManager->ChooseMenu(MenuManager::kCloseSmallMenus);
  } else {
    menuManager->ChooseBigMenu(MenuManager::kHomeMenu);
  }
}

int MenuBackgroudSelector::StoredLevel() const {
  const PreferenceStore* store = Rt().Services().store;
  if (store == nullptr) return 0;
  return SaveKeys::ReadCurrentLevel(*store, static_cast<int>(lvlSprites.size())) - SceneId::kFirstTrack;
}

}  // namespace zorvane
