/*
 * Makes, hands out and takes back copies of the scene's templates through one queue per pool ID.
 * The queues are built on the first frame, and CheckQueue turns away takes and returns that come
 * earlier. A spawn takes the head copy, places it and switches it on; a return switches it off,
 * parks it and puts it at the tail. A copy that is out stands in no queue, so it can be reused
 * only after its holder gives it back.
 */
#include "game/Pool.h"

#include <ostream>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace zorvane {

Pool::~Pool() {
  // Clears the pointer only if it is still this pool's; another pool created in the meantime has
  // set its own, which must survive.
  if (instance == this) instance = nullptr;
}

void Pool::OnCreated() { instance = this; }

void Pool::OnFirstFrame() {
  poolDictionary.assign(templates.size(), PoolQueue(Rt().Blocks()));
  copiesMade_.assign(templates.size(), 0);
  // Must be set before Initialization, which fills the queues through AddPooledObjectToQueue and
  // would be refused by CheckQueue otherwise.
  queuesBuilt_ = true;
  if (initialize) Initialization();
}

void Pool::OnDestroyed() {
  // The copies leave with the scene; no pointer to them may outlive it.
  for (PoolQueue& queue : poolDictionary) queue.Clear();
  if (instance == this) instance = nullptr;
}

void Pool::Initialization() {
  for (std::size_t t = 0; t < templates.size(); ++t) {
    // With 3 counts for 5 templates, IDs 0 to 2 are filled, ID 3 is reported and the loop ends;
    // IDs 3 and 4 then get their copies on demand.
    if (t >= initializationCounts.size()) {
      Rt().Diagnostics() << "Pool: Initialization: no initialization count for pool ID " << t << " ("
                         << initializationCounts.size() << " given for " << templates.size()
                         << " templates)\n";
      return;
    }
    AddPooledObjectToQueue(static_cast<int>(t), initializationCounts[t]);
  }
}

void Pool::AddPooledObjectToQueue(int tagNum, int count) {
  if (!CheckQueue(tagNum, "AddPooledObjectToQueue")) return;
  PoolQueue& queue = poolDictionary[static_cast<std::size_t>(tagNum)];
  // Fills an empty queue only, so a repeated call does not pile up more copies while some are
  // still idle.
  if (!queue.Empty() || count < 1) return;
  const Template& prototype = templates[static_cast<std::size_t>(tagNum)];
  if (!prototype) {
    Rt().Diagnostics() << "Pool: AddPooledObjectToQueue: pool ID " << tagNum << " has an empty template\n";
    return;
  }
  for (int i = 0; i < count; ++i) {
    SceneObject& copy = Rt().Instantiate(prototype, stackPosition);
    // Take hands copies out without touching their active state, so they have to be off before
    // they are queued.
    copy.SetActive(false);
    queue.Push(&copy);
    ++copiesMade_[static_cast<std::size_t>(tagNum)];
  }
}

SceneObject* Pool::GetPooledObject(int tagNum) { return Take(tagNum, "GetPooledObject"); }

void Pool::SpawnPooledObject(int tagNum, Vec3 position) { Spawn(tagNum, position, "SpawnPooledObject"); }

SceneObject* Pool::SpawnPooledObjectReturnGO(int tagNum, Vec3 position) {
  return Spawn(tagNum, position, "SpawnPooledObjectReturnGO");
}

SceneObject* Pool::Take(int tagNum, const char* operation) {
  if (!CheckQueue(tagNum, operation)) return nullptr;
  PoolQueue& queue = poolDictionary[static_cast<std::size_t>(tagNum)];
  // A dry queue grows by one copy. If the template is empty nothing is made, and Pop then returns
  // nullptr, which Spawn passes on.
  if (queue.Empty()) AddPooledObjectToQueue(tagNum, 1);
  return queue.Pop();
}

SceneObject* Pool::Spawn(int tagNum, Vec3 position, const char* operation) {
  SceneObject* object = Take(tagNum, operation);
  if (object == nullptr) return nullptr;
  object->SetPosition(position);
  object->SetActive(true);
  return object;
}

void Pool::ReturnPooledObjectToQueue(int tagNum, SceneObject* object) {
  if (object == nullptr) {
    Rt().Diagnostics() << "Pool: ReturnPooledObjectToQueue: no object given for pool ID " << tagNum << '\n';
    return;
  }
  // Off first, so that leaving a switched-off parent cannot enable it.
  object->SetActive(false);
  // Detached before parking: parking through a rotated or scaled parent
  // would not land exactly on stackPosition.
  object->SetParent(nullptr, false);
  object->SetPosition(stackPosition);
  if (!CheckQueue(tagNum, "ReturnPooledObjectToQueue")) return;
  if (object->IsDestroyed()) {
    Rt().Diagnostics() << "Pool: ReturnPooledObjectToQueue: object \"" << object->Name() << "\" for pool ID "
                       << tagNum << " is destroyed\n";
    return;
  }
  PoolQueue& queue = poolDictionary[static_cast<std::size_t>(tagNum)];
  // Queued twice, one copy would later be handed to two spawners at once.
  if (queue.Contains(object)) {
    Rt().Diagnostics() << "Pool: ReturnPooledObjectToQueue: object \"" << object->Name()
                       << "\" is already idle in pool ID " << tagNum << '\n';
    return;
  }
  queue.Push(object);
}

// Answers 0 for a bad ID without a diagnostic, unlike CheckQueue; both tests guard the index.
int Pool::CopiesMade(int tagNum) const {
  return ValidId(tagNum) && queuesBuilt_ ? copiesMade_[static_cast<std::size_t>(tagNum)] : 0;
}

std::size_t Pool::IdleCount(int tagNum) const {
  return ValidId(tagNum) && queuesBuilt_ ? poolDictionary[static_cast<std::size_t>(tagNum)].Size() : 0;
}

// Measured against the queues, not the templates: a template added after the first frame has no
// queue to index.
bool Pool::ValidId(int tagNum) const {
  return tagNum >= 0 && static_cast<std::size_t>(tagNum) < poolDictionary.size();
}

bool Pool::CheckQueue(int tagNum, const char* operation) const {
  // Tested before the ID, because the dictionary is still empty then and a good ID would be
  // reported as having no template.
  if (!queuesBuilt_) {
    Rt().Diagnostics() << "Pool: " << operation << ": pool ID " << tagNum
                       << " asked for before the pool's first frame\n";
    return false;
  }
  if (!ValidId(tagNum)) {
    Rt().Diagnostics() << "Pool: " << operation << ": pool ID " << tagNum << " has no template (the pool has "
                       << poolDictionary.size() << ")\n";
    return false;
  }
  return true;
}

}  // namespace zorvane
