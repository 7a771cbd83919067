#pragma once
// A scene object: a named node of the scene tree with a transform, an active
// flag and components. Objects are owned by the runtime; game code holds plain
// pointers to them for as long as their scene lives (or, for copies taken from
// a pool, as long as the pool's scene lives). An object, its components and
// its lists live in the runtime's BlockPool, reused from one scene to the next.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/BlockPoolAllocator.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class Runtime;

class SceneObject {
 public:
  SceneObject(Runtime& runtime, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Runtime& Rt() const { return runtime_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer, 0..31.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Switching an object on or off enables or disables its components and
  // those of its children that are active themselves.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  std::span<SceneObject* const> Children() const { return children_; }
  // Keeps the world position unless keepWorld is false.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  SceneObject* FindChild(std::string_view name) const;

  // World and local placement; rotation in degrees about the viewer's axis.
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 local) { localPosition_ = local; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale) { localScale_ = scale; }
  Vec2 WorldScale() const;
  float Rotation() const;
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  // A point given in this object's local space, in world space.
  Vec2 LocalToWorld(Vec2 local) const;
  // Position(), Rotation() and WorldScale() at once, from one walk up.
  struct Placement {
    Vec3 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
  };
  Placement WorldPlacement() const;

  // Objects marked so stay when another scene is activated; roots only.
  bool SurvivesSceneLoads() const { return survivesLoads_; }
  void KeepAcrossSceneLoads() { survivesLoads_ = true; }
  bool IsDestroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    PooledPtr<T> owned = MakePooled<T>(Blocks(), std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  // The first component of type T on this object, enabled or not.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : children_) {
      if (T* t = child->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
  }

  std::span<const PooledPtr<Component>> Components() const { return components_; }

 private:
  friend class Runtime;

  BlockPool& Blocks() const;
  void Attach(PooledPtr<Component> component);
  void PropagateActive(bool wasActive);
  void Detach(SceneObject* child);
  // Position of an object too deep for Position's own walk.
  Vec3 DeepPosition() const;

  Runtime& runtime_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool survivesLoads_ = false;
  bool destroyed_ = false;

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*, BlockPoolAllocator<SceneObject*>> children_;
  Vec3 localPosition_{};
  Vec2 localScale_{1.0f, 1.0f};
  float localRotation_ = 0.0f;

  std::vector<PooledPtr<Component>, BlockPoolAllocator<PooledPtr<Component>>> components_;
};

}  // namespace zorvane
