/*
 * Steps through the page sprites by index and, once the last one is reached, swaps the next button
 * for the two that hand over to the LevelLoader. The page list is set on creation, so it is in
 * place when the first frame shows a page.
 */
#include "core/Tutorial.h"

#include "core/LevelLoader.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace zorvane {

void Tutorial::OnCreated() { currentSprites = androidImages; }

void Tutorial::OnFirstFrame() { ShowPage(); }

void Tutorial::NextBtn() {
  if (currentImgNum + 1 < PageCount()) {
    ++currentImgNum;
    ShowPage();
  }
  // With 3 pages the second press moves the index to 2, and 2 + 1 == 3 swaps the buttons. A
  // further press would leave the index alone and only repeat the swap.
  if (currentImgNum + 1 == PageCount()) EnableBtns();
}

void Tutorial::PlayBtn() {
  if (levelLoader != nullptr) levelLoader->PlayBtn();
}

void Tutorial::NeverShowAgainBtn() {
  if (levelLoader != nullptr) levelLoader->NeverShowAgainBtn();
}

void Tutorial::EnableBtns() {
  SetButtonActive(kNextBtn, false);
  SetButtonActive(kPlayBtn, true);
  SetButtonActive(kNeverShowAgainBtn, true);
}

void Tutorial::ShowPage() {
  // A scene without pages shows no picture rather than reading past the list.
  if (tutImage == nullptr || currentImgNum < 0 || currentImgNum >= PageCount()) return;
  tutImage->sprite = currentSprites[static_cast<std::size_t>(currentImgNum)];
}

void Tutorial::SetButtonActive(int index, bool active) {
  if (index >= static_cast<int>(btns.size())) return;
  if (SceneObject* button = btns[static_cast<std::size_t>(index)]) button->SetActive(active);
}

}  // namespace zorvane
