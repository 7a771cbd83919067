#include "scenes/RunPanels.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

// Canvas units of the 1280 x 720 reference canvas.
constexpr int kCanvasOrder = 10;
constexpr Vec2 kPauseButtonSize{96.0f, 96.0f};
constexpr Vec2 kPauseButtonInset{-24.0f, -24.0f};  // from the top right corner
constexpr Vec2 kPanelSize{720.0f, 520.0f};
constexpr Color kPanelColor{0.08f, 0.08f, 0.12f, 0.88f};
constexpr Vec2 kHeaderSize{640.0f, 110.0f};
constexpr Vec2 kHeaderPosition{0.0f, -40.0f};  // from the top edge of the panel
constexpr int kHeaderFontSize = 72;
constexpr Vec2 kControlSize{200.0f, 90.0f};
constexpr float kControlRowY = 50.0f;      // from the bottom edge of the panel
constexpr float kControlSpacing = 220.0f;  // between control centres
constexpr int kControlFontSize = 34;
constexpr Color kControlColor{0.2f, 0.55f, 0.95f, 1.0f};
constexpr Color kReviveColor{0.25f, 0.75f, 0.35f, 1.0f};
constexpr Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kMenuScene = 1;

RectPlacement& Place(SceneObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  RectPlacement& placement = object.AddComponent<RectPlacement>();
  placement.anchorMin = anchor;
  placement.anchorMax = anchor;
  placement.pivot = pivot;
  placement.anchoredPosition = position;
  placement.size = size;
  return placement;
}

SceneObject& Stretched(Runtime& rt, std::string name, SceneObject& parent) {
  SceneObject& object = rt.CreateObject(std::move(name), &parent);
  RectPlacement& placement = object.AddComponent<RectPlacement>();
  placement.anchorMin = {0.0f, 0.0f};
  placement.anchorMax = {1.0f, 1.0f};
  placement.size = {0.0f, 0.0f};
  return object;
}

Label& Text(Runtime& rt, SceneObject& parent, std::string_view text, int fontSize) {
  SceneObject& object = Stretched(rt, parent.Name() + "Text", parent);
  Label& label = object.AddComponent<Label>(text);
  label.fontSize = fontSize;
  label.color = kTextColor;
  return label;
}

Button& Control(Runtime& rt, std::string name, SceneObject& parent, std::string_view caption, Color color,
                std::function<void()> onClick) {
  SceneObject& object = rt.CreateObject(std::move(name), &parent);
  object.AddComponent<Image>().color = color;
  Button& button = object.AddComponent<Button>();
  button.onClick = std::move(onClick);
  Text(rt, object, caption, kControlFontSize);
  return button;
}

// A control in the panel's bottom row; slot -1 left, 0 centre, 1 right.
Button& RowControl(Runtime& rt, std::string name, SceneObject& panel, int slot, std::string_view caption,
                   Color color, std::function<void()> onClick) {
  Button& button = Control(rt, std::move(name), panel, caption, color, std::move(onClick));
  Place(button.Object(), {0.5f, 0.0f}, {0.5f, 0.0f},
        {kControlSpacing * static_cast<float>(slot), kControlRowY}, kControlSize);
  return button;
}

}  // namespace

RunPanels BuildRunPanels(Runtime& rt, GameManager& run, int sceneIndex) {
  RunPanels ui;
  ui.canvas = &rt.CreateObject("RunCanvas");
  ui.canvas->AddComponent<Canvas>().sortingOrder = kCanvasOrder;

  ui.gameplayHUD = &Stretched(rt, "GameplayHUD", *ui.canvas);
  ui.pauseButton = &Control(rt, "PauseBtn", *ui.gameplayHUD, "II", kControlColor, [&run] { run.PauseBtn(); });
  Place(ui.pauseButton->Object(), {1.0f, 1.0f}, {1.0f, 1.0f}, kPauseButtonInset, kPauseButtonSize);

  ui.powerUpHUD = &Stretched(rt, "PowerUpHUD", *ui.canvas);

  ui.panel = &rt.CreateObject("RunPanel", ui.canvas);
  Place(*ui.panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kPanelSize);
  Image& backing = ui.panel->AddComponent<Image>();
  backing.color = kPanelColor;
  backing.blocksInput = true;

  SceneObject& header = rt.CreateObject("Header", ui.panel);
  Place(header, {0.5f, 1.0f}, {0.5f, 1.0f}, kHeaderPosition, kHeaderSize);
  ui.headerText = &header.AddComponent<Label>("Pause");
  ui.headerText->fontSize = kHeaderFontSize;
  ui.headerText->color = kTextColor;

  // Resume and revive are never shown together, so they share the left slot.
  Button& resume =
      RowControl(rt, "ResumeBtn", *ui.panel, -1, "Continue", kControlColor, [&run] { run.PauseBtn(); });
  Button& restart = RowControl(rt, "RestartBtn", *ui.panel, 0, "Restart", kControlColor,
                               [&run, sceneIndex] { run.RestartLvl(sceneIndex); });
  Button& leave =
      RowControl(rt, "LeaveBtn", *ui.panel, 1, "Menu", kControlColor, [&run] { run.LoadLevel(kMenuScene); });
  Button& revive =
      RowControl(rt, "ReviveBtn", *ui.panel, -1, "Revive", kReviveColor, [&run] { run.ReviveBtn(); });
  ui.btns = {&resume.Object(), &restart.Object(), &leave.Object(), &revive.Object()};
  revive.Object().SetActive(false);

  ui.panel->SetActive(false);
  return ui;
}

}  // namespace zorvane
