#pragma once
// One movement state of the player's figure. The player controller owns one
// object of each state, keeps one current and forwards to it, in the
// platform's order: the frame (Tick), every physics step (PhysicsTick), the
// beginning of a solid contact (OnContact) and the entering and leaving of
// trigger zones (OnZoneEnter, after the controller's own handling, and
// OnZoneExit). A state becomes current only through
// PlayerController::TransitionToState, which then calls its EnterToState.
//
// States keep their small data between visits; every entry sets what the
// state needs.
namespace zorvane {

class Collider;
class PlayerController;
struct Contact;

class BaseStatePlayer {
 public:
  BaseStatePlayer() = default;
  virtual ~BaseStatePlayer() = default;
  BaseStatePlayer(const BaseStatePlayer&) = delete;
  BaseStatePlayer& operator=(const BaseStatePlayer&) = delete;

  virtual void EnterToState(PlayerController& player) = 0;
  virtual void Tick(PlayerController& player) = 0;
  virtual void PhysicsTick(PlayerController& player) = 0;
  virtual void OnContact(PlayerController& player, const Contact& contact) = 0;
  virtual void OnZoneEnter(PlayerController& player, Collider& zone) = 0;
  virtual void OnZoneExit(PlayerController& player, Collider& zone) = 0;
};

}  // namespace zorvane
