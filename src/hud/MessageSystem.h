#pragma once
// The message line: one text with an optional backing plate through which
// the game shows short notices (countdown digits, "Shape Unlocked!!!", quest
// and shop notices). Handler of showMessage, added in OnEnabled and removed
// in OnDisabled; a scene without an enabled message line shows no messages.
//
// One message at a time: a new one replaces the current one at once (text,
// size, colour, plate) and stays for its own full wait; the earlier one's
// remaining time is dropped. Waits are real seconds, so messages also expire
// while the game is paused (time scale 0).
//
// Scene set-up: the component must not sit on messageGO or below it, since
// hiding the line would switch the component off. The scene objects are not
// owned and live with the scene; a missing one is skipped.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace zorvane {

class Image;
class Label;
class SceneObject;

class MessageSystem : public Component {
 public:
  // messageText keeps this much storage, so a message never touches the heap.
  static constexpr std::size_t kTextCapacity = 128;

  // Display sequences started so far; 0 until the first message.
  int ShoowMessage = 0;

  // Scene settings.
  // Shown while a message is up; hidden at the start.
  SceneObject* messageGO = nullptr;
  Label* messageText = nullptr;
  // Shown behind the text when a message asks for it.
  Image* bg = nullptr;
  // Text colour by colour number; the game uses 1 and 2, so at least three
  // entries. A number outside the list leaves the colour as it was.
  std::vector<Color> colors;

  // Reserves the text storage and hides the line.
  void OnCreated() override;
  void OnEnabled() override;
  // Also takes down a message that is up: its sequence ends here and would
  // otherwise leave it on screen for good.
  void OnDisabled() override;

  // Handler of showMessage. wait: real seconds on screen; size: font size in
  // canvas units; colorNumber: index into colors; background: show bg.
  void Message(std::string_view message, float wait, int size, int colorNumber, bool background);

 private:
  Sequence ShowMessageCor(float wait, bool background);
  void ShowLine(bool shown) const;
};

}  // namespace zorvane
