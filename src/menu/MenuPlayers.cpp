/*
 * Publishes the current display through a static pointer and lets the saved character number
 * decide which figure is active.
 */
#include "menu/MenuPlayers.h"

#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane {

void MenuPlayers::OnCreated() { instance = this; }

void MenuPlayers::OnDestroyed() {
  // Another display may already have taken over the pointer, which must then survive.
  if (instance == this) instance = nullptr;
}

void MenuPlayers::OnFirstFrame() { RefreshPlayer(); }

void MenuPlayers::RefreshPlayer() {
  for (SceneObject* figure : players) {
    if (figure != nullptr) figure->SetActive(false);
  }
  // Without figures there is no index to show.
  if (players.empty()) return;
  const int equipped = SaveKeys::ReadChoosenPlayer(*Rt().Services().store, static_cast<int>(players.size()));
  if (SceneObject* figure = players[static_cast<std::size_t>(equipped)]) figure->SetActive(true);
}

}  // namespace zorvane
