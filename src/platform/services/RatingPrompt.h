#pragma once
// The app-rating prompt. It decides by its own rules (events counted,
// prompts already shown) whether asking the player is fitting.
#include <functional>
#include <string_view>

namespace zorvane {

using RatingCallback = std::function<void(bool shown)>;

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;

  // Counts one occurrence of a named event; the counts persist.
  virtual void CountEvent(std::string_view name) = 0;
  // Shows the prompt if the rules allow it now. The optional callback is
  // called once, on the main thread, with whether it was shown.
  virtual void ShowIfAllowed(RatingCallback done = {}) = 0;
};

}  // namespace zorvane
