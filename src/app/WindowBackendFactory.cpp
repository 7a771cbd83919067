/*
 * Opens the SDL backend the options ask for and wraps it so that the frame loop can use it as a
 * Backend. The opened object moves into an SdlBackend, which owns it from then on and passes the
 * loop's calls to it. GameContent and WindowDrawingOf prepare what the window backend is opened
 * with.
 */
#include "app/WindowBackendFactory.h"

#include <ostream>
#include <string>
#include <utility>

#include "art/GameArt.h"
#include "game/SceneIds.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlOffscreenBackend.h"
#include "platform/sdl/SdlWindowBackend.h"
#include "sound/SoundSynth.h"

namespace zorvane {
namespace {

// Forwards the loop's calls to one of the SDL backends.
template <class Sdl>
class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(std::unique_ptr<Sdl> sdl) : sdl_(std::move(sdl)) {}

  void ProvideServices(PlatformServices& services, LocalServices& local) override {
    sdl_->ProvideServices(services, local);
  }
  void Start(Runtime& runtime) override { sdl_->Start(runtime); }
  bool PumpEvents(Runtime& runtime) override { return sdl_->PumpEvents(runtime); }
  float FrameSeconds() override { return sdl_->FrameSeconds(); }
  RenderBackend& Renderer() override { return sdl_->Renderer(); }
  std::string Failure() const override {
    // The compiler checks whether the wrapped class has this method, and a class without it gets
    // the fallback. The two methods below do the same. Renaming such a method in an SDL class
    // would still compile, but would quietly switch to the fallback.
    if constexpr (requires { sdl_->Failure(); }) {
      return sdl_->Failure();
    } else {
      return {};
    }
  }
  std::string_view RendererName() const override {
    if constexpr (requires { sdl_->RendererName(); }) {
      return sdl_->RendererName();
    } else {
      // The class name is needed: a plain RendererName() would call this override again without
      // end.
      return Backend::RendererName();
    }
  }
  std::optional<std::chrono::steady_clock::time_point> FirstPictureShown() const override {
    if constexpr (requires { sdl_->FirstPictureShown(); }) {
      return sdl_->FirstPictureShown();
    } else {
      return std::nullopt;
    }
  }

 private:
  std::unique_ptr<Sdl> sdl_;
};

}  // namespace

// There is no default label, so a compiler can warn when a new choice is not handled here; until
// it is, such a choice ends as kAuto.
WindowDrawing WindowDrawingOf(RendererChoice choice) {
  switch (choice) {
    case RendererChoice::kGl:
      return WindowDrawing::kGl;
    case RendererChoice::kCpu:
      return WindowDrawing::kCpu;
    case RendererChoice::kAuto:
      break;
  }
  return WindowDrawing::kAuto;
}

BackendContent GameContent(int startScene) {
  // The values are matched to the members of BackendContent by position, so the order here must
  // follow that type.
  return {GameArt::Registry(), &GameArt::DrawWindowIcon, SoundSynth::Bank(), SceneId::kSplash,
          startScene,          &GameArt::SetsOf};
}

std::unique_ptr<Backend> CreateWindowBackend(const AppOptions& options, std::ostream& diagnostics) {
  std::string error;
  // options.renderer and options.scene play no part in this branch; they go only to the window
  // backend.
  if (options.headless) {
    if (auto offscreen = SdlOffscreenBackend::Open(
            OffscreenTarget::kDefaultWidth, OffscreenTarget::kDefaultHeight, GameArt::Registry(), error)) {
      return std::make_unique<SdlBackend<SdlOffscreenBackend>>(std::move(offscreen));
    }
    diagnostics << "zorvane: cannot draw offscreen (" << error << "); running headless without pictures\n";
    return nullptr;
  }
  if (auto window =
          SdlWindowBackend::Open(GameContent(options.scene), WindowDrawingOf(options.renderer), error)) {
    return std::make_unique<SdlBackend<SdlWindowBackend>>(std::move(window));
  }
  diagnostics << "zorvane: no display could be opened (" << error
              << "); to run without one, add --headless and --seconds S\n";
  return nullptr;
}

}  // namespace zorvane
