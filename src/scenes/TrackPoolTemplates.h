#pragma once
// The pool of every track scene: one template per pool ID (track/PoolIds.h,
// the index in the list is the ID) and how many copies of each the pool makes
// on its first frame, so that play itself rarely has to make one.
//
// IDs whose real object is not built yet hold a marker: an object with the
// name and tag the game looks for and no behaviour; the effect markers give
// themselves back like the real effects will. Replace an entry in the table
// of TrackPoolTemplates.cpp when its real template lands.
#include <vector>

#include "platform/Runtime.h"

namespace zorvane {

// PoolId::kCount entries, indexed by pool ID.
std::vector<Template> TrackPoolTemplates();
// Copies made in advance, one entry per template.
std::vector<int> TrackPoolCounts();

}  // namespace zorvane
