#pragma once
// The builder of a track scene (scene index 2 and up, one per track theme).
//
// The run controller is built first: the order in which the scene's
// components become enabled is the order of the event handler lists, and
// GameManager::SpawnPlayer must be the first handler of startGame so that
// the track and the camera find the figure when their handlers run.
namespace zorvane {

class Runtime;

void BuildTrackScene(Runtime& runtime, int sceneIndex);

}  // namespace zorvane
