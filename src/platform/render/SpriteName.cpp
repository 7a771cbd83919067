#include "platform/render/SpriteName.h"

#include <algorithm>
#include <ostream>

namespace zorvane {

void SpriteName::Assign(std::string_view id) {
  if (id.size() > kInPlace) {
    long_.assign(id.data(), id.size());
    longer_ = true;
    return;
  }
  // id may lie in long_ itself: copied before long_ is let go.
  std::copy(id.begin(), id.end(), inPlace_);
  size_ = static_cast<unsigned char>(id.size());
  longer_ = false;
}

std::ostream& operator<<(std::ostream& out, const SpriteName& name) { return out << name.View(); }

}  // namespace zorvane
