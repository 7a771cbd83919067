#pragma once
// A short text held in place: up to N characters take no heap at all, so
// that a component made, or given another text in play, never allocates.
// A longer text is kept on the heap, which then keeps its room.
//
// It reads as a std::string_view (and turns into a std::string where one
// is wanted) and compares with any text.
#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace zorvane {

template <std::size_t N>
class InPlaceText {
  static_assert(N > 0 && N < 256, "the length is kept in one byte");

 public:
  static constexpr std::size_t kInPlace = N;

  InPlaceText() = default;
  InPlaceText(const InPlaceText& other) { assign(other.View()); }
  InPlaceText& operator=(const InPlaceText& other) {
    if (this != &other) assign(other.View());
    return *this;
  }
  InPlaceText& operator=(std::string_view text) { return assign(text); }
  InPlaceText& operator=(const char* text) { return assign(std::string_view(text)); }

  InPlaceText& assign(std::string_view text) {
    if (text.size() > N) {
      long_.assign(text.data(), text.size());
      longer_ = true;
      return *this;
    }
    // text may lie in this very storage: copied before long_ is let go.
    std::copy(text.begin(), text.end(), inPlace_);
    size_ = static_cast<unsigned char>(text.size());
    longer_ = false;
    return *this;
  }
  InPlaceText& append(std::string_view more) {
    if (longer_) {
      long_.append(more.data(), more.size());
    } else if (size_ + more.size() <= N) {
      std::copy(more.begin(), more.end(), inPlace_ + size_);
      size_ = static_cast<unsigned char>(size_ + more.size());
    } else {
      long_.assign(inPlace_, size_);
      long_.append(more.data(), more.size());
      longer_ = true;
    }
    return *this;
  }
  // Room for a text of this length without the heap from now on.
  void reserve(std::size_t characters) {
    if (characters > N) long_.reserve(characters);
  }
  std::size_t capacity() const { return std::max(N, long_.capacity()); }

  std::string_view View() const {
    return longer_ ? std::string_view(long_) : std::string_view(inPlace_, size_);
  }
  operator std::string_view() const { return View(); }          // NOLINT: reads as its text
  operator std::string() const { return std::string(View()); }  // NOLINT: as above
  bool empty() const { return size() == 0; }
  std::size_t size() const { return longer_ ? long_.size() : size_; }
  const char* data() const { return longer_ ? long_.data() : inPlace_; }

  friend bool operator==(const InPlaceText& a, std::string_view b) { return a.View() == b; }
  friend std::ostream& operator<<(std::ostream& out, const InPlaceText& text) { return out << text.View(); }

 private:
  char inPlace_[N]{};
  unsigned char size_ = 0;
  bool longer_ = false;
  std::string long_;  // the text while longer_; keeps its room after
};

}  // namespace zorvane
