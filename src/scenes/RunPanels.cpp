#include "scenes/RunPanels.h"

#include <string>

#include "core/GameManager.h"
#include "game/SceneIds.h"
#include "hud/CentredControls.h"
#include "hud/RunResult.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

using namespace UiAnchor;

// Canvas units of the 1280 x 720 reference canvas.
constexpr int kCanvasOrder = 10;
constexpr UiPlace kPausePlace = UiPlace::Pinned(kTopRight, kTopRight, {-24.0f, -24.0f}, {96.0f, 96.0f});
constexpr UiPlace kPanelPlace = UiPlace::At(kCentre, {}, {960.0f, 660.0f});
constexpr Color kPanelColor{0.10f, 0.11f, 0.20f, 1.0f};
constexpr UiPlace kHeaderPlace = UiPlace::Pinned(kTop, kTop, {0.0f, -16.0f}, {640.0f, 96.0f});
// The run's result under the header, at the end of a run: "New best!" and
// a row of four cells (distance, coins, gems, best). Every value has a box
// wide enough for "9999 m" at its full size, beside the icon or not, so no
// value shrinks to fit where the others do not.
constexpr UiPlace kNewBestPlace = UiPlace::Pinned(kTop, kTop, {0.0f, -112.0f}, {400.0f, 44.0f});
constexpr TextStyle kNewBestStyle{38, {1.0f, 0.84f, 0.25f, 1.0f}};
constexpr UiPlace kResultsPlace = UiPlace::Pinned(kTop, kTop, {0.0f, -156.0f}, {920.0f, 100.0f});
constexpr Color kCellColor{0.05f, 0.06f, 0.12f, 1.0f};
constexpr UiRow kCells = UiRow::Centred(UiPlace::At(kCentre, {}, {224.0f, 96.0f}), {232.0f, 0.0f}, 4);
constexpr UiPlace kCellCaptionPlace = UiPlace::Pinned(kTop, kTop, {0.0f, -6.0f}, {200.0f, 34.0f});
constexpr TextStyle kCellCaptionStyle{24, {0.72f, 0.77f, 0.92f, 1.0f}};
constexpr UiPlace kCellIconPlace = UiPlace::Pinned(kBottomLeft, kBottomLeft, {12.0f, 12.0f}, {40.0f, 40.0f});
constexpr UiPlace kCellValuePlace = UiPlace::Pinned(kBottom, kBottom, {0.0f, 8.0f}, {160.0f, 50.0f});
constexpr UiPlace kCellValueBesideIconPlace =
    UiPlace::Pinned(kBottomRight, kBottomRight, {-8.0f, 8.0f}, {160.0f, 50.0f});
constexpr TextStyle kCellValueStyle{38, {1.0f, 1.0f, 1.0f, 1.0f}};
constexpr TextStyle kHeaderStyle{72, {1.0f, 1.0f, 1.0f, 1.0f}};
// Up to three controls along the bottom edge of the panel, their centres 220
// apart; the row is kept centred on the ones shown.
constexpr UiPlace kControlMiddle = UiPlace::Pinned(kBottom, kBottom, {0.0f, 50.0f}, {200.0f, 90.0f});
constexpr Vec2 kControlStep{220.0f, 0.0f};
constexpr UiRow kControlRow = UiRow::Centred(kControlMiddle, kControlStep, 3);
constexpr int kLeftSlot = 0;
constexpr int kMiddleSlot = 1;
constexpr int kRightSlot = 2;
constexpr TextStyle kControlText{34, {1.0f, 1.0f, 1.0f, 1.0f}};
constexpr ButtonStyle kControlStyle{{0.2f, 0.55f, 0.95f, 1.0f}, kControlText};
constexpr ButtonStyle kReviveStyle{{0.25f, 0.75f, 0.35f, 1.0f}, kControlText};

struct Cell {
  const char* name;
  const char* caption;
  const char* icon;  // beside the value, or none
  Label* RunResult::*label;
};
constexpr Cell kResultCells[] = {
    {"ResultDistance", "Distance", nullptr, &RunResult::distanceText},
    {"ResultCoins", "Coins", "coin", &RunResult::coinsText},
    {"ResultGems", "Gems", "gem", &RunResult::gemsText},
    {"ResultBest", "Best", "icon_trophy", &RunResult::bestText},
};

RunResult& BuildResult(UiBuilder& ui, SceneObject& panel, GameManager& run) {
  SceneObject& holder = ui.Element("RunResult", panel, UiPlace::Fill());
  RunResult& result = holder.AddComponent<RunResult>();
  result.run = &run;
  result.newBest =
      &ui.Text("NewBestText", holder, kNewBestPlace, RunResult::kNewBest, kNewBestStyle).Object();
  result.results = &ui.Element("ResultCells", holder, kResultsPlace);
  int slot = 0;
  for (const Cell& c : kResultCells) {
    SceneObject& cell = ui.Element(c.name, *result.results, kCells.Place(slot++));
    ui.Picture(std::string(c.name) + "Back", cell, UiPlace::Fill(), "", kCellColor);
    ui.Text(std::string(c.name) + "Caption", cell, kCellCaptionPlace, c.caption, kCellCaptionStyle);
    if (c.icon != nullptr) ui.Picture(std::string(c.name) + "Icon", cell, kCellIconPlace, c.icon);
    result.*c.label =
        &ui.Text(std::string(c.name) + "Value", cell,
                 c.icon != nullptr ? kCellValueBesideIconPlace : kCellValuePlace, "0", kCellValueStyle);
  }
  return result;
}

}  // namespace

RunPanels BuildRunPanels(Runtime& rt, GameManager& run, int sceneIndex) {
  UiBuilder ui(rt);
  RunPanels panels;
  panels.canvas = &ui.CanvasRoot("RunCanvas", kCanvasOrder);

  panels.gameplayHUD = &ui.Element("GameplayHUD", *panels.canvas, UiPlace::Fill());
  panels.pauseButton = &ui.Control("PauseBtn", *panels.gameplayHUD, kPausePlace, "II", kControlStyle,
                                   [&run] { run.PauseBtn(); });
  // Escape is its key; the arrows and Space stay the figure's.
  panels.pauseButton->navigable = false;

  panels.powerUpHUD = &ui.Element("PowerUpHUD", *panels.canvas, UiPlace::Fill());

  panels.panel = &ui.Panel("RunPanel", *panels.canvas, kPanelPlace, kPanelColor);
  panels.headerText = &ui.Text("Header", *panels.panel, kHeaderPlace, "Pause", kHeaderStyle);
  panels.result = &BuildResult(ui, *panels.panel, run);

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
  // The panel asks what next: the first Enter, Space or A goes on with the
  // run (paused, or a revive on offer), else starts it over. The left slot
  // reads first, so where Restart shows beside Continue or Revive, they win.
  resume.defaultControl = true;
  revive.defaultControl = true;
  restart.defaultControl = true;
  panels.btns = {&resume.Object(), &restart.Object(), &leave.Object(), &revive.Object()};
  revive.Object().SetActive(false);
  CentredControls& row = panel.AddComponent<CentredControls>();
  row.middle = kControlMiddle.offset;
  row.step = kControlStep;
  for (Button* control : {&resume, &revive, &restart, &leave})
    row.controls.push_back(control->Object().GetComponent<RectPlacement>());

  panels.panel->SetActive(false);
  return panels;
}

}  // namespace zorvane
