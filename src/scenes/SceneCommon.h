#pragma once
// What every scene holds: its LevelLoader, the fade curtain in front of
// everything, the tutorial panel in front of the curtain, and a copy of the
// audio manager (which stays only in the first scene, see GameAudio.h).
// Every scene builder calls BuildLevelLoader once.
//
// The curtain is a black full-screen image driven by an Animator on real
// seconds (so a load started from a paused run still gets through):
//   "FadeIn"  closes, open to covered in kCurtainFadeSeconds, then calls
//             LevelLoader::FaderDone;
//   "EndFade" the same without the call (the menu backdrop's `fader`);
//   "FadeOut" covered to open in kCurtainFadeSeconds.
// From the moment a load is asked for (while it is still clear), while fully
// covered and while it opens, the curtain takes every press, so nothing of a
// scene on its way out or behind a blank screen reacts.
#include <array>
#include <cstdint>
#include <string_view>

namespace zorvane {

class Animator;
class LevelLoader;
class Runtime;
class SceneObject;
class Tutorial;

// What the curtain shows when the scene starts. A scene entered through the
// curtain starts covered and opens ("FadeOut"); the splash, which the game
// starts with, starts open.
enum class CurtainStart : std::uint8_t { kCovered, kOpen };

inline constexpr float kCurtainFadeSeconds = 0.5f;  // real seconds, each state
inline constexpr int kCurtainSortingOrder = 1000;
inline constexpr int kTutorialSortingOrder = 1001;

// The tutorial pages in reading order, as sprite ids: a tap on the left half
// of the screen jumps (a second tap in the air jumps again); a tap on the
// right half switches to the next unlocked shape; a gate lets the figure
// through only in its own shape.
inline constexpr std::array<std::string_view, 4> kTutorialPages = {
    "tutorial_left_half", "tutorial_right_half", "tutorial_gates", "tutorial_spring"};

// Owned by the runtime; valid as long as the scene.
struct LevelLoaderObjects {
  LevelLoader& loader;
  Animator& curtain;
  Tutorial& tutorial;
  SceneObject& tutorialPanel;
};

LevelLoaderObjects BuildLevelLoader(Runtime& runtime, CurtainStart start = CurtainStart::kCovered);

}  // namespace zorvane
