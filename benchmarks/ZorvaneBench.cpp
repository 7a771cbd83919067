// zorvane_bench: how long the window backend takes to start and to draw a
// busy track. It opens the real window (run it under a display, e.g.
// xvfb-run -s "-screen 0 1280x720x24"), loads a track scene, adds a crowd of
// sprites, particles, trails and lines in front of the camera on top of
// what the scene draws, and times frames without pacing.
//
//   zorvane_bench [--frames N] [--scene S] [--crowd on|off] [--plan on|off] [--renderer gl|cpu|auto]
//                 [--screenshot FILE]
//
// --plan off draws every layer whole, to measure what leaving out hidden
// and clear cells saves.
//
// Reports start-up to the first drawn frame (art and atlas included) and
// the median and 99th percentile of the frame time: the game's frame plus
// drawing and presenting.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/WindowBackendFactory.h"
#include "platform/Component.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlWindowBackend.h"
#include "platform/services/local/LocalServices.h"
#include "platform/store/OpenPreferenceStore.h"
#include "scenes/GameScenes.h"

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmupFrames = 60;
constexpr int kCrowdCoins = 40;
constexpr int kCrowdFigures = 16;
constexpr int kCrowdGates = 6;
constexpr int kCrowdEmitters = 8;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of this thread: what a frame costs, without the time it waits.
double ThreadCpuMilliseconds() {
  // The clock counts from the thread's own start, so just the difference of two readings on the
  // same thread means anything. A reading of 2 s and 500000 ns gives 2000.5.
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Moves its object around a circle about the camera and spins it, so that
// trails grow and every frame differs.
class Orbit final : public Component {
 public:
  Vec2 centre;
  float radius = 1.0f;
  float speed = 1.0f;  // radians per game second
  float phase = 0.0f;
  // Not owned. Null makes the object circle around the world origin plus centre.
  SceneObject* camera = nullptr;

  void OnFrame() override {
    // The angle comes from game time, not from a count of frames, so the motion depends on the
    // step given to Runtime::Frame. phase keeps objects of equal speed from moving in step.
    const float t = static_cast<float>(Rt().GetTime().GameTime()) * speed + phase;
    // Read anew each frame, so the crowd stays in view when the scene moves its camera.
    const Vec2 anchor = camera != nullptr ? camera->Position().XY() : Vec2{};
    Object().SetPosition(
        Vec3{anchor.x + centre.x + radius * std::cos(t), anchor.y + centre.y + radius * std::sin(t)});
    // 57.3 is about 180/pi, which turns radians into degrees: one trip around the circle is also
    // about one full turn.
    Object().SetLocalRotation(t * 57.3f);
  }
};

// Makes one moving object and hands it back for the caller to hang sprites, trails or emitters on,
// so that a single Orbit moves them all. camera may be null.
SceneObject& Mover(Runtime& rt, SceneObject* camera, Vec2 centre, float radius, float speed, float phase) {
  SceneObject& object = rt.CreateObject("BenchCrowd");
  Orbit& orbit = object.AddComponent<Orbit>();
  orbit.centre = centre;
  orbit.radius = radius;
  orbit.speed = speed;
  orbit.phase = phase;
  orbit.camera = camera;
  return object;
}

void AddSprite(SceneObject& object, std::string id, Vec2 size, int order) {
  SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = std::move(id);
  sprite.size = size;
  sprite.sortingOrder = order;
}

// Call it after the scene is loaded: the main camera is looked up once here, and every Orbit keeps
// the pointer.
void AddCrowd(Runtime& rt) {
  Camera* camera = Camera::Main(rt);
  SceneObject* cameraObject = camera != nullptr ? &camera->Object() : nullptr;
  rt.BeginBuild();
  for (int i = 0; i < kCrowdCoins; ++i) {
    // Coins are 0.4 apart but 0.8 wide, from x = -8 to 7.6 about the camera, so neighbours overlap
    // and the same pixels are drawn repeatedly.
    AddSprite(Mover(rt, cameraObject, {-8.0f + 0.4f * i, 2.0f}, 0.5f, 2.0f, 0.3f * i), "coin", {0.8f, 0.8f},
              5);
  }
  for (int i = 0; i < kCrowdFigures; ++i) {
    SceneObject& figure = Mover(rt, cameraObject, {-7.0f + i, -1.0f}, 0.8f, 1.5f, 0.7f * i);
    // The number is padded to two digits and the shape runs from 0 to 5: i = 3 gives
    // char03_shape3, i = 13 gives char13_shape1.
    AddSprite(figure,
              "char" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "_shape" + std::to_string(i % 6),
              {1.0f, 1.0f}, 10);
    Trail& trail = figure.AddComponent<Trail>();
    trail.colorGradient = ColorGradient{{1.0f, 0.8f, 0.3f, 0.8f}, {1.0f, 0.4f, 0.2f, 0.0f}};
    trail.time = 0.4f;
  }
  for (int i = 0; i < kCrowdGates; ++i) {
    // Six gates, centred from x = -6 to 6, use gate_shape0 to gate_shape5. Raising kCrowdGates
    // also asks for ids with higher numbers.
    AddSprite(Mover(rt, cameraObject, {-6.0f + 2.4f * i, 0.5f}, 0.2f, 0.5f, 1.0f * i),
              "gate_shape" + std::to_string(i), {1.2f, 2.4f}, 4);
  }
  for (int i = 0; i < kCrowdEmitters; ++i) {
    SceneObject& emitter = Mover(rt, cameraObject, {-7.0f + 2.0f * i, 3.5f}, 0.3f, 1.0f, 0.5f * i);
    ParticleSystem& particles = emitter.AddComponent<ParticleSystem>();
    particles.looping = true;
    particles.rate = 60.0f;
    particles.lifetime = 0.8f;
    particles.speed = 2.0f;
    particles.size = 0.25f;
    particles.startColor = {0.6f, 0.9f, 1.0f, 1.0f};
    particles.sortingOrder = 12;
    LineRenderer& line = emitter.AddComponent<LineRenderer>();
    // Emitter 0 gets a line from (-7, -2.5) to (-6, 3), and each next one lies 2 further right.
    // The points are set once, while the emitter's own position changes every frame.
    line.SetPosition(0, Vec3{-7.0f + 2.0f * i, -2.5f});
    line.SetPosition(1, Vec3{-6.0f + 2.0f * i, 3.0f});
    line.startColor = line.endColor = {1.0f, 1.0f, 1.0f, 0.6f};
  }
  rt.EndBuild();
}

struct Options {
  int frames = 600;
  int scene = 2;
  std::string screenshot;
  bool crowd = true;
  bool plan = true;
  WindowDrawing drawing = WindowDrawing::kAuto;
};

Options Parse(int argc, char** argv) {
  Options options;
  // Arguments are taken in pairs of flag and value. An unknown flag is skipped with its value, and
  // a last flag without a value is ignored, so the defaults in Options stand.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    // atoi gives 0 for text that is no number; the lower bound turns that, and negative counts,
    // into one measured frame.
    if (flag == "--frames") options.frames = std::max(1, std::atoi(argv[i + 1]));
    if (flag == "--scene") options.scene = std::atoi(argv[i + 1]);
    if (flag == "--screenshot") options.screenshot = argv[i + 1];
    if (flag == "--crowd") options.crowd = std::string_view(argv[i + 1]) != "off";
    if (flag == "--plan") options.plan = std::string_view(argv[i + 1]) != "off";
    if (flag == "--renderer") {
      const std::string_view value(argv[i + 1]);
      options.drawing = value == "gl"    ? WindowDrawing::kGl
                        : value == "cpu" ? WindowDrawing::kCpu
                                         : WindowDrawing::kAuto;
    }
  }
  return options;
}

// Takes its own copy because it sorts, leaving the caller's samples in frame order. values must
// not be empty, or size() - 1 would wrap around.
double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  // With 600 samples, p = 0.5 picks index 300 and p = 0.99 index 594. The min keeps p = 1 on the
  // last element.
  const std::size_t index =
      std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
  return values[index];
}

int Run(const Options& options) {
  // Taken before the window opens, as every start-up time but the upload time is counted from
  // here.
  const Clock::time_point start = Clock::now();
  std::string error;
  std::unique_ptr<SdlWindowBackend> backend =
      SdlWindowBackend::Open(GameContent(options.scene), options.drawing, error);
  if (!backend) {
    std::cerr << "zorvane_bench: " << error << '\n';
    return 1;
  }
  const Clock::time_point opened = Clock::now();
  // Pacing and vsync both have to go, or the samples would hold waiting time. The result of
  // SetVsync is kept because the report must say when it stayed on.
  backend->SetPaced(false);
  if (!options.plan) backend->Sdl().SetOcclusionPlans(false);
  const bool vsyncOff = backend->Window().SetVsync(false);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "zorvane-bench";
  const std::unique_ptr<PreferenceStore> store = OpenPreferenceStore(data, std::cerr);
  LocalServices local(data);
  PlatformServices services;
  // services holds a plain pointer to the store. The store and local are declared before runtime,
  // so they are destroyed after it; keep that order.
  services.store = store.get();
  local.Fill(services);
  backend->ProvideServices(services, local);
  const Clock::time_point serviced = Clock::now();
  Runtime runtime(services);
  // A fixed seed gives every run the same random sequence, so that two runs can be compared.
  runtime.GetRandom().Seed(1);
  RegisterGameScenes(runtime.Scenes());
  // Scenes have to be registered before one can be loaded by number, and the crowd comes after
  // because it needs the scene's camera.
  runtime.Scenes().LoadNow(options.scene);
  if (options.crowd) AddCrowd(runtime);
  backend->Start(runtime);
  const Clock::time_point loaded = Clock::now();

  // The three lists grow together, one entry each per measured frame, so a check that frames is
  // not empty covers the others.
  std::vector<double> frames, draws, cpu;
  double firstFrame = 0.0;
  for (int i = 0; i < kWarmupFrames + options.frames; ++i) {
    // Events are handled before the frame's clock starts and are not in the samples. A false
    // result ends the loop early, and the report then uses the frames gathered so far.
    if (!backend->PumpEvents(runtime)) break;
    const Clock::time_point frameStart = Clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    // The step is fixed whatever the real frame took, so a slow machine plays the same game: 660
    // frames are 11 s of game time.
    runtime.Frame(1.0f / 60.0f);
    const Clock::time_point drawStart = Clock::now();
    backend->Renderer().BeginFrame();
    backend->Renderer().Draw(runtime);
    backend->Renderer().EndFrame();
    const Clock::time_point end = Clock::now();
    // Counted from start, not frameStart: it includes opening the window, the services and
    // building the scene.
    if (i == 0) firstFrame = Milliseconds(end - start);
    if (i >= kWarmupFrames) {
      frames.push_back(Milliseconds(end - frameStart));
      draws.push_back(Milliseconds(end - drawStart));
      // This thread alone is counted, so work a driver does on other threads is missing here,
      // though waiting for it shows in the frame time.
      cpu.push_back(ThreadCpuMilliseconds() - cpuStart);
    }
  }
  // Saved after the loop, so that writing the file disturbs no sample. A failure is reported but
  // leaves the exit code at 0.
  if (!options.screenshot.empty() && !backend->Renderer().Screenshot(options.screenshot)) {
    std::cerr << "zorvane_bench: screenshot: " << backend->Sdl().LastError() << '\n';
  }
  const RenderStats& stats = backend->Sdl().Stats();
  std::printf("renderer %s, vsync %s for the measurement\n", backend->Window().RendererName(),
              vsyncOff                       ? "off"
              : backend->Window().HasVsync() ? "on (could not be turned off)"
                                             : "none (the window's pixels are copied)");
  // The times add up from start; a phase's own cost is the difference of two neighbours. Services
  // at 300 ms and scene at 450 ms mean 150 ms of building.
  std::printf(
      "start-up: window and art ready at %.1f ms (upload and fonts %.1f ms), audio and services at %.1f ms, "
      "scene built at %.1f ms, first frame drawn at %.1f ms\n",
      Milliseconds(opened - start), stats.startupMilliseconds, Milliseconds(serviced - start),
      Milliseconds(loaded - start), firstFrame);
  std::printf("busy scene: %zu world items, %zu UI items, %d geometry batches per frame\n", stats.worldItems,
              stats.uiItems, stats.geometryCalls);
  const PlayArea area = backend->Sdl().CurrentPlayArea();
  // Guards the division below against an empty area. For 1280 by 720, 1843200 filled pixels print
  // as 2.00.
  if (area.width > 0 && area.height > 0) {
    std::printf(
        "fill: the batches cover %.2f times the play area a frame (overlaps counted each time, parts off "
        "screen too)\n",
        stats.pixelsFilled / (static_cast<double>(area.width) * area.height));
  }
  // Empty when the loop ended during warm-up; Percentile cannot take an empty list.
  if (!frames.empty()) {
    std::printf("frame (game + draw + present) over %zu frames: median %.2f ms, p99 %.2f ms\n", frames.size(),
                Percentile(frames, 0.5), Percentile(frames, 0.99));
    std::printf("draw and present alone: median %.2f ms, p99 %.2f ms\n", Percentile(draws, 0.5),
                Percentile(draws, 0.99));
    std::printf("main-thread CPU per frame: median %.2f ms, p99 %.2f ms\n", Percentile(cpu, 0.5),
                Percentile(cpu, 0.99));
  }
  return 0;
}

}  // namespace
}  // namespace zorvane

int main(int argc, char** argv) { return zorvane::Run(zorvane::Parse(argc, argv)); }
