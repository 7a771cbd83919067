/*
 * Does two separate jobs each frame: it rewrites the caption when the page or input device differs
 * from the pair last written, and it moves the focus to a going-on button when no reachable
 * control has it.
 */
#include "core/TutorialCaption.h"

#include <cstddef>

#include "core/Tutorial.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {

void TutorialCaption::OnFrame() {
  if (tutorial == nullptr) return;
  const int page = tutorial->currentImgNum;
  const int device = static_cast<int>(Rt().GetInput().LastDevice());
  // The remembered pair starts at -1, so page 0 already counts as a change and gets its text.
  if (caption != nullptr && (page != shownPage_ || device != shownDevice_)) {
    shownPage_ = page;
    shownDevice_ = device;
    const bool known = page >= 0 && page < static_cast<int>(captions.size()) && device < kDeviceCount;
    caption->SetText(known ? captions[static_cast<std::size_t>(page)][static_cast<std::size_t>(device)]
                           : std::string());
  }
  UiSystem& ui = Rt().Ui();
  // A focus left on a control the panel covers (the menu's play) counts as none.
  Button* focused = ui.Focused();
  if (focused != nullptr && ui.Reachable(*focused)) return;
  // Next comes first; once the tutorial has hidden it on the last page, the loop moves on to play.
  for (Button* control : {next, play}) {
    if (control != nullptr && control->IsActiveAndEnabled()) {
      ui.Focus(control);
      return;
    }
  }
}

}  // namespace zorvane
