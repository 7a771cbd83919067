/*
 * A panel marker announces its panel's opening and closing by name on EventBroker::submenuEnabled,
 * and these tests record those announcements in order. The recorder writes "+" for open and "-"
 * for closed, so one list comparison checks names, states and order together.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "menu/IAmEnabled.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SubmenuRecorder {
  std::vector<std::string> heard;
  void OnSubmenu(std::string_view name, bool enabled) {
    heard.push_back(std::string(name) + (enabled ? "+" : "-"));
  }
};

class IAmEnabledTest : public ::testing::Test {
 protected:
  void SetUp() override { EventBroker::submenuEnabled.Add(&recorder, &SubmenuRecorder::OnSubmenu); }
  // The event is static and outlives the fixture. The recorder is destroyed before rt, so it must
  // be removed here, or a close announced while rt is torn down would reach a dead object.
  void TearDown() override { EventBroker::submenuEnabled.Remove(&recorder, &SubmenuRecorder::OnSubmenu); }

  SceneObject& Panel(std::string_view name, bool active, SceneObject* parent = nullptr) {
    // Name and active state are set before the build ends, so a panel built closed announces
    // nothing and one built open already knows its name.
    rt.BeginBuild();
    SceneObject& panel = rt.CreateObject(std::string(name), parent);
    panel.AddComponent<IAmEnabled>().submenuName = std::string(name);
    panel.SetActive(active);
    rt.EndBuild();
    return panel;
  }

  Runtime rt;
  SubmenuRecorder recorder;
};

using Heard = std::vector<std::string>;

TEST_F(IAmEnabledTest, AnnouncesItsPanelOpeningAndClosingByName) {
  SceneObject& shop = Panel("ShopUI", false);
  EXPECT_EQ(recorder.heard, Heard{});

  shop.SetActive(true);
  shop.SetActive(false);
  EXPECT_EQ(recorder.heard, (Heard{"ShopUI+", "ShopUI-"}));
}

TEST_F(IAmEnabledTest, APanelBuiltOpenAnnouncesItselfAndItsRemovalAnnouncesTheClose) {
  SceneObject& menu = Panel("MenuUI", true);
  EXPECT_EQ(recorder.heard, Heard{"MenuUI+"});
  rt.Destroy(menu);
  rt.Frame(kFrame);
  EXPECT_EQ(recorder.heard, (Heard{"MenuUI+", "MenuUI-"}));
}

TEST_F(IAmEnabledTest, FollowsTheVisibilityOfAParentPanel) {
  SceneObject& holder = rt.CreateObject("holder");
  Panel("Levels", true, &holder);
  // Drops the announcement made when the panel was built. After this only the parent is switched;
  // the panel's own flag stays on throughout.
  recorder.heard.clear();

  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_EQ(recorder.heard, (Heard{"Levels-", "Levels+"}));
}

}  // namespace
}  // namespace zorvane
