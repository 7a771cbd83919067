/*
 * Draw only remembers the runtime's address; LastFrame reads through it later, so the list shows
 * the state at that call.
 */
#include "platform/headless/HeadlessRenderBackend.h"

namespace zorvane {

void HeadlessRenderBackend::BeginFrame() { inFrame_ = true; }

void HeadlessRenderBackend::Draw(Runtime& runtime) { lastRuntime_ = &runtime; }

const DrawList& HeadlessRenderBackend::LastFrame() {
  if (lastRuntime_ != nullptr) drawList_.Collect(*lastRuntime_);
  return drawList_;
}

void HeadlessRenderBackend::EndFrame() {
  // An EndFrame without its own BeginFrame is not counted.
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
