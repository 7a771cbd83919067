#pragma once
// The player's figure, the template of pool ID 4 in every track scene: an
// object tagged "Player" with a never-sleeping, fixed-rotation rigid body, a
// circle collider, the visible `body` child with the shape sprite, the
// shape-switch particles and the PlayerController holding the sixteen
// characters' sprite lists (from CharacterCatalogue); and its looks: the
// trail in the air, the dust trail child on the ground (PlayerEffects,
// coloured by the track theme) and the shadow child on the ground layer
// below (MyShadow).
//
// Physics, chosen with the controller's fixed velocities (run 6, jump 12,
// floor jump 7.058823, spring (10, 20)) and world gravity 9.81 down: see the
// constants below. With the ground's top at y = g, the resting figure's
// origin is at g + kFigureRadius.
#include "platform/Runtime.h"

namespace zorvane {

namespace PlayerFigure {
// Multiplies the world's 9.81 for the figure alone, to 29.43 units/s². In
// the game's 0.02 s physics steps a jump of 12 from the ground then rises
// 2.33 units and lands 0.82 s later (4.9 units of track at speed 6), so one
// jump clears a hazard up to about 2 units high; an air jump at the top
// takes the rise to 4.63 and the airtime to 1.42 s (8.5 units), which a tall
// wall or a stacked pair needs. A floor-zone jump rises 0.80 in 0.50 s; a
// spring launch rises 6.6 and lands 1.34 s and 13.4 units later on level
// ground.
constexpr float kGravityScale = 3.0f;
// A circle rolls over the seams between ground cells where a box would
// catch; radius 0.5 keeps the origin within the figure effects' 0.6-unit
// ground ray while standing.
constexpr float kFigureRadius = 0.5f;
// No friction: the states set the running speed every step, and in the air
// the figure must not stick to a wall it brushes.
constexpr float kFriction = 0.0f;
constexpr float kFigureMass = 1.0f;  // kilograms
constexpr int kSortingOrder = 10;    // in front of the track and its obstacles
}  // namespace PlayerFigure

// Builds one figure; used as the pool's template (the runtime runs the
// lifecycle once this returns).
SceneObject& BuildPlayerFigure(Runtime& rt);

}  // namespace zorvane
