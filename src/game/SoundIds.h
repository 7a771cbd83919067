#pragma once
// Every sound number the game plays through EventBroker::playSound, and the
// clip each one plays (the audio manager's sound list, in number order).
#include <array>
#include <string_view>

namespace zorvane {

namespace SoundId {
constexpr int kJump = 0;         // a jump from the ground
constexpr int kAirJump = 1;      // the second jump, in the air
constexpr int kShapeSwitch = 2;  // the figure changes shape
constexpr int kDeath = 3;
constexpr int kGatePassed = 4;  // a shape gate passed in the matching shape
constexpr int kCoin = 5;        // a coin collected or a purchase
constexpr int kPowerUpOn = 6;
constexpr int kPowerUpOff = 7;
constexpr int kCount = 8;

// The clip of sound number n is kClips[n].
inline constexpr std::array<std::string_view, kCount> kClips{
    "jump",         // kJump
    "double_jump",  // kAirJump
    "switch",       // kShapeSwitch
    "death",        // kDeath
    "gate",         // kGatePassed
    "coin",         // kCoin
    "powerup_on",   // kPowerUpOn
    "powerup_off",  // kPowerUpOff
};
}  // namespace SoundId

}  // namespace zorvane
