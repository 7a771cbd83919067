#pragma once
// What the autoplay driver sees of a running track: the world bounds of the
// active hazards ("Obstacle"), ground ("Ground"), floor zones ("Floor"),
// shape gates ("ShapeObstacle", spring pads and spiked balls among them)
// and the paths of the saws, within a stretch of track around the figure.
//
// Watch remembers the tagged objects of the scene and looks again whenever
// the runtime's object count changes (a pool queue ran dry). The pointers it
// keeps live with the scene: Forget them before the scene goes (at every
// `loadLevel`), and Watch again once the new track runs. Look, every frame,
// copies what is active and near into fixed lists, so it never touches the
// heap; Watch only grows its lists when the scene has more objects than any
// before it.
//
// It only reads: the components and objects it holds are never changed.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/WorldBounds.h"

namespace zorvane {

class Collider;
class Runtime;
class Saw;
class ShapeObstacle;
class SpringObstacle;

class AutoplayTrackView {
 public:
  // Near objects kept per kind; a stretch of ~30 units holds two sets.
  static constexpr std::size_t kMaxNear = 32;

  template <class T>
  struct NearList {
    std::array<T, kMaxNear> items{};
    std::size_t count = 0;
    void Clear() { count = 0; }
    void Add(const T& item) {
      if (count < kMaxNear) items[count++] = item;
    }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
  };

  // A saw blade's path: every point the blade can be at, widened by its
  // radius. Saws move, so the whole path counts as the hazard.
  struct Sweep {
    Vec2 from;
    Vec2 to;
    float radius = 0.0f;
  };
  struct Pad {
    WorldBounds zone;
    // Entered and counting down to its launch.
    bool launchPending = false;
  };
  struct Gate {
    WorldBounds zone;
    // A spiked ball: its zone is the circle inside the bounds.
    bool round = false;
    int shape = 0;
    // Passed in the matching shape during this appearance.
    bool passed = false;
  };

  // Whether a figure of this radius centred here touches the gate's zone:
  // it has been judged by the gate already.
  static bool Touches(const Gate& gate, Vec2 centre, float radius);

  void Forget();
  void Watch(const Runtime& rt);
  bool Watching() const { return watching_; }
  // Fills the near lists with what is active and reaches into [fromX, toX].
  void Look(float fromX, float toX);

  NearList<WorldBounds> hazards;
  NearList<Sweep> sweeps;
  NearList<WorldBounds> grounds;
  NearList<WorldBounds> floors;
  NearList<Pad> pads;
  NearList<Gate> gates;

 private:
  struct GateRef {
    const ShapeObstacle* gate;
    const Collider* zone;
    const SpringObstacle* pad;  // null for a plain gate or a ball
    bool round;                 // a circular zone
  };
  struct SawRef {
    const Saw* saw;
    const Collider* blade;
  };

  void Scan(const Runtime& rt);
  void LookAtGates(float fromX, float toX);
  void LookAtSaws(float fromX, float toX);
  bool IsSawBlade(const Collider* collider) const;

  std::vector<const Collider*> hazardZones_;
  std::vector<const Collider*> groundBodies_;
  std::vector<const Collider*> floorZones_;
  std::vector<GateRef> gateRefs_;
  std::vector<SawRef> sawRefs_;
  std::size_t objectsSeen_ = 0;
  bool watching_ = false;
};

}  // namespace zorvane
