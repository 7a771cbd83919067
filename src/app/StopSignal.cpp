#include "app/StopSignal.h"

#include <csignal>

namespace zorvane {
namespace {

volatile std::sig_atomic_t stopSignalled = 0;

void OnStopSignal(int signal) { stopSignalled = signal; }

}  // namespace

void InstallStopSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the next one takes the default way out
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int StopSignalled() { return stopSignalled; }

}  // namespace zorvane
