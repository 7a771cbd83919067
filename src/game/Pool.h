#pragma once
// The object pool of a scene: for each pool ID (an index into `templates`,
// see game/PoolIds.h) a first-in-first-out queue of idle copies. An idle
// copy is switched off, parked at `stackPosition` and has no parent. Play
// only switches copies on and off and moves them; a copy is made only when
// a queue runs dry (or in advance, on the first frame, when `initialize`).
//
// Every caller reaches the pool through `Pool::instance`. The pool keeps no
// list of the copies that are out; each spawned copy is given back once,
// under the ID it was spawned with, or it simply stops being the pool's.
// Copies are scene objects owned by the runtime and live with the scene.
//
// A pool ID without a template, or asked for before the first frame, gets
// one error line on the runtime's diagnostics naming it; nothing is
// spawned or queued then.
#include <cstddef>
#include <vector>

#include "game/PoolQueue.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Runtime.h"

namespace zorvane {

class Pool : public Component {
 public:
  // The pool of the current scene; set when the pool is created, cleared
  // when it is destroyed.
  static inline Pool* instance = nullptr;

  ~Pool() override;

  // Idle copies per pool ID, indexed by the ID; built on the first frame.
  std::vector<PoolQueue> poolDictionary;
  // Parking position of every idle copy, world units.
  const Vec3 stackPosition{9999.0f, 9999.0f, 9999.0f};

  // Scene settings. The index of a template is its pool ID.
  std::vector<Template> templates;
  // Make initializationCounts[t] copies of each template t on the first frame.
  bool initialize = false;
  std::vector<int> initializationCounts;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Takes an idle copy of template tagNum (making one if none is idle),
  // places it at position (world units) and then switches it on, so its
  // OnEnabled already sees where it is. The copy has no parent.
  void SpawnPooledObject(int tagNum, Vec3 position);
  // The same, returning the copy; nullptr for a pool ID without a queue.
  SceneObject* SpawnPooledObjectReturnGO(int tagNum, Vec3 position);
  // Switches the object off (ending its timed sequences), parks it at
  // stackPosition as a top-level object and puts it at the tail of queue
  // tagNum. An object that is already idle in that queue is not queued again;
  // with a bad ID the object is still switched off and parked, not queued.
  void ReturnPooledObjectToQueue(int tagNum, SceneObject* object);

  // Runs on the first frame when initialize is set.
  void Initialization();
  // Makes count copies into queue tagNum, but only if that queue is empty
  // and count is at least 1. Each copy runs OnCreated (and OnEnabled if its
  // template is stored switched on) once, parked, before it is switched off.
  void AddPooledObjectToQueue(int tagNum, int count);
  // The head of queue tagNum, still switched off; grows the queue by exactly
  // one copy when it is empty. nullptr for a pool ID without a queue.
  SceneObject* GetPooledObject(int tagNum);

  // Copies made of template tagNum since the pool started; 0 for a bad ID.
  int CopiesMade(int tagNum) const;
  // Idle copies waiting in queue tagNum; 0 for a bad ID.
  std::size_t IdleCount(int tagNum) const;

 private:
  SceneObject* Take(int tagNum, const char* operation);
  SceneObject* Spawn(int tagNum, Vec3 position, const char* operation);
  // Reports a bad ID on diagnostics, naming the operation that was asked.
  bool CheckQueue(int tagNum, const char* operation) const;
  bool ValidId(int tagNum) const;

  std::vector<int> copiesMade_;
  bool queuesBuilt_ = false;
};

}  // namespace zorvane
