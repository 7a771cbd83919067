#pragma once
// The names the figure's code uses: the sounds, quest keys and achievement id
// it raises and the tags of the objects it reacts to.
#include <string_view>

namespace zorvane {

namespace PlayerSound {
constexpr int kJump = 0;
constexpr int kAirJump = 1;
constexpr int kShapeSwitch = 2;
constexpr int kDeath = 3;
}  // namespace PlayerSound

namespace PlayerQuest {
constexpr std::string_view kJumps = "Jumps";
constexpr std::string_view kPickUpMagnet = "PickUpMagnet";
constexpr std::string_view kPickUpCoinDoubler = "PickUpCoinDoubler";
constexpr std::string_view kPickUpMultiform = "PickUpMultiform";
}  // namespace PlayerQuest

namespace PlayerAchievement {
constexpr std::string_view kCollectPowerUps = "Collect Power-Ups";
}  // namespace PlayerAchievement

namespace PlayerTag {
constexpr std::string_view kPlayer = "Player";
constexpr std::string_view kGround = "Ground";  // solid ground, met as a contact
constexpr std::string_view kFloor = "Floor";    // floor zones, met as zones
constexpr std::string_view kObstacle = "Obstacle";
constexpr std::string_view kShapeObstacle = "ShapeObstacle";
constexpr std::string_view kPowerUp01 = "PowerUp01";
constexpr std::string_view kPowerUp02 = "PowerUp02";
constexpr std::string_view kPowerUp03 = "PowerUp03";
}  // namespace PlayerTag

}  // namespace zorvane
