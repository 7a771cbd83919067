#pragma once
// The runtime owns the scene objects of the running scene (and those kept
// across scene loads), drives the component lifecycle frame by frame, and
// holds the per-run services: time, input, physics, UI routing, scenes and
// the timed sequences. Everything runs on one thread.
//
// One frame, in order:
//   1. time advances; queued focus and pause changes are delivered;
//   2. input latches this frame's press and the UI may claim it;
//   3. first-frame calls of newly enabled components;
//   4. physics steps: OnPhysicsStep, world step, contact and zone callbacks;
//   5. OnFrame;  6. timed sequences;  7. OnLateFrame;
//   8. objects destroyed during the frame are removed; scene loads advance,
//      and a load whose activation is allowed replaces the scene.
// First-frame calls are also made before steps 4, 5 and 7 for components
// that were enabled earlier in the same frame.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AllocationMeter.h"
#include "platform/BlockPool.h"
#include "platform/BlockPoolAllocator.h"
#include "platform/Input.h"
#include "platform/Metrics.h"
#include "platform/PlatformServices.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SequenceRunner.h"
#include "platform/Time.h"

namespace zorvane {

class PhysicsWorld;
class SceneManager;
class UiSystem;

// A template is a builder: it makes a fresh object tree and returns its
// root. The runtime calls the lifecycle of the whole tree once the builder
// returns, so the builder may set fields after adding components.
using Template = std::function<SceneObject&(Runtime&)>;

class Runtime {
 public:
  // Every service left null is filled with a headless one the runtime owns.
  explicit Runtime(PlatformServices services = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // A new top-level object (or a child of parent) in the current scene.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Copies a template at a world position.
  SceneObject& Instantiate(const Template& prototype, Vec3 position, SceneObject* parent = nullptr);
  // The object and its children leave at the end of the frame; they are
  // disabled at once.
  void Destroy(SceneObject& object);

  // Objects made between BeginBuild and EndBuild get their OnCreated and
  // OnEnabled calls together at the outermost EndBuild, in creation order.
  void BeginBuild();
  void EndBuild();

  // Advances one frame that took realSeconds of wall time.
  void Frame(float realSeconds);
  // Queued; delivered at the start of the next frame. The focus is
  // delivered only when it changes (the app starts focused).
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  // The change queued for the next frame: -1 none, 0 lost / resumed, 1
  // gained / paused. Recording and replaying look at and drop them.
  int PendingFocus() const { return focusChange_; }
  int PendingPause() const { return pauseChange_; }
  void DropPendingAppEvents() { focusChange_ = pauseChange_ = -1; }
  // For an app about to close: leaving it is a focus loss (as on a phone),
  // delivered at once, outside a frame. Nothing when the components last
  // heard of a loss: what they do on one (the reminders) is done already.
  // A queued change is dropped either way.
  void LoseFocusOnQuit();

  // The first active and enabled component of type T, in creation order.
  template <class T>
  T* FindActive() const {
    for (Component* c : components_) {
      if (!c->destroyed_ && c->live_) {
        if (auto* t = dynamic_cast<T*>(c)) return t;
      }
    }
    return nullptr;
  }
  // The first object active in the hierarchy with this tag.
  SceneObject* FindWithTag(std::string_view tag) const;
  SceneObject* FindByName(std::string_view name) const;
  const std::vector<PooledPtr<SceneObject>>& Objects() const { return objects_; }

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Input& GetInput() { return input_; }
  const Input& GetInput() const { return input_; }
  PhysicsWorld& Physics() { return *physics_; }
  UiSystem& Ui() { return *ui_; }
  SceneManager& Scenes() { return *scenes_; }
  SequenceRunner& Sequences() { return sequences_; }
  // None of these is null (see the constructor).
  PlatformServices& Services() { return services_; }
  // Where one-line messages go; see PlatformServices::diagnostics.
  std::ostream& Diagnostics() { return *services_.diagnostics; }
  // Every random draw of the game; the app seeds it before the first scene.
  Random& GetRandom() { return random_; }
  // Counters the app writes into its run report.
  Metrics& GetMetrics() { return metrics_; }
  const Metrics& GetMetrics() const { return metrics_; }
  // Counts the heap allocations of chosen frames into a metric.
  AllocationMeter& Allocations() { return allocations_; }
  // The memory the scene objects and their components live in, reused
  // from one scene to the next: a component's own lists may live there too
  // (BlockPoolAllocator), so that a scene built again takes no new heap.
  BlockPool& Blocks() { return blocks_; }

  // Changes whenever an object gets another parent or a new component: what
  // a component found by walking the tree holds while this stays the same.
  // (Components leave only with their object, and so with its subtree.)
  std::uint64_t TreeVersion() const { return treeVersion_; }

  // Asked by the game to close (leaving the menu); the app loop ends.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Scene manager only: destroys every object not kept across scene loads,
  // at once.
  void ClearScene();

 private:
  friend class SceneObject;
  friend class Component;

  void Register(Component& component);
  void RefreshLive(SceneObject& object);
  void RefreshLive(Component& component);
  void RunPendingStarts();
  // The per-frame hooks a component may leave as the base's; kAnyHook for
  // a walk that skips no one on that account.
  static constexpr std::size_t kPhysicsStepHook = 0;
  static constexpr std::size_t kFrameHook = 1;
  static constexpr std::size_t kLateFrameHook = 2;
  static constexpr std::size_t kIdleHooks = 3;
  static constexpr std::size_t kAnyHook = kIdleHooks;

  template <class Hook>
  void ForEachLive(std::size_t which, Hook hook);
  void DeliverAppEvents();
  void MarkDestroyed(SceneObject& object);
  void RemoveDestroyed();
  void FlushBuilt();
  void TreeChanged() { ++treeVersion_; }
  // After any of the flags that make a component's hooks run changed.
  void RefreshRunnable(const Component& c) {
    const std::uint64_t bit = std::uint64_t{1} << (c.slot_ % kSlotsPerWord);
    std::uint64_t& word = runnable_[c.slot_ / kSlotsPerWord];
    word = c.live_ && c.started_ && !c.destroyed_ ? word | bit : word & ~bit;
  }
  // Called by the base version of a per-frame hook: calling it again would
  // do nothing, so the walks over that hook pass the component by.
  void MarkIdle(Component& c, std::size_t which) {
    c.idleHooks_ |= 1u << which;
    idle_[which][c.slot_ / kSlotsPerWord] |= std::uint64_t{1} << (c.slot_ % kSlotsPerWord);
  }
  // After a component moved to another slot.
  void RefreshSlot(const Component& c);

  // The headless services standing in for those not given; before
  // services_, which may point into it.
  struct Fallback;
  std::unique_ptr<Fallback> fallback_;
  PlatformServices services_;
  Time time_;
  Input input_;
  SequenceRunner sequences_;
  Random random_;
  Metrics metrics_;
  AllocationMeter allocations_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<SceneManager> scenes_;

  // Where the objects and their components live; before them, so that it
  // goes after them.
  BlockPool blocks_;
  std::vector<PooledPtr<SceneObject>> objects_;
  std::vector<Component*> components_;  // creation order
  // A bit by the same index: whether its hooks run (live, started, not
  // destroyed), so that a walk over a hook skips the others, most of them
  // switched off in pools, without reaching into each.
  static constexpr std::size_t kSlotsPerWord = 64;
  std::vector<std::uint64_t> runnable_;
  // A bit per component and per-frame hook: it leaves the hook as the base's.
  std::array<std::vector<std::uint64_t>, kIdleHooks> idle_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> built_;  // waiting for OnCreated
  // Emptied lists that a flush of built_ swaps in, kept with their room.
  std::vector<std::vector<Component*>> spareBatches_;
  int buildDepth_ = 0;
  std::uint64_t treeVersion_ = 1;
  bool destroyPending_ = false;

  int focusChange_ = -1;  // -1 none, else the new value
  bool focused_ = true;   // as last delivered; an app starts in front
  int pauseChange_ = -1;
  bool quitRequested_ = false;
};

}  // namespace zorvane
