#pragma once
// The device-side services a runtime hands to its components. Each points to
// an interface (see its header); the app fills them with the window or the
// headless implementations, tests with recording doubles. None is owned here.
#include <cstdint>

namespace zorvane {

// The number of heap allocations the process has made so far. The app sets
// its counting allocator here; null where nothing counts them.
using AllocationProbe = std::uint64_t (*)();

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
  AllocationProbe allocations = nullptr;
};

}  // namespace zorvane
