#pragma once
// Opens a web address in the player's browser, outside the game.
#include <string_view>

namespace zorvane {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Only http and https addresses are opened. Returns false when the
  // address was refused or the browser could not be started.
  virtual bool OpenUrl(std::string_view address) = 0;
};

}  // namespace zorvane
