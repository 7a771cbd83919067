/*
 * Keeps each component's state in flags mirrored by bit words, and runs the hooks by walking those
 * words. Register gives a component its slot; RefreshLive compares live_ with what the component
 * and its object now say, calls OnEnabled or OnDisabled on a change, and queues the first-frame
 * call. RunPendingStarts sets started_, and from then on ForEachLive reaches the component.
 * Destroy only marks and disables; RemoveDestroyed later calls OnDestroyed, closes the gaps and
 * frees the objects. Code that changes live_, started_, destroyed_ or slot_ must refresh the bits
 * too, or the walks follow stale ones.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <bit>
#include <iostream>

#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/SilentAudioOutput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {
namespace {
constexpr std::size_t kReservedComponents = 4096;
constexpr std::size_t kReservedObjects = 2048;

template <class Service>
void FillIfNull(Service*& given, Service& fallback) {
  if (given == nullptr) given = &fallback;
}
}  // namespace

struct Runtime::Fallback {
  PlatformServices Fill(PlatformServices given);

  HeadlessServices headless;
  SilentAudioOutput audio;
};

PlatformServices Runtime::Fallback::Fill(PlatformServices services) {
  FillIfNull(services.store, headless.Store());
  // The template argument is spelled out because the two parameters would deduce different types,
  // AudioOutput and SilentAudioOutput; naming the interface lets the fallback convert to it.
  FillIfNull<AudioOutput>(services.audio, audio);
  FillIfNull<Vibrator>(services.vibrator, headless.vibrator);
  FillIfNull<AdService>(services.ads, headless.ads);
  FillIfNull<GameServicesClient>(services.gameServices, headless.gameServices);
  FillIfNull<NotificationService>(services.notifications, headless.notifications);
  FillIfNull<RatingPrompt>(services.rating, headless.rating);
  FillIfNull<LinkOpener>(services.links, headless.links);
  FillIfNull<AppControl>(services.app, headless.app);
  FillIfNull(services.diagnostics, std::cerr);
  return services;
}

// The last three initializers pass on a runtime whose blocks_, objects_ and component lists are
// not constructed yet, so those constructors must not create objects through it.
Runtime::Runtime(PlatformServices services)
    : fallback_(std::make_unique<Fallback>()),
      services_(fallback_->Fill(services)),
      sequences_(time_),
      allocations_(services.allocations),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)) {
  components_.reserve(kReservedComponents);
  runnable_.reserve(kReservedComponents / kSlotsPerWord);
  for (auto& words : idle_) words.reserve(kReservedComponents / kSlotsPerWord);
  objects_.reserve(kReservedObjects);
  pendingStart_.reserve(kReservedComponents);
}

Runtime::~Runtime() {
  // Everything leaves as in a scene change, kept objects included, so that
  // components unsubscribe before the services go away.
  for (auto& object : objects_) object->survivesLoads_ = false;
  ClearScene();
}

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  objects_.push_back(MakePooled<SceneObject>(blocks_, *this, std::move(name)));
  SceneObject& object = *objects_.back();
  if (parent != nullptr) object.SetParent(parent, false);
  return object;
}

SceneObject& Runtime::Instantiate(const Template& prototype, Vec3 position, SceneObject* parent) {
  // Parent and position are set inside the build, so OnCreated already sees them. Within an outer
  // build the calls wait for that one to end.
  BeginBuild();
  SceneObject& root = prototype(*this);
  if (parent != nullptr) root.SetParent(parent, false);
  root.SetPosition(position);
  EndBuild();
  return root;
}

void Runtime::BeginBuild() { ++buildDepth_; }

void Runtime::EndBuild() {
  if (--buildDepth_ == 0) FlushBuilt();
}

void Runtime::FlushBuilt() {
  // OnCreated may build more, and flush it, while this batch runs.
  std::vector<Component*> batch;
  if (!spareBatches_.empty()) {
    batch.swap(spareBatches_.back());
    spareBatches_.pop_back();
  }
  // Leaves built_ empty, so what an OnCreated builds goes into a flush of its own and not into the
  // list being walked.
  batch.swap(built_);
  for (Component* c : batch) {
    if (c->destroyed_) continue;
    c->created_ = true;
    c->OnCreated();
  }
  // A second pass, so that no OnEnabled of this batch runs before every OnCreated in it has.
  for (Component* c : batch) RefreshLive(*c);
  batch.clear();
  spareBatches_.push_back(std::move(batch));
}

void Runtime::Register(Component& component) {
  component.slot_ = components_.size();
  components_.push_back(&component);
  // Slots 0, 64, 128 and so on each open a new word, in runnable_ and in every idle_ list alike.
  if (component.slot_ % kSlotsPerWord == 0) {
    runnable_.push_back(0);
    for (auto& words : idle_) words.push_back(0);
  }
  if (buildDepth_ > 0) {
    built_.push_back(&component);
    return;
  }
  component.created_ = true;
  component.OnCreated();
  RefreshLive(component);
}

void Runtime::RefreshLive(SceneObject& object) {
  // By index with the size read afresh, since OnEnabled and OnDisabled may add components or
  // children during the walk.
  for (std::size_t i = 0; i < object.components_.size(); ++i) RefreshLive(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) RefreshLive(*object.children_[i]);
}

void Runtime::RefreshLive(Component& c) {
  if (!c.created_) return;
  const bool objectActive = !c.object_->destroyed_ && c.object_->ActiveInHierarchy();
  const bool live = !c.destroyed_ && c.enabled_ && objectActive;
  // Sequences end with the object even when the component was already disabled.
  if (!objectActive && !c.live_) sequences_.StopAll(c);
  if (live == c.live_) return;
  // Set before the hooks run: a hook that leads back here for the same component finds nothing
  // changed and does not recurse.
  c.live_ = live;
  RefreshRunnable(c);
  if (live) {
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.push_back(&c);
    }
    c.OnEnabled();
    return;
  }
  // A component merely disabled on an active object keeps its sequences running.
  if (!objectActive || c.destroyed_) sequences_.StopAll(c);
  c.OnDisabled();
}

void Runtime::RunPendingStarts() {
  // The size is read on each turn, so starts queued by an OnFirstFrame are made in this same pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    c->startQueued_ = false;
    // One switched off before its start is dropped here; with startQueued_ cleared, enabling it
    // again queues it anew.
    if (c->destroyed_ || !c->live_ || c->started_) continue;
    c->started_ = true;
    RefreshRunnable(*c);
    c->OnFirstFrame();
  }
  pendingStart_.clear();
}

template <class Hook>
void Runtime::ForEachLive(std::size_t which, Hook hook) {
  // Components added during the walk wait for their first-frame call.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count;) {
    // The next runnable one from i on, read afresh: a hook may change any.
    const std::size_t word = i / kSlotsPerWord;
    const std::uint64_t idle = which < kIdleHooks ? idle_[which][word] : 0;
    // For i = 70 this takes word 1 shifted down by 6. If the lowest bit left is 3, the next
    // component is 73; if none is left, the walk goes on at 128.
    const std::uint64_t ahead = (runnable_[word] & ~idle) >> (i % kSlotsPerWord);
    if (ahead == 0) {
      i = (i / kSlotsPerWord + 1) * kSlotsPerWord;
      continue;
    }
    i += static_cast<std::size_t>(std::countr_zero(ahead));
    if (i >= count) break;
    hook(*components_[i]);
    ++i;
  }
}

// Only sets idle bits, so idle_ must be zeroed beforehand; idleHooks_ in the component is what
// outlives the move.
void Runtime::RefreshSlot(const Component& c) {
  RefreshRunnable(c);
  const std::uint64_t bit = std::uint64_t{1} << (c.slot_ % kSlotsPerWord);
  for (std::size_t which = 0; which < kIdleHooks; ++which) {
    if ((c.idleHooks_ & (1u << which)) != 0) idle_[which][c.slot_ / kSlotsPerWord] |= bit;
  }
}

// The last call before a frame wins: a loss and a gain between two frames leave 1, which equals
// focused_ if the app was in front, and nothing is delivered.
void Runtime::SetFocus(bool focused) { focusChange_ = focused ? 1 : 0; }
void Runtime::SetPaused(bool paused) { pauseChange_ = paused ? 1 : 0; }

void Runtime::DeliverAppEvents() {
  if (focusChange_ >= 0) {
    const bool focused = focusChange_ == 1;
    // Cleared before delivery, so that a change a handler asks for stays queued for the next
    // frame.
    focusChange_ = -1;
    // A loss told twice would set the reminders twice.
    if (focused != focused_) {
      focused_ = focused;
      ForEachLive(kAnyHook, [&](Component& c) { c.OnFocusChanged(focused); });
    }
  }
  if (pauseChange_ >= 0) {
    const bool paused = pauseChange_ == 1;
    pauseChange_ = -1;
    // Unlike focus, a pause is not compared with the last one delivered: the same value set again
    // is told again.
    ForEachLive(kAnyHook, [&](Component& c) { c.OnPauseChanged(paused); });
  }
}

void Runtime::LoseFocusOnQuit() {
  focusChange_ = -1;
  if (!focused_) return;
  focused_ = false;
  ForEachLive(kAnyHook, [](Component& c) { c.OnFocusChanged(false); });
}

void Runtime::Frame(float realSeconds) {
  allocations_.FrameBegun();
  const int steps = time_.BeginFrame(realSeconds);
  DeliverAppEvents();
  input_.BeginFrame();
  ui_->RouteKeys(input_);
  ui_->RoutePointer(input_);
  ui_->KeepFocus(input_);
  RunPendingStarts();
  for (int s = 0; s < steps; ++s) {
    // Stays on through the world step, so its callbacks count as inside the fixed step too.
    time_.SetInFixedStep(true);
    ForEachLive(kPhysicsStepHook, [](Component& c) { c.OnPhysicsStep(); });
    physics_->Step(Time::kFixedStep);
    time_.SetInFixedStep(false);
    RunPendingStarts();
  }
  ForEachLive(kFrameHook, [](Component& c) { c.OnFrame(); });
  sequences_.ResumeDue();
  RunPendingStarts();
  ForEachLive(kLateFrameHook, [](Component& c) { c.OnLateFrame(); });
  if (destroyPending_) RemoveDestroyed();
  scenes_->EndOfFrame();
  allocations_.FrameEnded();
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->tag_ == tag && o->ActiveInHierarchy()) return o.get();
  }
  return nullptr;
}

// Finds inactive objects too, unlike FindWithTag; among equal names the earliest created wins.
SceneObject* Runtime::FindByName(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

void Runtime::Destroy(SceneObject& object) {
  if (object.destroyed_) return;
  // The whole subtree is marked before any OnDisabled runs, so a handler that destroys a child
  // again returns early.
  MarkDestroyed(object);
  RefreshLive(object);
  destroyPending_ = true;
}

void Runtime::MarkDestroyed(SceneObject& object) {
  object.destroyed_ = true;
  for (auto& c : object.components_) {
    c->destroyed_ = true;
    // Clears the bit at once, so a walk under way passes the component by.
    RefreshRunnable(*c);
  }
  for (SceneObject* child : object.children_) MarkDestroyed(*child);
}

void Runtime::RemoveDestroyed() {
  destroyPending_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->destroyed_ && c->created_) {
      c->created_ = false;  // OnDestroyed runs once
      c->OnDestroyed();
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->destroyed_) continue;
    // Survivors move down in creation order: with slot 1 of 0..3 gone, 2 becomes 1 and 3 becomes
    // 2. The bit words no longer match and are rebuilt below.
    c->slot_ = kept;
    components_[kept++] = c;
  }
  components_.resize(kept);
  // Rounded up: 64 components take one word, 65 take two.
  const std::size_t words = (kept + kSlotsPerWord - 1) / kSlotsPerWord;
  runnable_.assign(words, 0);
  for (auto& idle : idle_) idle.assign(words, 0);
  for (Component* c : components_) RefreshSlot(*c);
  // These lists hold plain pointers, so destroyed components must leave them before the objects
  // are erased below.
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
  std::erase_if(built_, [](Component* c) { return c->destroyed_; });
  for (auto& o : objects_) {
    // Only the top of a destroyed subtree has a surviving parent, which would otherwise keep a
    // dangling child pointer.
    if (o->destroyed_ && o->parent_ != nullptr && !o->parent_->destroyed_) o->parent_->Detach(o.get());
  }
  std::erase_if(objects_, [](const PooledPtr<SceneObject>& o) { return o->destroyed_; });
}

void Runtime::ClearScene() {
  // By index: OnDisabled handlers may create objects while this runs.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    // Only the root's flag counts: children stay or go with it, whatever their own says.
    if (o.parent_ == nullptr && !o.survivesLoads_) Destroy(o);
  }
  RemoveDestroyed();
}

}  // namespace zorvane
