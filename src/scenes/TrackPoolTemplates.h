#pragma once
// The pool of every track scene: one template per pool ID (game/PoolIds.h,
// the index in the list is the ID) and how many copies of each the pool makes
// on its first frame, so that play itself rarely has to make one.
//
// The obstacle sets (IDs 5..14) and the gates' effects (15, 17) are
// ObstacleSets.h's; the table of TrackPoolTemplates.cpp holds their counts.
#include <vector>

#include "platform/Runtime.h"
#include "scenes/ObstacleLook.h"

namespace zorvane {

// PoolId::kCount entries, indexed by pool ID; the obstacle sets are
// dressed in `look`, the track theme's.
std::vector<Template> TrackPoolTemplates(const ObstacleLook& look = {});
// Copies made in advance, one entry per template.
std::vector<int> TrackPoolCounts();

}  // namespace zorvane
