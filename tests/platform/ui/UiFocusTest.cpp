#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {
namespace {

class UiFocusTest : public ::testing::Test {
 protected:
  UiFocusTest() {
    SceneObject& canvas = rt.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    for (const char* name : {"a", "b", "c"}) {
      SceneObject& o = rt.CreateObject(name, &canvas);
      o.AddComponent<RectPlacement>();
      Button& button = o.AddComponent<Button>();
      button.onClick = [this, name] { clicks.emplace_back(name); };
      buttons.push_back(&button);
    }
  }

  Runtime rt;
  std::vector<Button*> buttons;
  std::vector<std::string> clicks;
};

TEST_F(UiFocusTest, EnterClicksTheFocusedButtonOnly) {
  EXPECT_FALSE(rt.Ui().ActivateFocused()) << "nothing has the focus yet";

  rt.Ui().Focus(buttons[1]);
  EXPECT_TRUE(rt.Ui().ActivateFocused());
  EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(UiFocusTest, FocusIsHeldByOneButtonAtATime) {
  rt.Ui().Focus(buttons[0]);
  rt.Ui().Focus(buttons[2]);
  EXPECT_FALSE(buttons[0]->focused);
  EXPECT_EQ(rt.Ui().Focused(), buttons[2]);

  rt.Ui().Focus(nullptr);
  EXPECT_EQ(rt.Ui().Focused(), nullptr);
}

TEST_F(UiFocusTest, FocusedButtonThatCannotClickDoesNothing) {
  rt.Ui().Focus(buttons[0]);
  buttons[0]->interactable = false;
  EXPECT_FALSE(rt.Ui().ActivateFocused());

  buttons[0]->interactable = true;
  buttons[0]->Object().SetActive(false);
  EXPECT_FALSE(rt.Ui().ActivateFocused());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocusTest, TabMovesThroughInteractableButtonsAndWraps) {
  buttons[1]->interactable = false;
  std::vector<Button*> visited;
  for (int i = 0; i < 3; ++i) visited.push_back(rt.Ui().FocusNext());
  EXPECT_EQ(visited, (std::vector<Button*>{buttons[0], buttons[2], buttons[0]}));
}

}  // namespace
}  // namespace zorvane
