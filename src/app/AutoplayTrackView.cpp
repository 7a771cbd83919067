/*
 * Remembers pointers to a scene's tagged colliders and saws, and turns those near the figure into
 * plain values. Watch decides whether Scan must rebuild the pointer lists; Look then tests the
 * remembered objects for activity and position and refills the near lists. Look works from what
 * the last scan stored, so Watch has to come before it, and a Look after Forget finds nothing.
 */
#include "app/AutoplayTrackView.h"

#include <algorithm>

#include "game/Tags.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "track/Saw.h"
#include "track/ShapeObstacle.h"
#include "track/SpringObstacle.h"

namespace zorvane {
namespace {

// Overlap on x alone; height plays no part. Touching ends count: bounds from 4 to 6 reach into a
// stretch from 6 to 30.
bool Reaches(const WorldBounds& bounds, float fromX, float toX) {
  return bounds.max.x >= fromX && bounds.min.x <= toX;
}

bool Live(const Collider* collider) { return collider->IsActiveAndEnabled(); }

}  // namespace

// Compares squared distances, so no square root is needed. For a box, each axis gives the distance
// to the nearest edge, or 0 within its span. The test is strict: with a zone from x 2 to 4 and a
// centre level with it at x 5, dx is max(-3, 0, 1) = 1, so a radius of 1 does not touch.
bool AutoplayTrackView::Touches(const Gate& gate, Vec2 centre, float radius) {
  if (gate.round) {
    const Vec2 gap = centre - gate.zone.Center();
    const float reach = radius + gate.zone.Size().x * 0.5f;
    return gap.x * gap.x + gap.y * gap.y < reach * reach;
  }
  const float dx = std::max({gate.zone.min.x - centre.x, 0.0f, centre.x - gate.zone.max.x});
  const float dy = std::max({gate.zone.min.y - centre.y, 0.0f, centre.y - gate.zone.max.y});
  return dx * dx + dy * dy < radius * radius;
}

void AutoplayTrackView::Forget() {
  hazardZones_.clear();
  groundBodies_.clear();
  floorZones_.clear();
  gateRefs_.clear();
  sawRefs_.clear();
  objectsSeen_ = 0;
  watching_ = false;
  hazards.Clear();
  sweeps.Clear();
  grounds.Clear();
  floors.Clear();
  pads.Clear();
  gates.Clear();
}

void AutoplayTrackView::Watch(const Runtime& rt) {
  if (watching_ && rt.Objects().size() == objectsSeen_) return;
  Scan(rt);
}

void AutoplayTrackView::Scan(const Runtime& rt) {
  hazardZones_.clear();
  groundBodies_.clear();
  floorZones_.clear();
  gateRefs_.clear();
  sawRefs_.clear();
  for (const auto& owned : rt.Objects()) {
    const SceneObject& object = *owned;
    if (object.IsDestroyed()) continue;
    // Saws are collected before the tag test, so an untagged object with a Saw still counts.
    if (const Saw* saw = object.GetComponent<Saw>(); saw != nullptr && saw->saw != nullptr) {
      if (const Collider* blade = saw->saw->GetComponent<Collider>()) sawRefs_.push_back({saw, blade});
    }
    if (object.Tag().empty()) continue;
    const Collider* collider = object.GetComponent<Collider>();
    if (collider == nullptr) continue;
    if (object.CompareTag(Tag::kObstacle)) hazardZones_.push_back(collider);
    if (object.CompareTag(Tag::kGround)) groundBodies_.push_back(collider);
    if (object.CompareTag(Tag::kFloor)) floorZones_.push_back(collider);
    if (object.CompareTag(Tag::kShapeObstacle)) {
      if (const ShapeObstacle* gate = object.GetComponent<ShapeObstacle>())
        gateRefs_.push_back({gate, collider, object.GetComponent<SpringObstacle>(),
                             dynamic_cast<const CircleCollider*>(collider) != nullptr});
    }
  }
  // A blade is seen through its whole path instead of where it is now.
  std::erase_if(hazardZones_, [this](const Collider* zone) { return IsSawBlade(zone); });
  // The full count, destroyed and untagged objects included, because Watch compares it with the
  // same size.
  objectsSeen_ = rt.Objects().size();
  watching_ = true;
}

bool AutoplayTrackView::IsSawBlade(const Collider* collider) const {
  return std::any_of(sawRefs_.begin(), sawRefs_.end(),
                     [collider](const SawRef& ref) { return ref.blade == collider; });
}

void AutoplayTrackView::Look(float fromX, float toX) {
  hazards.Clear();
  grounds.Clear();
  floors.Clear();
  const auto collect = [fromX, toX](const std::vector<const Collider*>& from, NearList<WorldBounds>& into) {
    for (const Collider* collider : from) {
      // Activity is tested here, not in Scan, so an object switched on or off is noticed without a
      // new scan.
      if (!Live(collider)) continue;
      const WorldBounds bounds = collider->Bounds();
      if (Reaches(bounds, fromX, toX)) into.Add(bounds);
    }
  };
  collect(hazardZones_, hazards);
  collect(groundBodies_, grounds);
  collect(floorZones_, floors);
  LookAtGates(fromX, toX);
  LookAtSaws(fromX, toX);
}

void AutoplayTrackView::LookAtGates(float fromX, float toX) {
  pads.Clear();
  gates.Clear();
  for (const GateRef& ref : gateRefs_) {
    if (!Live(ref.zone)) continue;
    const WorldBounds zone = ref.zone->Bounds();
    if (!Reaches(zone, fromX, toX)) continue;
    gates.Add({zone, ref.round, ref.gate->shapeNum, ref.gate->match});
    // A spring pad is listed twice with the same bounds: as a gate above and as a pad here.
    if (ref.pad != nullptr) {
      // The pad's launch is a timed sequence of its own, running from the
      // figure's entry until the launch.
      pads.Add({zone, ref.pad->RunningSequences() > 0 && !ref.pad->jump});
    }
  }
}

void AutoplayTrackView::LookAtSaws(float fromX, float toX) {
  sweeps.Clear();
  for (const SawRef& ref : sawRefs_) {
    if (!Live(ref.blade)) continue;
    const auto& ends = ref.saw->positions;
    if (ends[0] == nullptr || ends[1] == nullptr) continue;
    const float radius = ref.blade->Bounds().Size().x * 0.5f;
    const Vec2 from = ends[0]->Position().XY();
    const Vec2 to = ends[1]->Position().XY();
    // The upright box around the whole path: ends at x 3 and 7 with radius 1 give 2 to 8.
    const WorldBounds path{{std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius},
                           {std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius}};
    if (Reaches(path, fromX, toX)) sweeps.Add({from, to, radius});
  }
}

}  // namespace zorvane
