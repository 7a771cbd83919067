#pragma once
// The tutorial pages, 880 x 495 pictures of a small game screen:
//   "tutorial_left_half"  a tap on the lit left half makes the figure jump
//                         over a hazard (twice for the air jump);
//   "tutorial_right_half" a tap on the lit right half switches the figure
//                         to the next shape;
//   "tutorial_gates"      a gate lets through only the figure in its own
//                         shape (a tick), another shape crashes (a cross).
// They carry their own colours; the Image that shows them stays white.
namespace zorvane {

class ArtRegistry;

class PictureArt {
 public:
  static constexpr int kWidth = 880;
  static constexpr int kHeight = 495;

  static void Register(ArtRegistry& registry);
};

}  // namespace zorvane
