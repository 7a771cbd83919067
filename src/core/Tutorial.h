#pragma once
// The tutorial panel that the LevelLoader shows while a track loads: picture
// pages shown one at a time with a next control; on the last page the next
// control gives way to play and never-show-again, which close the panel
// through the loader.
//
// Scene set-up: the panel object starts switched off; `btns` holds the next,
// play and never-show-again controls in that order, next shown and the
// other two hidden. The page reached lives with the scene: hiding and
// showing the panel again keeps it.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zorvane {

class Image;
class LevelLoader;
class SceneObject;

class Tutorial : public Component {
 public:
  static constexpr int kNextBtn = 0;
  static constexpr int kPlayBtn = 1;
  static constexpr int kNeverShowAgainBtn = 2;

  LevelLoader* levelLoader = nullptr;
  // Shows the current page.
  Image* tutImage = nullptr;
  // The pages in use (sprite ids); `androidImages` when created.
  std::vector<std::string> currentSprites;
  // The tutorial pages, in reading order.
  std::vector<std::string> androidImages;
  // Index of the page shown.
  int currentImgNum = 0;
  // At least three: next, play, never-show-again.
  std::vector<SceneObject*> btns;

  // Bound to the next control: the following page; the last page swaps the
  // next control for play and never-show-again.
  void NextBtn();
  // Bound to the play and never-show-again controls.
  void PlayBtn();
  void NeverShowAgainBtn();
  // Hides the next control and shows play and never-show-again.
  void EnableBtns();

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  int PageCount() const { return static_cast<int>(currentSprites.size()); }
  void ShowPage();
  void SetButtonActive(int index, bool active);
};

}  // namespace zorvane
