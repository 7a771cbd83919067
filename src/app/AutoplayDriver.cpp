#include "app/AutoplayDriver.h"

#include <cstddef>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "core/Tutorial.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/services/local/LocalAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {
namespace {

// The end panel's controls among GameManager::btns.
constexpr int kRestartBtn = 1;
constexpr int kLeaveBtn = 2;
// Its choices draw apart from the game's and the pilot's sequences.
constexpr std::uint64_t kChoiceSeedMix = 0xC40C5EED17ULL;

const SceneObject* Entry(const std::vector<SceneObject*>& controls, int index) {
  const auto at = static_cast<std::size_t>(index);
  return index >= 0 && at < controls.size() ? controls[at] : nullptr;
}

}  // namespace

AutoplayDriver::AutoplayDriver(Runtime& rt, double skill, std::uint64_t seed, LocalAdService* ads)
    : rt_(rt), skill_(skill), ads_(ads), choices_(seed ^ kChoiceSeedMix) {
  pilot_.SetSkill(skill, seed);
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
  endPanelChoice_ = -1;
  endPanelsSeen_ = 0;
  pilot_.Watch(rt_);
}

void AutoplayDriver::SceneLeaving(int /*level*/) {
  run_ = nullptr;
  loading_ = true;
  pilot_.Forget();
}

void AutoplayDriver::BeforeFrame(float frameSeconds) {
  const double now = rt_.GetTime().RealTime();
  if (HandleAdvert(now)) return;
  if (now >= nextPressAt_ && (PressEndPanel() || PressTutorial() || PressMenu())) {
    nextPressAt_ = now + kPressSpacing;
    ++controlPresses_;
    // Input takes one press a frame; the figure's tap would wait for the
    // next one, off its plan.
    return;
  }
  pilot_.Fly(rt_, frameSeconds);
}

bool AutoplayDriver::HandleAdvert(double now) {
  if (ads_ == nullptr || !ads_->IsShowing()) {
    advertSeen_ = false;
    return false;
  }
  if (!advertSeen_) {
    advertSeen_ = true;
    closeAdvertAt_ =
        choices_.Value() < kCloseAdvertChance ? now + choices_.Range(kCloseAfterMin, kCloseAfterMax) : -1.0;
  }
  if (closeAdvertAt_ >= 0.0 && now >= closeAdvertAt_) ads_->Skip();
  return true;
}

bool AutoplayDriver::PressEndPanel() {
  if (run_ == nullptr || !run_->death) return false;
  if (skill_ >= 1.0) return Press(Entry(run_->btns, kRestartBtn));
  return Press(ChosenEndPanelControl());
}

const SceneObject* AutoplayDriver::ChosenEndPanelControl() {
  const SceneObject* revive = Entry(run_->btns, GameManager::kReviveBtn);
  const bool offered = revive != nullptr && revive->ActiveInHierarchy();
  if (run_->collisionCounter != endPanelsSeen_) {
    endPanelsSeen_ = run_->collisionCounter;
    if (offered && choices_.Value() < kReviveChance) {
      endPanelChoice_ = GameManager::kReviveBtn;
    } else {
      endPanelChoice_ = choices_.Value() < kMenuChance ? kLeaveBtn : kRestartBtn;
    }
    return Entry(run_->btns, endPanelChoice_);
  }
  // Revive pressed and the panel still up: no advert came; start over.
  if (endPanelChoice_ == GameManager::kReviveBtn) endPanelChoice_ = kRestartBtn;
  return Entry(run_->btns, endPanelChoice_);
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
  rt_.GetInput().QueueClick(centre);
  return true;
}

}  // namespace zorvane
