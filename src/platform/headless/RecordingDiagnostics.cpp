/*
 * Reads the stream back as a copy of its text.
 */
#include "platform/headless/RecordingDiagnostics.h"

#include <algorithm>

namespace zorvane {

std::size_t RecordingDiagnostics::LineCount() const {
  const std::string text = Text();
  // Counts newlines, so an unfinished last line is left out.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string RecordingDiagnostics::Take() {
  std::string text = Text();
  stream_.str({});
  // Replacing the text does not reset the stream's error flags.
  stream_.clear();
  return text;
}

}  // namespace zorvane
