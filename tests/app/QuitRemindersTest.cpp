#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/Backend.h"
#include "app/HeadlessBackend.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalNotificationService.h"
#include "platform/store/OpenPreferenceStore.h"
#include "progression/DailyRewards.h"
#include "progression/DateCode.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kCountdown = 600.0f;
// Seconds of countdown a launch may use up before the quit.
constexpr double kDelayTolerance = 10.0;

// What a player does through the window, frame by frame: false closes it.
using Script = std::function<bool(Runtime&, int frame)>;

// The headless backend with a window's events played in front of it.
class ScriptedWindow final : public Backend {
 public:
  explicit ScriptedWindow(Script script) : script_(std::move(script)) {}

  void ProvideServices(PlatformServices& services, LocalServices& local) override {
    headless_.ProvideServices(services, local);
  }
  bool PumpEvents(Runtime& runtime) override { return script_(runtime, ++frame_); }
  float FrameSeconds() override { return headless_.FrameSeconds(); }
  RenderBackend& Renderer() override { return headless_.Renderer(); }

 private:
  HeadlessBackend headless_;
  Script script_;
  int frame_ = 0;
};

void TapNamed(Runtime& rt, const char* name) {
  SceneObject* object = rt.FindByName(name);
  ASSERT_NE(object, nullptr) << name;
  const Button* button = object->GetComponent<Button>();
  ASSERT_NE(button, nullptr) << name;
  EXPECT_TRUE(testing::QueueTap(rt, *button));
}

// A minimise, as SDL tells it: the window loses the focus and is hidden.
void Minimise(Runtime& rt, bool minimised) {
  rt.SetFocus(!minimised);
  rt.SetPaused(minimised);
}

Script At(std::vector<std::pair<int, std::function<void(Runtime&)>>> steps, int closeAt) {
  return [steps = std::move(steps), closeAt](Runtime& rt, int frame) {
    for (const auto& [when, step] : steps) {
      if (when == frame) step(rt);
    }
    return frame != closeAt;
  };
}

constexpr int kNever = -1;

// Quitting the menu while the daily reward counts down is leaving the app:
// the three reminders are written to the data folder, however the player
// left, and once only when the game was already in the background.
TEST(QuitReminders, LeavingTheMenuLeavesThreeRemindersBehind) {
  struct Case {
    const char* how;
    Script script;
    std::size_t reminders;
  };
  const Case cases[] = {
      {"the window's close button", At({}, 60), 3},
      {"Exit, then Yes",
       At({{60, [](Runtime& rt) { TapNamed(rt, "LeaveBtn"); }},
           {90, [](Runtime& rt) { TapNamed(rt, "LeaveYesBtn"); }}},
          kNever),
       3},
      {"the focus lost in the closing frame's events",
       At({{60, [](Runtime& rt) { rt.SetFocus(false); }}}, 60), 3},
      {"minimised, then closed", At({{30, [](Runtime& rt) { Minimise(rt, true); }}}, 60), 3},
      {"minimised, a loss told again, closed",
       At({{30, [](Runtime& rt) { Minimise(rt, true); }}, {59, [](Runtime& rt) { rt.SetFocus(false); }}}, 60),
       3},
      {"minimised, restored, closed",
       At({{30, [](Runtime& rt) { Minimise(rt, true); }}, {45, [](Runtime& rt) { Minimise(rt, false); }}},
          60),
       3},
      {"--seconds ran out: a measured run, not a leaving", At({}, kNever), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    DailyRewards::notifStartCounter = 0;
    testing::TempFolder folder;
    {
      std::ostringstream quiet;
      auto store = OpenPreferenceStore(folder.Path(), quiet);
      store->SetFloat(SaveKeys::kUnlockTimer, kCountdown);
      store->SetText(SaveKeys::kQuitTime, DateCode::Text(std::chrono::system_clock::now()));
    }
    AppOptions options;
    options.headless = true;
    options.scene = SceneId::kMenu;
    options.dataDir = folder.Path().string();
    options.seconds = 8.0;  // Exit, Yes and the fade end well before
    std::ostringstream out, err;
    App app(options, out, err);
    app.UseBackend(std::make_unique<ScriptedWindow>(c.script));
    ASSERT_EQ(app.Run(), 0) << err.str();

    const LocalNotificationService left(folder.Path());
    EXPECT_EQ(left.Pending().size(), c.reminders);
    for (std::size_t i = 0; i < left.Pending().size(); ++i) {
      const double delay = static_cast<double>(left.Pending()[i].request.delay.count());
      EXPECT_NEAR(delay, kCountdown * static_cast<double>(i + 1),
                  kDelayTolerance * static_cast<double>(i + 1));
    }
  }
}

}  // namespace
}  // namespace zorvane
