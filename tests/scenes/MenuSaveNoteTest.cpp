/*
 * Starts the menu once for each kind of save and compares the texts of the home panel with the
 * stored values. Each round builds its own store, services and runtime, in that order because each
 * is built from the one before.
 */
#include <gtest/gtest.h>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Label.h"
#include "scenes/MenuScene.h"
#include "support/StoreDouble.h"

namespace zorvane {
namespace {

constexpr int kSettleFrames = 45;

struct NoteCase {
  const char* name;
  bool canSave;
  std::int32_t storedCoins;
  const char* coins;
  const char* note;
};

TEST(MenuSaveNoteTest, TheHomePanelShowsTheStoredProgressAndSaysWhenItCannotBeSaved) {
  const NoteCase cases[] = {
      {"writable save", true, 120, "120", ""},
      {"save opened read-only", false, 120, "120", "Progress cannot be saved"},
      {"negative coins from outside the game", true, -40, "0", ""},
  };
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The broker is static and outlives the runtime of a round, so each round starts by resetting
    // it.
    EventBroker::ResetForTests();
    testing::StoreDouble store;
    store.canSave = c.canSave;
    // The double takes this write even when canSave is false: the read-only case still expects 120
    // on the panel.
    store.SetInt(SaveKeys::kCoins, c.storedCoins);
    store.SetInt(SaveKeys::kHighscore, 300);
    HeadlessServices services(&store);
    Runtime rt(services.Services());
    rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
    rt.Scenes().Register(SceneId::kFirstTrack, "Track", [](Runtime&) {});
    ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
    for (int i = 0; i < kSettleFrames; ++i) rt.Frame(1.0f / 60.0f);

    const MenuManager& menu = *MenuManager::instance;
    EXPECT_EQ(menu.coinsText->Text(), c.coins);
    EXPECT_EQ(menu.highscoreText->Text(), "300 m");
    // Stops before the pointer is used. The label must exist in each case, and with a writable
    // save its text is empty.
    ASSERT_NE(menu.saveNoteText, nullptr);
    EXPECT_EQ(menu.saveNoteText->Text(), c.note);
  }
  EventBroker::ResetForTests();
}

}  // namespace
}  // namespace zorvane
