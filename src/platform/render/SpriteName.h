#pragma once
// A sprite's id, held in place: an id of up to SpriteName::kInPlace
// characters takes no heap, so that a renderer made, or given another id in
// play, never allocates.
#include "platform/InPlaceText.h"

namespace zorvane {

using SpriteName = InPlaceText<47>;

}  // namespace zorvane
