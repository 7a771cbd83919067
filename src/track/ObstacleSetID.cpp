#include "track/ObstacleSetID.h"

#include "track/PoolIds.h"

namespace zorvane {

bool ObstacleSetID::IsObstacleSet() const {
  return obstacleID >= PoolId::kFirstObstacleSet && obstacleID <= PoolId::kLastObstacleSet;
}

}  // namespace zorvane
