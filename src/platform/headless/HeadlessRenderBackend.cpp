#include "platform/headless/HeadlessRenderBackend.h"

namespace zorvane {

void HeadlessRenderBackend::BeginFrame() { inFrame_ = true; }

void HeadlessRenderBackend::Draw(Runtime& runtime) { drawList_.Collect(runtime); }

void HeadlessRenderBackend::EndFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  ++framesDrawn_;
}

bool HeadlessRenderBackend::Screenshot(const std::string& path) {
  ++screenshotRequests_;
  lastScreenshotPath_ = path;
  return false;
}

}  // namespace zorvane
