#include "menu/MenuManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "hud/StoredCurrency.h"
#include "menu/IAmEnabled.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/services/AppControl.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/RatingPrompt.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

constexpr std::string_view kMetres = " m";

// An address the browser could not be started for stays on the message
// line long enough to be typed in by hand.
constexpr float kUnopenedLinkWait = 6.0f;  // real seconds
constexpr int kUnopenedLinkSize = 32;
constexpr int kUnopenedLinkColor = 1;

bool ValidIndex(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

void SetActive(SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void MenuManager::OnCreated() { instance = this; }

void MenuManager::OnEnabled() { EventBroker::submenuEnabled.Add(this, &MenuManager::OnChildEnabled); }

void MenuManager::OnDisabled() { EventBroker::submenuEnabled.Remove(this, &MenuManager::OnChildEnabled); }

void MenuManager::OnDestroyed() {
  // The shop reaches the menu through `instance`; it must not outlive it.
  if (instance == this) instance = nullptr;
}

void MenuManager::OnFirstFrame() {
  // A run left while paused comes back with the time scale at 0, which
  // would hold every game-second wait of the menu.
  Rt().GetTime().SetTimeScale(1.0f);
  lastOpenedMenu = kNoSmallMenu;
  UpdateUIStats();
  RateCustomEvents();
  Rt().Services().rating->ShowIfAllowed();
  if (playBtn != nullptr) playBtn->interactable = true;
}

void MenuManager::OnFrame() {
  if (!Rt().GetInput().BackPressed()) return;
  for (SceneObject* overlay : overlays) {
    if (overlay != nullptr && overlay->ActiveInHierarchy()) {
      overlay->SetActive(false);
      return;
    }
  }
  // From the home panel the back key opens panel 1, from panel 1 it returns
  // home, from anywhere else it returns home.
  ChooseBigMenu(Shown(kHomeMenu) || Shown(kBackKeyMenu) ? kBackKeyMenu : kHomeMenu);
}

void MenuManager::ChooseMenu(int buttonID) {
  for (SceneObject* menu : btnsMenus) SetActive(menu, false);
  if (!ValidIndex(buttonID, btnsMenus.size()) || buttonID == lastOpenedMenu) {
    lastOpenedMenu = kNoSmallMenu;
    return;
  }
  SetActive(btnsMenus[static_cast<std::size_t>(buttonID)], true);
  lastOpenedMenu = buttonID;
}

void MenuManager::ChooseBigMenu(int menuID) {
  ChooseMenu(kCloseSmallMenus);
  if (!ValidIndex(menuID, menus.size())) return;
  for (std::size_t i = 0; i < menus.size(); ++i) {
    if (static_cast<int>(i) != menuID) SetActive(menus[i], false);
  }
  SceneObject* chosen = menus[static_cast<std::size_t>(menuID)];
  if (chosen == nullptr) return;
  if (!Shown(menuID)) {
    chosen->SetActive(true);
    return;
  }
  chosen->SetActive(false);
  if (menuID != kHomeMenu) SetActive(menus[kHomeMenu], true);
}

bool MenuManager::Shown(int menuID) const {
  if (!ValidIndex(menuID, menus.size())) return false;
  const SceneObject* menu = menus[static_cast<std::size_t>(menuID)];
  return menu != nullptr && menu->ActiveInHierarchy();
}

void MenuManager::PlayBtn() {
  ChooseMenu(kCloseSmallMenus);
  const int level = SaveKeys::ReadCurrentLevel(Store(), levelCount);
  EventBroker::CallLoadLevel(level);
  // A second tap during the fade would start a second load.
  if (playBtn != nullptr) playBtn->interactable = false;
}

void MenuManager::AdsCoinReward(int reward) {
  // In one step of the store, held within the stored int.
  StoredCurrency::Add(Store(), SaveKeys::kCoins, reward);
  UpdateUIStats();
}

void MenuManager::ExitApplication() {
  if (fader != nullptr) fader->Play(kFadeState);
  StartSequence(QuitCorr());
}

Sequence MenuManager::QuitCorr() {
  co_await WaitGameSeconds(kQuitFadeSeconds);
  SetActive(offScreen, true);
  co_await WaitGameSeconds(kQuitCoverSeconds);
  // On the desktop leaving means closing; the app loop ends on either.
  Rt().Services().app->Quit();
  Rt().RequestQuit();
}

void MenuManager::FBBtn() { OpenLink(links.socialPage); }

void MenuManager::MoreGamesBtn() { OpenLink(links.developerPage); }

void MenuManager::WebsiteBtn() { OpenLink(links.website); }

void MenuManager::OpenLink(std::string_view address) {
  if (Rt().Services().links->OpenUrl(address)) return;
  EventBroker::CallMessage(address, kUnopenedLinkWait, kUnopenedLinkSize, kUnopenedLinkColor, true);
}

void MenuManager::UpdateUIStats() {
  const PreferenceStore& store = Store();
  const auto read = [&store](std::string_view key) -> std::int32_t {
    // A negative total can only come from outside the game.
    return std::max(store.GetInt(key), std::int32_t{0});
  };
  if (highscoreText != nullptr) highscoreText->SetNumber(read(SaveKeys::kHighscore), kMetres);
  if (coinsText != nullptr) coinsText->SetNumber(read(SaveKeys::kCoins));
  if (gemsText != nullptr) gemsText->SetNumber(read(SaveKeys::kGems));
  if (saveNoteText != nullptr) saveNoteText->SetText(store.CanSave() ? "" : kCannotSave);
}

void MenuManager::RateCustomEvents() { Rt().Services().rating->CountEvent(kRatingEvent); }

void MenuManager::OnChildEnabled(std::string_view submenuName, bool enabled) {
  if (enabled && submenuName == IAmEnabled::kMenuUI) UpdateUIStats();
}

PreferenceStore& MenuManager::Store() const { return *Rt().Services().store; }

}  // namespace zorvane
