#pragma once
// Scenes by index (0 splash, 1 menu, 2 and up tracks), each made by a
// builder. A background load rises to 0.9 over a few frames and waits there
// until its activation is allowed; at the end of that frame the old scene's
// objects are disabled and destroyed (except those kept across loads), the
// new scene is built, and the load reports done. A load is dropped once no
// one but the manager holds its handle: keep the handle for as long as the
// load should go on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvane {

class Runtime;

using SceneBuilder = std::function<void(Runtime&)>;

class SceneLoad {
 public:
  static constexpr float kHeldProgress = 0.9f;

  explicit SceneLoad(int sceneIndex) : sceneIndex_(sceneIndex) {}
  int SceneIndex() const { return sceneIndex_; }
  // 0..0.9 while loading or held, 1 once activated.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // True for a load of an index no scene is registered under.
  bool Failed() const { return failed_; }
  void AllowActivation(bool allow) { allowActivation_ = allow; }
  bool ActivationAllowed() const { return allowActivation_; }

 private:
  friend class SceneManager;
  int sceneIndex_;
  float progress_ = 0.0f;
  bool allowActivation_ = false;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  static constexpr float kProgressPerFrame = 0.3f;

  explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}

  void Register(int index, std::string name, SceneBuilder builder);
  bool Has(int index) const;
  const std::string& Name(int index) const;
  int Count() const { return static_cast<int>(scenes_.size()); }
  // Index of the scene built last; -1 before any.
  int ActiveScene() const { return active_; }
  // Counts the scenes built so far: a number that names the scene now
  // active, changing with every activation (a reload of the same index too).
  std::uint64_t Serial() const { return serial_; }

  std::shared_ptr<SceneLoad> LoadInBackground(int index);
  // The background loads not yet done, in request order.
  const std::vector<std::shared_ptr<SceneLoad>>& Loads() const { return loads_; }
  // Replaces the scene at once (start-up and tests).
  bool LoadNow(int index);

  // Runtime only, at the end of each frame.
  void EndOfFrame();

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };

  void Activate(int index);

  Runtime& runtime_;
  std::vector<Entry> scenes_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;  // in request order
  int active_ = -1;
  std::uint64_t serial_ = 0;
};

}  // namespace zorvane
