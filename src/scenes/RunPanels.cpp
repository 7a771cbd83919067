#include "scenes/RunPanels.h"

#include "core/GameManager.h"
#include "game/SceneIds.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;

// Canvas units of the 1280 x 720 reference canvas.
constexpr int kCanvasOrder = 10;
constexpr UiPlace kPausePlace = UiPlace::Pinned(kTopRight, kTopRight, {-24.0f, -24.0f}, {96.0f, 96.0f});
constexpr UiPlace kPanelPlace = UiPlace::At(kCentre, {}, {720.0f, 520.0f});
constexpr Color kPanelColor{0.08f, 0.08f, 0.12f, 0.88f};
constexpr UiPlace kHeaderPlace = UiPlace::Pinned(kTop, kTop, {0.0f, -40.0f}, {640.0f, 110.0f});
constexpr TextStyle kHeaderStyle{72, {1.0f, 1.0f, 1.0f, 1.0f}};
// Three controls along the bottom edge of the panel, their centres 220 apart.
constexpr UiRow kControlRow =
    UiRow::Centred(UiPlace::Pinned(kBottom, kBottom, {0.0f, 50.0f}, {200.0f, 90.0f}), {220.0f, 0.0f}, 3);
constexpr int kLeftSlot = 0;
constexpr int kMiddleSlot = 1;
constexpr int kRightSlot = 2;
constexpr TextStyle kControlText{34, {1.0f, 1.0f, 1.0f, 1.0f}};
constexpr ButtonStyle kControlStyle{{0.2f, 0.55f, 0.95f, 1.0f}, kControlText};
constexpr ButtonStyle kReviveStyle{{0.25f, 0.75f, 0.35f, 1.0f}, kControlText};

}  // namespace

RunPanels BuildRunPanels(Runtime& rt, GameManager& run, int sceneIndex) {
  UiBuilder ui(rt);
  RunPanels panels;
  panels.canvas = &ui.CanvasRoot("RunCanvas", kCanvasOrder);

  panels.gameplayHUD = &ui.Element("GameplayHUD", *panels.canvas, UiPlace::Fill());
  panels.pauseButton = &ui.Control("PauseBtn", *panels.gameplayHUD, kPausePlace, "II", kControlStyle,
                                   [&run] { run.PauseBtn(); });

  panels.powerUpHUD = &ui.Element("PowerUpHUD", *panels.canvas, UiPlace::Fill());

  panels.panel = &ui.Panel("RunPanel", *panels.canvas, kPanelPlace, kPanelColor);
  panels.headerText = &ui.Text("Header", *panels.panel, kHeaderPlace, "Pause", kHeaderStyle);

  // Resume and revive are never shown together, so they share the left slot.
  SceneObject& panel = *panels.panel;
  Button& resume = ui.Control("ResumeBtn", panel, kControlRow.Place(kLeftSlot), "Continue", kControlStyle,
                              [&run] { run.PauseBtn(); });
  Button& restart = ui.Control("RestartBtn", panel, kControlRow.Place(kMiddleSlot), "Restart", kControlStyle,
                               [&run, sceneIndex] { run.RestartLvl(sceneIndex); });
  Button& leave = ui.Control("LeaveBtn", panel, kControlRow.Place(kRightSlot), "Menu", kControlStyle,
                             [&run] { run.LoadLevel(SceneId::kMenu); });
  Button& revive = ui.Control("ReviveBtn", panel, kControlRow.Place(kLeftSlot), "Revive", kReviveStyle,
                              [&run] { run.ReviveBtn(); });
  panels.btns = {&resume.Object(), &restart.Object(), &leave.Object(), &revive.Object()};
  revive.Object().SetActive(false);

  panels.panel->SetActive(false);
  return panels;
}

}  // namespace zorvane
