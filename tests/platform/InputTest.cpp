#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"

namespace zorvane {
namespace {

// What one frame latched, written as the events in order: "d" a press the
// UI may take, "t" a key's tap, "u" a release; "" nothing.
std::string Latched(const Input& input) {
  std::string frame;
  const std::string press = input.PointerWentDown() ? (input.UiCanTake() ? "d" : "t") : "";
  if (input.PointerWentUp() && input.ReleasedBeforePress()) frame += "u";
  frame += press;
  if (input.PointerWentUp() && !input.ReleasedBeforePress()) frame += "u";
  return frame;
}

TEST(InputLatch, EachFrameTakesOneReleaseAndOnePressInTheOrderTheyCame) {
  struct Case {
    std::string queued;
    std::vector<std::string> frames;
  };
  const std::vector<Case> cases = {
      {"du", {"du", ""}},          // a click within one frame acts in that frame
      {"d", {"d", ""}},            // held
      {"ud", {"ud", ""}},          // the end of an earlier press, then a new one
      {"udu", {"ud", "u"}},        // the new press's release waits
      {"dudu", {"du", "du", ""}},  // a double click: one click a frame
      {"dd", {"d", "d"}},          // presses never share a frame
      {"uu", {"u", "u"}},          // releases never share one either
      {"tdu", {"t", "du"}},        // a key's tap is a press too
      {"dtu", {"d", "tu"}},        // a tap while the pointer is held
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queued);
    Input input;
    for (char e : c.queued) {
      if (e == 'd') input.QueuePointerDown({10, 10});
      if (e == 't') input.QueuePointerDown({20, 20}, false);
      if (e == 'u') input.QueuePointerUp({30, 30});
    }
    std::vector<std::string> frames;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      input.BeginFrame();
      frames.push_back(Latched(input));
    }
    EXPECT_EQ(frames, c.frames);
  }
}

TEST(InputLatch, GameplayReadsThePressWhereTheUiFollowsThePointer) {
  Input input;
  input.QueuePointerDown({100, 200});
  input.QueuePointerUp({900, 200});
  input.BeginFrame();
  EXPECT_EQ(input.PointerPosition(), (Vec2{100, 200})) << "the tap's half is where it went down";
  EXPECT_EQ(input.PointerReleasePosition(), (Vec2{900, 200}));
  EXPECT_EQ(input.PointerAt(), (Vec2{900, 200}));

  input.QueueTapViewport({0.75f, 0.5f});
  input.BeginFrame();
  EXPECT_EQ(input.PointerPosition(), (Vec2{960, 360}));
  EXPECT_EQ(input.PointerAt(), (Vec2{900, 200})) << "a key's tap does not move the pointer";

  input.QueuePointerMove({5, 6});
  EXPECT_EQ(input.PointerAt(), (Vec2{5, 6}));
  input.QueuePointerUp({7, 8});
  input.BeginFrame();
  EXPECT_EQ(input.PointerPosition(), (Vec2{7, 8}));
  EXPECT_FALSE(input.PointerWentDown());
}

TEST(InputLatch, DroppedEventsNeverReachAFrame) {
  Input input;
  input.QueueClick({1, 1});
  input.QueueBack();
  input.DropQueued();
  input.BeginFrame();
  EXPECT_EQ(Latched(input), "");
  EXPECT_FALSE(input.BackPressed());
}

}  // namespace
}  // namespace zorvane
