#pragma once
// The render backend of headless runs and tests: opens no window and draws
// nothing, and counts the frames. A test can read what would have been
// shown: LastFrame gathers the DrawList of the runtime last drawn, as it is
// then, like a real backend would (gathered only when asked, so a headless
// run spends nothing on pictures nobody sees).
#include <cstdint>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"

namespace zorvane {

class HeadlessRenderBackend final : public RenderBackend {
 public:
  void BeginFrame() override;
  void Draw(Runtime& runtime) override;
  void EndFrame() override;
  // There are no pixels: records the request and reports that nothing was
  // written.
  bool Screenshot(const std::string& path) override;

  // Frames begun and ended.
  std::uint64_t FramesDrawn() const { return framesDrawn_; }
  // The runtime last given to Draw must still exist.
  const DrawList& LastFrame();
  int ScreenshotRequests() const { return screenshotRequests_; }
  const std::string& LastScreenshotPath() const { return lastScreenshotPath_; }

 private:
  DrawList drawList_;
  Runtime* lastRuntime_ = nullptr;
  std::uint64_t framesDrawn_ = 0;
  bool inFrame_ = false;
  int screenshotRequests_ = 0;
  std::string lastScreenshotPath_;
};

}  // namespace zorvane
