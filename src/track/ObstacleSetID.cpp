/*
 * Tests the stored ID against the obstacle set range, both ends included.
 */
#include "track/ObstacleSetID.h"

#include "game/PoolIds.h"

namespace zorvane {

bool ObstacleSetID::IsObstacleSet() const {
  return obstacleID >= PoolId::kFirstObstacleSet && obstacleID <= PoolId::kLastObstacleSet;
}

}  // namespace zorvane
