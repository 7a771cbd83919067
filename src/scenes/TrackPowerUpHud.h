#pragma once
// The power-up timers and the shape strip of a track scene's HUD.
//
// Under the run panels' PowerUpHUD: a canvas of its own (the one
// PowerUpManager's LagPrevent moves behind and back) holding the manager,
// three slots in a column under the pause control, and one timer widget per
// power-up (magnet, coin doubler, multiform): the pickup's icon on a dark
// disc with a ring that empties clockwise. The widgets start hidden.
//
// Under GameplayHUD: the shape strip, six icons ("shape0".."shape5") in a
// row at the bottom centre, shape numbers from the left, with the ring
// highlight behind them; icons 0 and 1, the shapes every run starts with,
// are shown from the start.
//
// Call between the scene's BeginBuild and EndBuild, after BuildRunPanels.
// The objects are the runtime's; the references hold as long as the scene.
namespace zorvane {

class PowerUpManager;
class Runtime;
class ShapeCycleInfo;
struct RunPanels;

struct TrackPowerUpHud {
  PowerUpManager& powerUps;
  ShapeCycleInfo& shapeStrip;
};

TrackPowerUpHud BuildTrackPowerUpHud(Runtime& runtime, const RunPanels& panels);

}  // namespace zorvane
