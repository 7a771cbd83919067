#pragma once
// The device-side services a runtime hands to its components. Each points to
// an interface (see its header); the app fills them with the window or the
// headless implementations, tests with recording doubles. None is owned here.
// The runtime fills every service left null with a headless one, so the
// services it hands out are never null.
#include <cstdint>
#include <iosfwd>

namespace zorvane {

// Heap allocation counting, filled in by the app from its counting
// allocator; empty where nothing counts allocations.
struct AllocationProbe {
  // Allocations the process has made so far.
  std::uint64_t (*count)() = nullptr;
  // Told true when a measured frame begins and false when its measuring
  // ends, so the allocations in between can be traced; may be null.
  void (*trace)(bool on) = nullptr;
};

class PreferenceStore;
class AudioOutput;
class Vibrator;
class AdService;
class GameServicesClient;
class NotificationService;
class RatingPrompt;
class LinkOpener;
class AppControl;

struct PlatformServices {
  PreferenceStore* store = nullptr;
  AudioOutput* audio = nullptr;
  Vibrator* vibrator = nullptr;
  AdService* ads = nullptr;
  GameServicesClient* gameServices = nullptr;
  NotificationService* notifications = nullptr;
  RatingPrompt* rating = nullptr;
  LinkOpener* links = nullptr;
  AppControl* app = nullptr;
  // Where "one clear line" messages go (bad pool IDs, unknown scenes, a
  // service that could not save): standard error unless given; tests give
  // a string stream and read it.
  std::ostream* diagnostics = nullptr;
  AllocationProbe allocations;
};

}  // namespace zorvane
