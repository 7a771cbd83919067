#include "app/AutoplayDriver.h"

#include <cstddef>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {
namespace {

// The end panel's restart control among GameManager::btns.
constexpr int kRestartBtn = 1;

const SceneObject* Entry(const std::vector<SceneObject*>& controls, int index) {
  const auto at = static_cast<std::size_t>(index);
  return index >= 0 && at < controls.size() ? controls[at] : nullptr;
}

}  // namespace

AutoplayDriver::AutoplayDriver(Runtime& rt) : rt_(rt) {
  EventBroker::startGame.Add(this, &AutoplayDriver::TrackStarted);
  EventBroker::loadLevel.Add(this, &AutoplayDriver::SceneLeaving);
}

AutoplayDriver::~AutoplayDriver() {
  EventBroker::startGame.Remove(this, &AutoplayDriver::TrackStarted);
  EventBroker::loadLevel.Remove(this, &AutoplayDriver::SceneLeaving);
}

void AutoplayDriver::TrackStarted() {
  run_ = rt_.FindActive<GameManager>();
  loading_ = false;
  pilot_.Watch(rt_);
}

void AutoplayDriver::SceneLeaving(int /*level*/) {
  run_ = nullptr;
  loading_ = true;
  pilot_.Forget();
}

void AutoplayDriver::BeforeFrame(float frameSeconds) {
  const double now = rt_.GetTime().RealTime();
  if (now >= nextPressAt_ && (PressEndPanel() || PressTutorial() || PressMenu())) {
    nextPressAt_ = now + kPressSpacing;
    ++controlPresses_;
    // Input takes one press a frame; the figure's tap would wait for the
    // next one, off its plan.
    return;
  }
  pilot_.Fly(rt_, frameSeconds);
}

bool AutoplayDriver::PressEndPanel() {
  return run_ != nullptr && run_->death && Press(Entry(run_->btns, kRestartBtn));
}

bool AutoplayDriver::PressTutorial() {
  if (!loading_) return false;
  const Tutorial* tutorial = rt_.FindActive<Tutorial>();
  if (tutorial == nullptr) return false;
  return Press(Entry(tutorial->btns, Tutorial::kPlayBtn)) || Press(Entry(tutorial->btns, Tutorial::kNextBtn));
}

bool AutoplayDriver::PressMenu() {
  const MenuManager* menu = MenuManager::instance;
  return menu != nullptr && menu->playBtn != nullptr && Press(&menu->playBtn->Object());
}

bool AutoplayDriver::Press(const SceneObject* control) {
  if (control == nullptr || !control->ActiveInHierarchy()) return false;
  const Button* button = control->GetComponent<Button>();
  if (button == nullptr || !button->IsActiveAndEnabled() || !button->interactable) return false;
  const Vec2 centre = RectPlacement::FrameOf(*control).rect.Center();
  if (rt_.Ui().HitTest(centre).button != button) return false;
  rt_.GetInput().QueuePointerDown(centre, true);
  return true;
}

}  // namespace zorvane
