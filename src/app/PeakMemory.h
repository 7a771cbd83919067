#pragma once
namespace zorvane {

// The most resident memory the process has used so far, in kilobytes.
long PeakResidentKilobytes();

}  // namespace zorvane
