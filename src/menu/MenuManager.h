#pragma once
// The main menu of the menu scene: opens and closes its panels, shows the
// stored high score and currencies, starts a run on the selected track,
// answers the back key, leaves the application, opens the maker's three web
// pages and feeds the app-rating prompt.
//
// Two kinds of panel, both switched on and off directly:
//   btnsMenus  small submenus (pop-ups over the menu), at most one open;
//   menus      big, full-screen menus; index 0 is the home panel, to which
//              the menu returns when another big menu closes.
//
// Lifecycle: OnCreated sets `instance`; OnEnabled / OnDisabled subscribe and
// unsubscribe OnChildEnabled on submenuEnabled; OnFirstFrame runs the
// start-up (time scale 1, stats, rating prompt, play button back on);
// OnFrame checks the back key. No operation reports an error to the player.
#include <cstddef>
#include <string_view>
#include <vector>

#include "menu/MenuLinks.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class Animator;
class Button;
class Label;
class PreferenceStore;
class SceneObject;

class MenuManager : public Component {
 public:
  // Big menus with a fixed meaning.
  static constexpr std::string_view kCannotSave = "Progress cannot be saved";
  static constexpr int kHomeMenu = 0;
  static constexpr int kBackKeyMenu = 1;       // opened by the back key from the home panel
  static constexpr int kDailyRewardsMenu = 4;  // opened from a reminder notification
  static constexpr std::size_t kMinBigMenus = 5;
  // Any ID at or past the end of btnsMenus closes every small submenu.
  static constexpr int kCloseSmallMenus = 99;
  static constexpr int kNoSmallMenu = -1;

  // Leaving: curtain, then cover, then the application closes (game seconds).
  static constexpr std::string_view kFadeState = "EndFade";
  static constexpr float kQuitFadeSeconds = 1.0f;
  static constexpr float kQuitCoverSeconds = 0.1f;

  // Counted with the rating prompt each time the menu starts.
  static constexpr std::string_view kRatingEvent = "MenuOpened";

  // The menu manager of the current menu scene; cleared when it goes away,
  // so callers outside the menu scene find nullptr.
  static inline MenuManager* instance = nullptr;

  // Scene settings. The labels, panels and animator belong to the scene.
  Label* highscoreText = nullptr;
  Label* coinsText = nullptr;
  Label* gemsText = nullptr;
  // Says kCannotSave while the store cannot write the save; may be absent.
  Label* saveNoteText = nullptr;
  std::vector<SceneObject*> btnsMenus;
  // At least kMinBigMenus entries.
  std::vector<SceneObject*> menus;
  // Cards drawn over the big menus (the game-services screens). The back key
  // closes the one shown rather than changing the panels hidden behind it.
  std::vector<SceneObject*> overlays;
  // Index into btnsMenus of the open small submenu, or kNoSmallMenu.
  int lastOpenedMenu = kNoSmallMenu;
  // Plays kFadeState when the player leaves; may be absent.
  Animator* fader = nullptr;
  // A cover over the menu, switched on just before the application closes.
  SceneObject* offScreen = nullptr;
  // Not interactable from a tap on play until the menu is entered again.
  Button* playBtn = nullptr;
  // The addresses of FBBtn, MoreGamesBtn and WebsiteBtn.
  MenuLinks links = kMenuLinks;
  // Track themes in the game: scenes 2 .. levelCount + 1. A stored
  // "CurrentLevel" outside them (a damaged store) plays scene 2.
  int levelCount = 0;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  // Opens small submenu buttonID alone, or closes it if it is the one open;
  // an ID outside btnsMenus closes them all.
  void ChooseMenu(int buttonID);
  // Shows big menu menuID alone (closing every small submenu), or, if it is
  // shown already, closes it and shows the home panel instead (closing the
  // home panel itself leaves no big menu shown). An ID outside menus only
  // closes the small submenus.
  void ChooseBigMenu(int menuID);
  // Raises loadLevel with the stored track and disables the play button.
  void PlayBtn();
  // Adds reward to the stored coins and refreshes the stats; bound to a
  // control by the scene, nothing in the game calls it.
  void AdsCoinReward(int reward);
  // Starts the leaving sequence (curtain, cover, close).
  void ExitApplication();
  // The link buttons open their address in the browser; when it cannot be
  // started the address is shown on the message line instead.
  void FBBtn();
  void MoreGamesBtn();
  void WebsiteBtn();
  // Refreshes the three stats labels from the store. Also called by the
  // shop through `instance` after every purchase attempt.
  void UpdateUIStats();
  // Counts kRatingEvent with the app-rating prompt.
  void RateCustomEvents();
  // Handler of submenuEnabled: refreshes the stats when "MenuUI" opens.
  void OnChildEnabled(std::string_view submenuName, bool enabled);

 private:
  Sequence QuitCorr();
  // The panel and all its parents are active.
  bool Shown(int menuID) const;
  void OpenLink(std::string_view address);
  PreferenceStore& Store() const;
};

}  // namespace zorvane
