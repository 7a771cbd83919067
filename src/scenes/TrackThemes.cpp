/*
 * Builds the theme table once from the builder list and answers lookups by level or scene index.
 * Table() is the single source: the level list and the colour lists walk it in order, so their
 * entries line up by level index.
 */
#include "scenes/TrackThemes.h"

#include <cstddef>

#include "game/SceneIds.h"

namespace zorvane {
namespace {

using ThemeTable = std::array<TrackTheme, kTrackThemeCount>;

ThemeTable MakeTable() {
  ThemeTable table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = kTrackThemeBuilders[i]();
  return table;
}

// Built on the first call and kept until the program ends, so references, spans and string views
// into it stay valid.
const ThemeTable& Table() {
  static const ThemeTable table = MakeTable();
  return table;
}

// Pick is a pointer to a TrackPalette member; T has to be named by the caller, as it appears only
// in the result.
template <class T, class Pick>
std::vector<T> Collect(Pick pick) {
  std::vector<T> list;
  list.reserve(Table().size());
  for (const TrackTheme& theme : Table()) list.push_back(theme.palette.*pick);
  return list;
}

}  // namespace

const TrackTheme& TrackThemes::ForLevel(int levelIndex) {
  // With six themes, -1 and 6 both fall back to entry 0.
  const bool known = levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < Table().size();
  return Table()[known ? static_cast<std::size_t>(levelIndex) : 0];
}

const TrackTheme& TrackThemes::ForScene(int sceneIndex) {
  return ForLevel(sceneIndex - SceneId::kFirstTrack);
}

std::span<const TrackTheme> TrackThemes::All() { return Table(); }

// Unlike ForLevel, this does no range check.
int TrackThemes::SceneOf(int levelIndex) { return SceneId::kFirstTrack + levelIndex; }

std::string TrackThemes::SpriteId(std::string_view part, const TrackTheme& theme) {
  std::string id(part);
  id += '_';
  id += theme.key;
  return id;
}

std::vector<TrackLevel> TrackThemes::Levels() {
  std::vector<TrackLevel> levels;
  for (std::size_t i = 0; i < Table().size(); ++i) {
    const TrackTheme& theme = Table()[i];
    levels.push_back({theme.name, SceneOf(static_cast<int>(i)), SpriteId("level", theme),
                      SpriteId("backdrop", theme), SpriteId("clouds", theme)});
  }
  return levels;
}

std::vector<ColorGradient> TrackThemes::TrailColors() { return Collect<ColorGradient>(&TrackPalette::trail); }

std::vector<Color> TrackThemes::ShapeVFXColors() { return Collect<Color>(&TrackPalette::shapeVFX); }

std::vector<Color> TrackThemes::DustColors() { return Collect<Color>(&TrackPalette::dust); }

}  // namespace zorvane
