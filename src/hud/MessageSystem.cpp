/*
 * Turns each showMessage event into a change of text and a timed sequence that shows the line,
 * waits and hides it.
 */
#include "hud/MessageSystem.h"

#include "core/EventBroker.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zorvane {

void MessageSystem::OnCreated() {
  if (messageText != nullptr) messageText->Reserve(kTextCapacity);
  ShowLine(false);
}

void MessageSystem::OnEnabled() { EventBroker::showMessage.Add(this, &MessageSystem::Message); }

void MessageSystem::OnDisabled() {
  EventBroker::showMessage.Remove(this, &MessageSystem::Message);
  // Runs before the hiding below, which the stopped sequence can no longer do itself.
  StopAllSequences();
  ShowLine(false);
}

void MessageSystem::Message(std::string_view message, float wait, int size, int colorNumber,
                            bool background) {
  if (messageText != nullptr) {
    messageText->SetText(message);
    messageText->fontSize = size;
    if (colorNumber >= 0 && static_cast<std::size_t>(colorNumber) < colors.size()) {
      messageText->color = colors[static_cast<std::size_t>(colorNumber)];
    }
  }
  // An earlier sequence still waiting would hide the new message when its own wait ran out. The
  // counter never goes down, so this also runs after earlier messages have finished.
  if (ShoowMessage > 0) StopAllSequences();
  StartSequence(ShowMessageCor(wait, background));
  ++ShoowMessage;
}

Sequence MessageSystem::ShowMessageCor(float wait, bool background) {
  if (bg != nullptr) bg->visible = background;
  ShowLine(true);
  co_await WaitRealSeconds(wait);
  ShowLine(false);
}

void MessageSystem::ShowLine(bool shown) const {
  // At a scene's end the line may already be on its way out.
  if (messageGO != nullptr && !messageGO->IsDestroyed()) messageGO->SetActive(shown);
}

}  // namespace zorvane
