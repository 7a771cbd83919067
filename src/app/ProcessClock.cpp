/*
 * Both clocks rest on getrusage for the whole process: user and system time are added up, and the
 * start is the present less that sum.
 */
#include "app/ProcessClock.h"

#include <sys/resource.h>

namespace zorvane {
namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

std::chrono::steady_clock::time_point EstimatedProcessStart() {
  const auto now = std::chrono::steady_clock::now();
  return now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(ProcessCpuSeconds()));
}

double ProcessCpuSeconds() {
  rusage usage{};
  // Counting a failure as no CPU makes the estimated start the time of the call.
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

}  // namespace zorvane
