/*
 * Compares the running score with a best that is read once, so a later write to the store doesn't
 * move the mark.
 */
#include "hud/NewBestMoment.h"

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SoundIds.h"
#include "hud/HudBanner.h"
#include "hud/ScoreManager.h"
#include "platform/Runtime.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane {

void NewBestMoment::OnFirstFrame() {
  const PreferenceStore* store = Rt().Services().store;
  best_ = store != nullptr ? store->GetInt(SaveKeys::kHighscore) : 0;
}

void NewBestMoment::OnFrame() {
  // Equalling the best is not enough: with 500 stored, 501 triggers it.
  if (passed_ || best_ <= 0 || score == nullptr || score->score <= best_) return;
  passed_ = true;
  if (banner != nullptr) banner->Show();
  EventBroker::CallPlaySound(SoundId::kPowerUpOn);
}

}  // namespace zorvane
