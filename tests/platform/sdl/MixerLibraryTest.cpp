#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/MixerLibrary.h"

namespace zorvane {
namespace {

// Every function the audio output calls is found, or Load fails.
TEST(MixerLibrary, TheInstalledLibraryLoads) {
  std::string error;
  EXPECT_TRUE(MixerLibrary::Load(error)) << error;
}

TEST(MixerLibrary, AMissingLibraryIsNullWithTheReason) {
  std::string error;
  EXPECT_FALSE(MixerLibrary::Load(error, "libzorvane-no-such-mixer.so.0"));
  EXPECT_NE(error.find("SDL_mixer cannot be loaded"), std::string::npos) << error;
}

}  // namespace
}  // namespace zorvane
