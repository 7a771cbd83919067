#pragma once
// The run report's restart_allocations: for each of the run's first kKept
// restarts of a track, the heap allocations it took, as a list ([] for a
// run without one). A restart counts from the frame in which a track asks
// to load itself again (loadLevel with the index of the scene in play)
// through the new scene's build, first frames and count-in, to the end of
// the frame in which its run starts (startGame): everything a player's
// Restart costs before play is steady again. Those frames' drawing counts
// too; the autoplay driver's and the replay's own work before each frame
// does not. A restart left for another scene before its run starts is not
// listed.
//
// The app makes it once the runtime exists, before the first scene, and
// hands it each frame's allocations after drawing it. It subscribes to
// loadLevel and startGame when made and unsubscribes when destroyed.
// Counting never touches the heap.
#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvane {

class Metric;
class Runtime;

class RestartAllocations {
 public:
  static constexpr char kRestartAllocations[] = "restart_allocations";
  static constexpr std::size_t kKept = 8;

  explicit RestartAllocations(Runtime& rt);
  ~RestartAllocations();
  RestartAllocations(const RestartAllocations&) = delete;
  RestartAllocations& operator=(const RestartAllocations&) = delete;

  // The allocations of the frame just run and drawn.
  void AfterFrame(std::uint64_t allocations);

  // Handlers of loadLevel and startGame.
  void SceneLeaving(int level);
  void TrackStarted();

 private:
  Runtime& rt_;
  Metric* list_ = nullptr;
  std::array<std::int64_t, kKept> counts_{};
  std::size_t restarts_ = 0;
  bool measuring_ = false;
  bool endsThisFrame_ = false;
  std::uint64_t sum_ = 0;
};

}  // namespace zorvane
