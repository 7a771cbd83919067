#include "app/PeakMemory.h"

#include <sys/resource.h>

namespace zorvane {

long PeakResidentKilobytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return usage.ru_maxrss;  // Linux reports kilobytes
}

}  // namespace zorvane
