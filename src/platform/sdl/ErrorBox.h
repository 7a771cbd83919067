#pragma once
// A message for a player who started the game from a launcher, which shows
// no standard error: one error box with the text, on the desktop. Usable
// before anything else of SDL is set up.
#include <string>

namespace zorvane {

// Returns false when no box could be shown (no display).
bool ShowErrorBox(const std::string& text);

}  // namespace zorvane
