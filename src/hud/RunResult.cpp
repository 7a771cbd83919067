/*
 * Refills the result panel each time it is enabled, from the live score counter and the stored
 * best.
 */
#include "hud/RunResult.h"

#include <algorithm>

#include "core/GameManager.h"
#include "game/SaveKeys.h"
#include "hud/ScoreManager.h"
#include "hud/StoredCurrency.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

constexpr std::string_view kMetres = " m";

void Show(SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void RunResult::OnEnabled() {
  // Paused, the figures are the run's so far; only its end can set a new best.
  const bool begun = run != nullptr && score != nullptr && run->runBegun;
  Show(results, begun);
  // Hidden on every enable, so a mark from an earlier showing can't linger when the run hasn't
  // begun.
  Show(newBest, false);
  if (!begun) return;
  const int stored = StoredCurrency::Read(*Rt().Services().store, SaveKeys::kHighscore);
  if (distanceText != nullptr) distanceText->SetNumber(score->score, kMetres);
  if (coinsText != nullptr) coinsText->SetNumber(score->coins);
  if (gemsText != nullptr) gemsText->SetNumber(score->gems);
  if (bestText != nullptr) bestText->SetNumber(std::max(stored, score->score), kMetres);
  // A tie doesn't count: at death, 620 against a stored 500 shows the mark, 500 against 500
  // doesn't.
  Show(newBest, run->death && score->score > stored);
}

}  // namespace zorvane
