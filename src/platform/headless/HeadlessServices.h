#pragma once
// One of each headless device service, ready to hand to a Runtime:
//
//   HeadlessServices services;
//   Runtime rt(services.Services());
//   ...
//   services.ads.Complete(AdResult::kWatched);
//
// The bundle must outlive the runtime. The store is its own MemoryStore
// unless one is given (the given store is not owned). The runtime's
// diagnostics lines are kept in `diagnostics` for the test to read.
#include "platform/PlatformServices.h"
#include "platform/headless/NullAudioOutput.h"
#include "platform/headless/RecordingAppControl.h"
#include "platform/headless/RecordingDiagnostics.h"
#include "platform/headless/RecordingGameServices.h"
#include "platform/headless/RecordingLinkOpener.h"
#include "platform/headless/RecordingNotifications.h"
#include "platform/headless/RecordingRatingPrompt.h"
#include "platform/headless/RecordingVibrator.h"
#include "platform/headless/ScriptedAdService.h"
#include "platform/store/MemoryStore.h"

namespace zorvane {

class HeadlessServices {
 public:
  explicit HeadlessServices(PreferenceStore* store = nullptr) : store_(store ? store : &memoryStore) {}
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  PlatformServices Services();
  PreferenceStore& Store() { return *store_; }

  MemoryStore memoryStore;
  NullAudioOutput audio;
  RecordingVibrator vibrator;
  ScriptedAdService ads;
  RecordingGameServices gameServices;
  RecordingNotifications notifications;
  RecordingRatingPrompt rating;
  RecordingLinkOpener links;
  RecordingAppControl app;
  RecordingDiagnostics diagnostics;

 private:
  PreferenceStore* store_;
};

}  // namespace zorvane
