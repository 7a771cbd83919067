/*
 * Lets a test run the whole app in-process and read what happened as numbers: components put their
 * findings into runtime metrics, and those come back as fields of the JSON report.
 * RegisterFixtureScenes ties each index to a builder from FixtureScene, and AppRunTest supplies
 * options, runs the app and parses the report. The out and err streams gather text over all runs
 * of a test, so a test that calls RunForReport twice must clear out in between.
 */
#pragma once
// Scenes and a fixture for driving the app loop in-process: each scene is
// one object with a frame counter ("test_frames" metric) and one component
// that does the thing under test.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/App.h"
#include "app/MiniJson.h"
#include "platform/Component.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullAudioOutput.h"
#include "platform/headless/RecordingLinkOpener.h"
#include "platform/services/AppControl.h"
#include "platform/services/TempFolder.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane::testing {

// The values are the scene indexes given to Register and AppOptions::scene. Tests rely on 40, 42
// and 99 staying free: one registers its own scene at 40, the others expect a missing scene.
enum FixtureSceneIndex { kQuiet, kAllocating, kQuitter, kFrozen, kDice, kStoreUser, kAppQuitter, kDevices };

// Counts its frames into the "test_frames" metric.
class FrameCounting final : public Component {
 public:
  // Looked up once, so that a frame only follows the pointer. The quiet scene is expected to make
  // no allocation after the warm-up.
  void OnCreated() override { frames_ = &Rt().GetMetrics().Get("test_frames"); }
  void OnFrame() override { frames_->Add(); }

 private:
  Metric* frames_ = nullptr;
};

class AllocatingEveryFrame final : public Component {
 public:
  // The new block is made before the old one is released, so each frame allocates once.
  void OnFrame() override { block_ = std::make_unique<std::array<char, 64>>(); }

 private:
  std::unique_ptr<std::array<char, 64>> block_;
};

// Leaves after 30 frames, once through the runtime and once through the
// device's app control, as the menu's quit button does.
template <bool kThroughAppControl>
class QuittingAfter30Frames final : public Component {
 public:
  void OnFrame() override {
    // Equality, not "at least", so the request is made a single time, during the 30th frame.
    if (++frames_ != 30) return;
    if (kThroughAppControl) {
      Rt().Services().app->Quit();
    } else {
      Rt().RequestQuit();
    }
  }

 private:
  int frames_ = 0;
};

// Notes which audio output and link opener the run was given.
class CheckingDevices final : public Component {
 public:
  void OnCreated() override {
    const PlatformServices& s = Rt().Services();
    // dynamic_cast of a null pointer gives null, so a missing device reads 0 just like one of
    // another type.
    Rt().GetMetrics().Get("silent_audio").Set(dynamic_cast<NullAudioOutput*>(s.audio) != nullptr);
    Rt().GetMetrics().Get("links_kept_inside").Set(dynamic_cast<RecordingLinkOpener*>(s.links) != nullptr);
    Rt().GetMetrics().Get("has_ads").Set(s.ads != nullptr);
    Rt().GetMetrics().Get("has_notifications").Set(s.notifications != nullptr);
    Rt().GetMetrics().Get("has_game_services").Set(s.gameServices != nullptr);
  }
};

class Freezing final : public Component {
 public:
  // Set from within the first frame, whose game time has already passed; later frames add none.
  void OnFirstFrame() override { Rt().GetTime().SetTimeScale(0.0f); }
};

class RollingDice final : public Component {
 public:
  // The range is wide so that two different seeds are unlikely to give the same draw.
  void OnCreated() override { Rt().GetMetrics().Get("first_draw").Set(Rt().GetRandom().Range(0, 1000000)); }
};

class UsingStore final : public Component {
 public:
  void OnCreated() override {
    // Without a store the metric is not set, so the test expecting 5 fails on its check, not on a
    // null pointer.
    if (Rt().Services().store == nullptr) return;
    Rt().Services().store->SetInt("Coins", 5);
    Rt().GetMetrics().Get("coins_read").Set(Rt().Services().store->GetInt("Coins"));
  }
};

template <class Extra>
SceneBuilder FixtureScene() {
  return [](Runtime& rt) {
    SceneObject& o = rt.CreateObject("Fixture");
    o.AddComponent<FrameCounting>();
    o.AddComponent<Extra>();
  };
}

class Nothing final : public Component {};

inline void RegisterFixtureScenes(SceneManager& scenes) {
  scenes.Register(kQuiet, "Quiet", FixtureScene<Nothing>());
  scenes.Register(kAllocating, "Allocating", FixtureScene<AllocatingEveryFrame>());
  scenes.Register(kQuitter, "Quitter", FixtureScene<QuittingAfter30Frames<false>>());
  scenes.Register(kAppQuitter, "AppQuitter", FixtureScene<QuittingAfter30Frames<true>>());
  scenes.Register(kDevices, "Devices", FixtureScene<CheckingDevices>());
  scenes.Register(kFrozen, "Frozen", FixtureScene<Freezing>());
  scenes.Register(kDice, "Dice", FixtureScene<RollingDice>());
  scenes.Register(kStoreUser, "StoreUser", FixtureScene<UsingStore>());
}

class AppRunTest : public ::testing::Test {
 protected:
  // The "-" sends the report to the out stream. Zero seconds means a run of no frames; a test that
  // wants no time limit has to reset the field.
  AppOptions Headless(double seconds, int scene = kQuiet) {
    AppOptions o;
    o.headless = true;
    o.seconds = seconds;
    o.scene = scene;
    o.dataDir = folder.Path().string();
    o.reportPath = "-";
    return o;
  }

  // Runs and returns the report read back from out.
  JsonValue RunForReport(AppOptions options) {
    App app(std::move(options), out, err, RegisterFixtureScenes);
    exitCode = app.Run();
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // An unreadable report therefore yields an empty JsonValue.
    EXPECT_EQ(exitCode, 0) << err.str();
    auto doc = ParseJson(out.str());
    EXPECT_TRUE(doc) << out.str();
    return doc ? *doc : JsonValue{};
  }

  static double Number(const JsonValue& doc, std::string_view key) {
    const JsonValue* field = doc.Find(key);
    EXPECT_NE(field, nullptr) << key;
    // NaN equals nothing, so a comparison with a missing field fails too instead of passing on a
    // default 0.
    return field != nullptr ? field->number : std::nan("");
  }

  TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  int exitCode = -1;
};

}  // namespace zorvane::testing
