#include "platform/SceneManager.h"

#include <algorithm>
#include <ostream>

#include "platform/Runtime.h"

namespace zorvane {

void SceneManager::Register(int index, std::string name, SceneBuilder builder) {
  if (index < 0) return;
  if (static_cast<std::size_t>(index) >= scenes_.size()) scenes_.resize(static_cast<std::size_t>(index) + 1);
  scenes_[static_cast<std::size_t>(index)] = {std::move(name), std::move(builder)};
}

bool SceneManager::Has(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < scenes_.size() &&
         scenes_[static_cast<std::size_t>(index)].builder != nullptr;
}

const std::string& SceneManager::Name(int index) const {
  static const std::string kNone;
  return Has(index) ? scenes_[static_cast<std::size_t>(index)].name : kNone;
}

std::shared_ptr<SceneLoad> SceneManager::LoadInBackground(int index) {
  auto load = std::make_shared<SceneLoad>(index);
  if (!Has(index)) {
    runtime_.Diagnostics() << "zorvane: there is no scene " << index << " to load\n";
    load->failed_ = true;
    load->done_ = true;
    return load;
  }
  loads_.push_back(load);
  return load;
}

bool SceneManager::LoadNow(int index) {
  if (!Has(index)) {
    runtime_.Diagnostics() << "zorvane: there is no scene " << index << " to load\n";
    return false;
  }
  Activate(index);
  return true;
}

void SceneManager::EndOfFrame() {
  // A load nobody holds any more has lost its requester (gone with its
  // scene, say): held back, it could never be allowed and would hold up
  // every later load; allowed, it would replace a scene built since.
  std::erase_if(loads_, [](const std::shared_ptr<SceneLoad>& load) { return load.use_count() == 1; });
  for (auto& load : loads_)
    load->progress_ = std::min(SceneLoad::kHeldProgress, load->progress_ + kProgressPerFrame);
  // Loads activate in the order they were asked for, at most one a frame.
  if (loads_.empty()) return;
  std::shared_ptr<SceneLoad> head = loads_.front();
  if (head->progress_ < SceneLoad::kHeldProgress || !head->allowActivation_) return;
  loads_.erase(loads_.begin());
  Activate(head->sceneIndex_);
  head->progress_ = 1.0f;
  head->done_ = true;
}

void SceneManager::Activate(int index) {
  runtime_.ClearScene();
  active_ = index;
  ++serial_;
  runtime_.BeginBuild();
  scenes_[static_cast<std::size_t>(index)].builder(runtime_);
  runtime_.EndBuild();
}

}  // namespace zorvane
