#pragma once
// The mixer groups a sound can play through. Each group has one volume
// parameter of the same name on the mixer ("Music", "Sound").
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvane {

enum class AudioGroup : std::uint8_t { kMusic, kSound };

inline constexpr std::size_t kAudioGroupCount = 2;

inline constexpr std::array<std::string_view, kAudioGroupCount> kAudioGroupNames{"Music", "Sound"};

constexpr std::string_view AudioGroupName(AudioGroup group) {
  return kAudioGroupNames[static_cast<std::size_t>(group)];
}

constexpr std::optional<AudioGroup> AudioGroupByName(std::string_view name) {
  for (std::size_t i = 0; i < kAudioGroupCount; ++i) {
    if (kAudioGroupNames[i] == name) return static_cast<AudioGroup>(i);
  }
  return std::nullopt;
}

}  // namespace zorvane
