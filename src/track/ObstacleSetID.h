#pragma once
// Marks an obstacle set template with its own pool ID, so that the track row
// that spawned a copy can give it back to the right queue without keeping
// count of what it drew.
#include "platform/Component.h"

namespace zorvane {

class ObstacleSetID : public Component {
 public:
  // Scene setting: the pool ID of the template that carries this component,
  // PoolId::kFirstObstacleSet..PoolId::kLastObstacleSet.
  int obstacleID = 0;

  // Whether obstacleID names one of the obstacle set queues.
  bool IsObstacleSet() const;
};

}  // namespace zorvane
