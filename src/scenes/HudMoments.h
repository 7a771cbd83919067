#pragma once
// The run's two HUD moments on their own canvas just under the message
// line: the shape-unlocked banner around the line's "Shape Unlocked!!!",
// with the new shape's picture and name, and the "New best!" ribbon under
// the distance counter.
namespace zorvane {

class NewBestMoment;
class Runtime;
class ScoreManager;
class ShapeUnlockBanner;

struct HudMoments {
  ShapeUnlockBanner& shapeBanner;
  NewBestMoment& newBest;
};

// Call between the scene's BeginBuild and EndBuild.
HudMoments BuildHudMoments(Runtime& rt, ScoreManager& score);

}  // namespace zorvane
