#include "scenes/menu/LeavePanel.h"

#include "menu/MenuManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/MenuScene.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

constexpr UiPlace kQuestionPlace = UiPlace::At(kCentre, {0, 120}, {1000, 110});
constexpr UiPlace kYesPlace = UiPlace::At(kCentre, {-170, -60}, {280, 110});
constexpr UiPlace kNoPlace = UiPlace::At(kCentre, {170, -60}, {280, 110});

}  // namespace

SceneObject& BuildLeavePanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  SceneObject& panel = ui.Panel("LeavePanel", canvas, UiPlace::Fill(), kPanelColor);
  ui.Text("LeaveQuestion", panel, kQuestionPlace, "Leave Zorvane?", kPanelTitleStyle);
  ui.Control("LeaveYesBtn", panel, kYesPlace, "Yes", kLeaveStyle, [&menu] { menu.ExitApplication(); });
  // The leave panel is a toggle: choosing it again returns home. The back key
  // opens this panel, so an Enter pressed right after it must stay.
  Button& no = ui.Control("LeaveNoBtn", panel, kNoPlace, "No", kButtonStyle,
                          [&menu] { menu.ChooseBigMenu(MenuPanel::kLeave); });
  no.defaultControl = true;
  panel.SetActive(false);
  return panel;
}

}  // namespace zorvane
