/*
 * Expands each pattern into its concrete pieces, the last field running fastest. Each piece points
 * at its pattern inside the registry, so the pieces are usable only while the registry lives and
 * no pattern is added.
 */
#include "platform/sdl/ArtRegistry.h"

#include <cstdio>
#include <unordered_set>
#include <utility>

namespace zorvane {
namespace {

std::string MakeId(const std::string& format, const std::array<int, 2>& n, std::size_t fields) {
  char id[64];
  if (fields == 0) return format;
  if (fields == 1) {
    std::snprintf(id, sizeof id, format.c_str(), n[0]);
  } else {
    std::snprintf(id, sizeof id, format.c_str(), n[0], n[1]);
  }
  return id;
}

}  // namespace

std::vector<ArtPiece> ArtRegistry::Pieces() const {
  std::vector<ArtPiece> pieces;
  std::unordered_set<std::string> seen;
  for (const ArtPattern& pattern : patterns_) {
    const std::size_t fields = pattern.ranges.size() < 2 ? pattern.ranges.size() : 2;
    // A missing field gets the range 0 to 0, so its loop still runs once; a range whose last is
    // below its first makes no pieces.
    const ArtRange first = fields > 0 ? pattern.ranges[0] : ArtRange{};
    const ArtRange second = fields > 1 ? pattern.ranges[1] : ArtRange{};
    for (int a = first.first; a <= first.last; ++a) {
      for (int b = second.first; b <= second.last; ++b) {
        ArtPiece piece;
        piece.box = {static_cast<double>(pattern.width), static_cast<double>(pattern.height), {a, b}};
        piece.id = MakeId(pattern.format, piece.box.numbers, fields);
        piece.pattern = &pattern;
        // The set copies the id before the piece is moved away.
        if (seen.insert(piece.id).second) pieces.push_back(std::move(piece));
      }
    }
  }
  return pieces;
}

}  // namespace zorvane
