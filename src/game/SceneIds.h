#pragma once
// Every scene index the game uses: the number a scene is registered under
// and loaded by (EventBroker::loadLevel, GameManager::CallsToRestartLevel).
// The tracks follow the menu, one per level: level index L is scene
// kFirstTrack + L, for the kTrackCount track themes (the content's theme
// table, scenes/TrackThemes.h, holds one builder for each).

namespace zorvane {

namespace SceneId {
constexpr int kSplash = 0;
constexpr int kMenu = 1;
constexpr int kFirstTrack = 2;
constexpr int kTrackCount = 6;
constexpr int kLastTrack = kFirstTrack + kTrackCount - 1;
}  // namespace SceneId

}  // namespace zorvane
