#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// After gtest: Xlib's macros (None, Bool) would break its templates.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/X11ShmPresenter.h"
#include "support/DisplayLock.h"

namespace zorvane {
namespace {

// Needs a display (the tests run under Xvfb when there is none) and SDL's
// X11 driver, asked for over the tests' dummy one, as the picture window's
// tests show a small window briefly.
class X11ShmPresenterTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 48;

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    std::string error;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    library = SdlLibrary::Open(SdlLibrary::Use::kWindow, error);
    if (!library) GTEST_SKIP() << error;
    window = SDL_CreateWindow("presenter", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
      GTEST_SKIP() << "SDL does not show its windows through X11 here";
    id = info.info.x11.window;
    viewer = XOpenDisplay(nullptr);
    ASSERT_NE(viewer, nullptr);
    // Mapped, and its first exposure painted, before any picture is sent:
    // else the server may clear the window after a picture went out (SDL
    // maps it on a connection of its own).
    XWindowAttributes shown{};
    for (int i = 0; i < 400 && shown.map_state != IsViewable; ++i) {
      SDL_PumpEvents();
      XGetWindowAttributes(viewer, id, &shown);
      if (shown.map_state != IsViewable) SDL_Delay(5);
    }
    ASSERT_EQ(shown.map_state, IsViewable);
    SDL_PumpEvents();
    presenter = X11ShmPresenter::Attach(window);
    if (!presenter) GTEST_SKIP() << "the display shares no memory with this process";
  }

  void TearDown() override {
    presenter.reset();
    if (viewer != nullptr) XCloseDisplay(viewer);
    if (window != nullptr) SDL_DestroyWindow(window);
    library.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

  // Four quarters of four colours that differ by frame, so a picture
  // upside down, mirrored, with its channels swapped or from another
  // frame shows.
  static std::uint32_t Colour(int frame, int x, int y, int width, int height) {
    const std::uint32_t quarter = (y < height / 2 ? 0u : 2u) + (x < width / 2 ? 0u : 1u);
    static constexpr std::uint32_t kQuarters[] = {0xFF0000u, 0x00FF00u, 0x0000FFu, 0x123456u};
    return kQuarters[quarter] ^ static_cast<std::uint32_t>(frame * 0x010101);
  }

  static void Paint(SDL_Surface& surface, int frame) {
    for (int y = 0; y < surface.h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface.pitch);
      for (int x = 0; x < surface.w; ++x) row[x] = Colour(frame, x, y, surface.w, surface.h);
    }
  }

  void ExpectShows(int frame, int width, int height) {
    const int xs[] = {1, width - 2}, ys[] = {1, height - 2};
    for (int y : ys) {
      for (int x : xs) {
        XImage* image = XGetImage(viewer, id, x, y, 1, 1, AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu,
                  Colour(frame, x, y, width, height))
            << "frame " << frame << " at " << x << "," << y;
        XDestroyImage(image);
      }
    }
  }

  // First, so that it is held from before SetUp to after TearDown.
  zorvane::testing::DisplayLock display;
  std::unique_ptr<SdlLibrary> library;
  SDL_Window* window = nullptr;
  unsigned long id = 0;
  Display* viewer = nullptr;
  std::unique_ptr<X11ShmPresenter> presenter;
};

// The two images take turns; whichever the last picture was drawn into,
// the window shows it.
TEST_F(X11ShmPresenterTest, TheWindowShowsTheLastPictureSent) {
  for (int frames : {1, 2, 3, 6}) {
    if (!presenter) presenter = X11ShmPresenter::Attach(window);
    ASSERT_NE(presenter, nullptr);
    for (int frame = 1; frame <= frames; ++frame) {
      SDL_Surface* surface = presenter->Target();
      ASSERT_NE(surface, nullptr);
      ASSERT_EQ(surface->w, kWidth);
      ASSERT_EQ(surface->h, kHeight);
      Paint(*surface, frame);
      ASSERT_TRUE(presenter->Present());
    }
    presenter.reset();  // waits for the server to have read it all
    ExpectShows(frames, kWidth, kHeight);
  }
}

// The canvas asks for its target more than once a frame; a second ask
// must not hand out the other image and lose what was drawn.
TEST_F(X11ShmPresenterTest, AskedAgainBeforeSendingGivesTheSameImage) {
  SDL_Surface* first = presenter->Target();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(presenter->Present());
  SDL_Surface* drawn = presenter->Target();
  Paint(*drawn, 7);
  EXPECT_EQ(presenter->Target(), drawn);
  ASSERT_TRUE(presenter->Present());
  presenter.reset();
  ExpectShows(7, kWidth, kHeight);
}

TEST_F(X11ShmPresenterTest, AResizedWindowGetsImagesOfItsNewSize) {
  Paint(*presenter->Target(), 1);
  ASSERT_TRUE(presenter->Present());
  SDL_SetWindowSize(window, 64, 40);
  int width = 0, height = 0;
  for (int i = 0; i < 200 && (width != 64 || height != 40); ++i) {
    SDL_PumpEvents();
    SDL_GetWindowSizeInPixels(window, &width, &height);
    if (width != 64 || height != 40) SDL_Delay(5);
  }
  ASSERT_EQ(width, 64);
  ASSERT_EQ(height, 40);
  SDL_Surface* surface = presenter->Target();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->w, 64);
  EXPECT_EQ(surface->h, 40);
  Paint(*surface, 2);
  ASSERT_TRUE(presenter->Present());
  presenter.reset();
  ExpectShows(2, 64, 40);
}

}  // namespace
}  // namespace zorvane
