#pragma once
// Every scene index the game uses: the number a scene is registered under
// and loaded by (EventBroker::loadLevel, GameManager::CallsToRestartLevel).
// The tracks follow the menu, one per level: level index L is scene
// kFirstTrack + L.

namespace zorvane {

namespace SceneId {
constexpr int kSplash = 0;
constexpr int kMenu = 1;
constexpr int kFirstTrack = 2;
}  // namespace SceneId

}  // namespace zorvane
