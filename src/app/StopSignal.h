#pragma once
// Ctrl+C and SIGTERM end the frame loop cleanly, so an interrupted run still
// writes its report and closes the store. A second Ctrl+C kills at once.
namespace zorvane {

// Called by main() only; tests never install it.
void InstallStopSignalHandlers();
// The stop signal that arrived (SIGINT, SIGTERM), or 0; cheap enough to ask
// every frame.
int StopSignalled();

}  // namespace zorvane
