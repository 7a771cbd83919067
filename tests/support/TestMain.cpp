// The main of the game's tests. Around every test the event hub and the
// game's shared flags are put back to how the program starts, so no test
// sees what the one before left behind and no fixture resets them itself.
// A fixture that wants another opening state (a track's shapeCount of 1)
// sets it in its constructor or SetUp: they run after OnTestStart.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/GameGlobals.h"

namespace {

class FreshGameGlobals final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { zorvane::testing::ResetGameGlobals(); }
  // After the fixture is gone: what its destructor raised is cleared too.
  void OnTestEnd(const ::testing::TestInfo&) override { zorvane::testing::ResetGameGlobals(); }
};

}  // namespace

int main(int argc, char** argv) {
  // Where no session bus is known, SDL's D-Bus would start one: libdbus
  // forks a launcher from a process whose other threads (the fonts', the
  // store's) may hold the sanitizer's allocator lock at that moment, and
  // the child then hangs for ever on it. An address that cannot be reached
  // fails at once instead; a bus already given is kept.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zorvane-tests-bus", 0);
  ::testing::InitGoogleTest(&argc, argv);
  // The listener list owns what is appended.
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameGlobals);
  return RUN_ALL_TESTS();
}
