#include "app/HeadlessBackend.h"

namespace zorvane {

HeadlessBackend::HeadlessBackend() {
  // A run may last hours; a log of every sound played would only grow.
  audio_.SetRecording(false);
}

void HeadlessBackend::ProvideServices(PlatformServices& services, LocalServices& local) {
  (void)local;
  services.audio = &audio_;
  services.links = &links_;
}

bool HeadlessBackend::PumpEvents(Runtime& runtime) {
  (void)runtime;
  return true;
}

}  // namespace zorvane
