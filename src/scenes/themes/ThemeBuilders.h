#pragma once
// The builder of every track theme, one file each in this folder;
// kTrackThemeBuilders (TrackThemes.h) lists them in level order.
#include "scenes/TrackTheme.h"

namespace zorvane {

TrackTheme MeadowTheme();
TrackTheme DesertTheme();
TrackTheme GlacierTheme();
TrackTheme NeonCityTheme();
TrackTheme CavernTheme();
TrackTheme VolcanoTheme();

}  // namespace zorvane
