#pragma once
// Every music clip, by name: the scenes choose among them (the menu's, each
// track theme's TrackTheme::music) and the sound content makes one loop for
// each (SoundSynth).
#include <array>
#include <string_view>

namespace zorvane {

namespace MusicId {
inline constexpr std::string_view kMenu = "music_menu";  // the splash and the menu
// The first track theme draws one of these two.
inline constexpr std::string_view kTrack = "music_track";
inline constexpr std::string_view kTrack2 = "music_track2";
// Every other theme has its own.
inline constexpr std::string_view kDesert = "music_desert";
inline constexpr std::string_view kGlacier = "music_glacier";
inline constexpr std::string_view kNeon = "music_neon";
inline constexpr std::string_view kCavern = "music_cavern";
inline constexpr std::string_view kVolcano = "music_volcano";

inline constexpr std::array kClips{kMenu, kTrack, kTrack2, kDesert, kGlacier, kNeon, kCavern, kVolcano};
}  // namespace MusicId

}  // namespace zorvane
