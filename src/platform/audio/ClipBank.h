#pragma once
// The clips an audio output can play, by name, and the function that makes
// each one's samples: interleaved signed 16-bit stereo at
// SynthBuffer::kSampleRate. The backend plays what the bank names; the game's
// sounds (src/sound/) fill it and the app hands it over. The names must
// outlive every output made from the bank.
#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvane {

struct ClipBank {
  // The clip of that name; empty for a name the bank does not hold.
  using MakeClip = std::vector<std::int16_t> (*)(std::string_view clip);

  std::vector<std::string_view> effects;  // played once
  std::vector<std::string_view> music;    // loops, made the first time each is played
  MakeClip make = nullptr;
};

}  // namespace zorvane
