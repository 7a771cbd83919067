/*
 * Nodes of a tree that store only local placement and their own active flag. World values are
 * worked out on each call by walking the parent links, so moving a parent needs no update of its
 * descendants. Changes to the tree or to what is active are reported to the runtime, which must
 * outlive the nodes because their lists use its block pool.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <array>

#include "platform/Runtime.h"

namespace zorvane {

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : runtime_(runtime),
      name_(std::move(name)),
      children_(BlockPoolAllocator<SceneObject*>(runtime.blocks_)),
      components_(BlockPoolAllocator<PooledPtr<Component>>(runtime.blocks_)) {}

// Defined here because the header only forward-declares Runtime.
BlockPool& SceneObject::Blocks() const { return runtime_.blocks_; }

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

// Compares the state before and after: under an inactive ancestor the flag flips but nothing goes
// live or stops, so the runtime is not told.
void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  if (ActiveInHierarchy() != wasActive) runtime_.RefreshLive(*this);
}

// The new parent must not be this object or a descendant, or the walks up parent_ would never end.
// keepWorld covers position only: local rotation and scale stay, so their world values may change.
void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Both values must be read while the old parent is still linked.
  const Vec3 world = Position();
  const bool wasActive = ActiveInHierarchy();
  if (parent_ != nullptr) parent_->Detach(this);
  parent_ = parent;
  runtime_.TreeChanged();
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (keepWorld) SetPosition(world);
  if (ActiveInHierarchy() != wasActive) runtime_.RefreshLive(*this);
}

void SceneObject::Detach(SceneObject* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Vec2 SceneObject::WorldScale() const {
  if (parent_ == nullptr) return localScale_;
  const Vec2 p = parent_->WorldScale();
  return {p.x * localScale_.x, p.y * localScale_.y};
}

float SceneObject::Rotation() const {
  return parent_ == nullptr ? localRotation_ : parent_->Rotation() + localRotation_;
}

Vec2 SceneObject::LocalToWorld(Vec2 local) const {
  const Vec2 scale = WorldScale();
  return Position().XY() + Rotate({local.x * scale.x, local.y * scale.y}, Rotation());
}

Vec3 SceneObject::Position() const {
  if (parent_ == nullptr) return localPosition_;
  return WorldPlacement().position;
}

SceneObject::Placement SceneObject::WorldPlacement() const {
  // From the root down, carrying the rotation and scale along: the same sums
  // in the same order as the parent's Position, Rotation and WorldScale would
  // make, without walking up the tree again at every level.
  constexpr int kMaxDepth = 32;
  std::array<const SceneObject*, kMaxDepth> chain;  // NOLINT: filled below as far as used
  int depth = 0;
  const SceneObject* root = this;
  for (; root->parent_ != nullptr; root = root->parent_) {
    // The array is full and another parent follows, so the object has at least 33 ancestors; the
    // recursive methods take over.
    if (depth == kMaxDepth) return {DeepPosition(), Rotation(), WorldScale()};
    chain[depth++] = root;
  }
  Placement placement{root->localPosition_, root->localRotation_, root->localScale_};
  for (int i = depth - 1; i >= 0; --i) {
    const SceneObject& o = *chain[i];
    const Vec2 local = o.localPosition_.XY();
    const Vec2 scale = placement.scale;
    const Vec3 origin = placement.position;
    const Vec2 xy = origin.XY() + Rotate({local.x * scale.x, local.y * scale.y}, placement.rotation);
    placement.position = {xy.x, xy.y, origin.z + o.localPosition_.z};
    // Rotation and scale are added after the position because they affect this node's children,
    // not its own offset.
    placement.rotation += o.localRotation_;
    placement.scale = {scale.x * o.localScale_.x, scale.y * o.localScale_.y};
  }
  return placement;
}

Vec3 SceneObject::DeepPosition() const {
  const Vec3 origin = parent_->Position();
  const Vec2 scale = parent_->WorldScale();
  const Vec2 local = localPosition_.XY();
  const Vec2 xy = origin.XY() + Rotate({local.x * scale.x, local.y * scale.y}, parent_->Rotation());
  return {xy.x, xy.y, origin.z + localPosition_.z};
}

void SceneObject::SetPosition(Vec3 world) {
  if (parent_ == nullptr) {
    localPosition_ = world;
    return;
  }
  const Vec3 origin = parent_->Position();
  const Vec2 scale = parent_->WorldScale();
  const Vec2 unrotated = Rotate(world.XY() - origin.XY(), -parent_->Rotation());
  // Undoes the parent's placement: with an unrotated parent at x 10 and scale 2, world x 16 gives
  // local x 3. A zero scale cannot be undone, so that axis gets 0 instead of a division by zero.
  localPosition_ = {scale.x != 0.0f ? unrotated.x / scale.x : 0.0f,
                    scale.y != 0.0f ? unrotated.y / scale.y : 0.0f, world.z - origin.z};
}

void SceneObject::Attach(PooledPtr<Component> component) {
  component->object_ = this;
  // Taken first, because the move below gives the pointer away.
  Component* raw = component.get();
  components_.push_back(std::move(component));
  runtime_.TreeChanged();
  runtime_.Register(*raw);
}

}  // namespace zorvane
