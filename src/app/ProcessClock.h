#pragma once
// Clocks of the whole process, for the run report: when it started and how
// much CPU all of its threads (the renderer's included) have used.
#include <chrono>

namespace zorvane {

// When the process started, on the steady clock. Call it first thing in
// main: it takes the time then, less the CPU the process used before main
// (the loader's work, done on one thread without waiting).
std::chrono::steady_clock::time_point EstimatedProcessStart();

// User plus system seconds of every thread of the process so far.
double ProcessCpuSeconds();

}  // namespace zorvane
