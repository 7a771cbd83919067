#pragma once
// Every tag the game gives its scene objects and looks for
// (SceneObject::SetTag, CompareTag, Runtime::FindWithTag).
#include <string_view>

namespace zorvane {

namespace Tag {
constexpr std::string_view kPlayer = "Player";
constexpr std::string_view kGround = "Ground";  // solid ground, met as a contact
constexpr std::string_view kFloor = "Floor";    // floor zones, met as zones
constexpr std::string_view kObstacle = "Obstacle";
constexpr std::string_view kShapeObstacle = "ShapeObstacle";
// The pickups of power-up 1 magnet, 2 coin doubler, 3 multiform.
constexpr std::string_view kPowerUp01 = "PowerUp01";
constexpr std::string_view kPowerUp02 = "PowerUp02";
constexpr std::string_view kPowerUp03 = "PowerUp03";
// The point on the camera that collected coins fly to.
constexpr std::string_view kCoinCollectPos = "CoinCollectPos";
}  // namespace Tag

}  // namespace zorvane
