#pragma once
// A sprite's id, held in place: an id of up to kInPlace characters takes
// no heap at all, so that a renderer made, or given another id in play,
// never allocates. A longer id is kept on the heap (growing it once).
//
// It reads as a std::string_view (and turns into a std::string where one
// is wanted) and compares with any text.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zorvane {

class SpriteName {
 public:
  static constexpr std::size_t kInPlace = 47;

  SpriteName() = default;
  SpriteName(const SpriteName& other) { Assign(other.View()); }
  SpriteName& operator=(const SpriteName& other) {
    if (this != &other) Assign(other.View());
    return *this;
  }
  SpriteName& operator=(std::string_view id) {
    Assign(id);
    return *this;
  }
  SpriteName& operator=(const char* id) { return *this = std::string_view(id); }

  std::string_view View() const {
    return longer_ ? std::string_view(long_) : std::string_view(inPlace_, size_);
  }
  operator std::string_view() const { return View(); }          // NOLINT: reads as its text
  operator std::string() const { return std::string(View()); }  // NOLINT: as above
  bool empty() const { return size() == 0; }
  std::size_t size() const { return longer_ ? long_.size() : size_; }
  const char* data() const { return longer_ ? long_.data() : inPlace_; }

  friend bool operator==(const SpriteName& a, std::string_view b) { return a.View() == b; }

 private:
  void Assign(std::string_view id);

  char inPlace_[kInPlace]{};
  unsigned char size_ = 0;
  bool longer_ = false;
  std::string long_;  // the id while longer_
};

std::ostream& operator<<(std::ostream& out, const SpriteName& name);

}  // namespace zorvane
