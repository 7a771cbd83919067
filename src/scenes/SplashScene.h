#pragma once
// Scene 0, the splash the game starts with: the title on a plain backdrop,
// the SplashScreen that asks for the menu after 2 game seconds, and the
// scene loader, whose curtain starts open and closes over the title.
//
// Run by the scene manager between BeginBuild and EndBuild (it opens its own
// build too, so a test may call it directly).
namespace zorvane {

class Runtime;

void BuildSplashScene(Runtime& rt);

}  // namespace zorvane
