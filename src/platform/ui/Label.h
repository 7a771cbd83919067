#pragma once
// A line of text drawn inside its object's UI rectangle.
//
// The text is held in place (no heap) up to kDefaultCapacity characters:
// SetText with a text no longer than Capacity() reuses the storage, so
// counters rewritten during play, and labels made with a scene, do not
// touch the heap. A longer text grows the storage once. Revision() changes whenever the text
// does, so a backend can keep the rendered text until it changes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/InPlaceText.h"
#include "platform/Math.h"

namespace zorvane {

enum class TextAlign : std::uint8_t { kLeft, kCenter, kRight };
enum class TextVerticalAlign : std::uint8_t { kTop, kMiddle, kBottom };

class Label : public Component {
 public:
  static constexpr std::size_t kDefaultCapacity = 64;
  // What Text() reads as: a std::string_view, or a std::string where one is wanted.
  using Storage = InPlaceText<kDefaultCapacity>;

  Label();
  explicit Label(std::string_view text);

  // Line height in canvas units.
  int fontSize = 36;
  Color color{};
  TextAlign alignment = TextAlign::kCenter;
  TextVerticalAlign verticalAlignment = TextVerticalAlign::kMiddle;
  // Font id; empty for the backend's default font.
  std::string font;

  const Storage& Text() const { return text_; }
  void SetText(std::string_view text);
  // The number in decimal, followed by suffix ("250 m").
  void SetNumber(std::int64_t value, std::string_view suffix = {});
  std::size_t Capacity() const { return text_.capacity(); }
  // Grows the storage ahead of time, e.g. for a long text set during play.
  void Reserve(std::size_t characters) { text_.reserve(characters); }
  std::uint64_t Revision() const { return revision_; }

 private:
  Storage text_;
  std::uint64_t revision_ = 0;
};

}  // namespace zorvane
