#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// After gtest: Xlib's macros (None, Bool) would break its templates.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/sdl/X11PictureWindow.h"
#include "support/DisplayLock.h"

namespace zorvane {
namespace {

struct DriverCase {
  const char* display;
  const char* driver;
  bool x11;
};

TEST(X11PictureWindowChoice, OnlyWhereSdlWouldShowItsWindowsThroughX11) {
  const DriverCase cases[] = {
      {":0", nullptr, true},        {":0", "", true},
      {":0", "x11", true},          {":0", "X11", true},
      {":0", "x11,wayland", true},  {":0", "wayland", false},
      {":0", "wayland,x11", false}, {":0", "dummy", false},
      {":0", "x11x", false},        {nullptr, nullptr, false},
      {"", nullptr, false},         {nullptr, "x11", false},
  };
  for (const DriverCase& c : cases) {
    EXPECT_EQ(X11PictureWindow::SdlWouldUseX11(c.display, c.driver), c.x11)
        << "DISPLAY=" << (c.display ? c.display : "(unset)")
        << " SDL_VIDEODRIVER=" << (c.driver ? c.driver : "(unset)");
  }
}

// Needs a display (the tests run under Xvfb when there is none).
class X11PictureWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 48;

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    window = X11PictureWindow::Connect();
    // The game then shows its first picture through SDL.
    if (!window) GTEST_SKIP() << "the display takes no 24-bit true-colour pictures";
    viewer = XOpenDisplay(nullptr);
    ASSERT_NE(viewer, nullptr);
    // Four quarters of four colours, so a picture upside down, mirrored or
    // with its channels swapped shows.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        pixels.push_back(y < kHeight / 2 ? (x < kWidth / 2 ? 0xFFFF0000u : 0xFF00FF00u)
                                         : (x < kWidth / 2 ? 0xFF0000FFu : 0xFF123456u));
  }

  void TearDown() override {
    window.reset();
    if (viewer != nullptr) XCloseDisplay(viewer);
  }

  X11PictureWindow::Look Look() const {
    return {"Zorvane", std::vector<std::uint32_t>(4, 0xFF336699u), 2, 80, 40};
  }

  bool Show() { return window->Show({pixels.data(), kWidth, kHeight, kWidth * 4}, Look()); }

  std::uint32_t Shown(int x, int y) {
    XImage* image = XGetImage(viewer, window->Id(), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    return pixel & 0xFFFFFFu;
  }

  // First, so that it is held from before SetUp to after TearDown.
  zorvane::testing::DisplayLock display;
  std::unique_ptr<X11PictureWindow> window;
  Display* viewer = nullptr;
  std::vector<std::uint32_t> pixels;
};

TEST_F(X11PictureWindowTest, ShowsThePictureAsDrawn) {
  ASSERT_TRUE(Show());
  ASSERT_NE(window->Id(), 0u);
  EXPECT_EQ(Shown(2, 2), 0xFF0000u);
  EXPECT_EQ(Shown(kWidth - 3, 2), 0x00FF00u);
  EXPECT_EQ(Shown(2, kHeight - 3), 0x0000FFu);
  EXPECT_EQ(Shown(kWidth - 3, kHeight - 3), 0x123456u);
  EXPECT_FALSE(Show()) << "one picture per window";
}

TEST_F(X11PictureWindowTest, APictureMostlyOfOneColourShowsWhole) {
  // A backdrop with two small details far apart, one at an edge.
  std::fill(pixels.begin(), pixels.end(), 0xFF112233u);
  for (int y = 20; y < 24; ++y)
    for (int x = 40; x < 44; ++x) pixels[static_cast<std::size_t>(y * kWidth + x)] = 0xFFABCDEFu;
  pixels[static_cast<std::size_t>((kHeight - 1) * kWidth + kWidth - 1)] = 0x00FEDCBAu;  // alpha plays no part
  ASSERT_TRUE(Show());
  EXPECT_EQ(Shown(0, 0), 0x112233u);
  EXPECT_EQ(Shown(39, 21), 0x112233u);
  EXPECT_EQ(Shown(40, 20), 0xABCDEFu);
  EXPECT_EQ(Shown(43, 23), 0xABCDEFu);
  EXPECT_EQ(Shown(44, 23), 0x112233u);
  EXPECT_EQ(Shown(kWidth - 1, kHeight - 2), 0x112233u);
  EXPECT_EQ(Shown(kWidth - 1, kHeight - 1), 0xFEDCBAu);
}

TEST_F(X11PictureWindowTest, LooksAsTheGamesWindowDoes) {
  ASSERT_TRUE(Show());
  const Window id = window->Id();
  char* name = nullptr;
  ASSERT_NE(XFetchName(viewer, id, &name), 0);
  EXPECT_STREQ(name, "Zorvane");
  XFree(name);
  XClassHint kind{};
  ASSERT_NE(XGetClassHint(viewer, id, &kind), 0);
  EXPECT_STRNE(kind.res_class, "");
  XFree(kind.res_name);
  XFree(kind.res_class);
  XSizeHints size{};
  long supplied = 0;
  ASSERT_NE(XGetWMNormalHints(viewer, id, &size, &supplied), 0);
  EXPECT_TRUE(size.flags & PMinSize);
  EXPECT_EQ(size.min_width, 80);
  EXPECT_EQ(size.min_height, 40);

  const Atom iconAtom = XInternAtom(viewer, "_NET_WM_ICON", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(viewer, id, iconAtom, 0, 64, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data),
            Success);
  ASSERT_EQ(count, 2u + 4u) << "width, height and the pixels";
  const auto* icon = reinterpret_cast<const long*>(data);
  EXPECT_EQ(icon[0], 2);
  EXPECT_EQ(icon[1], 2);
  EXPECT_EQ(static_cast<std::uint32_t>(icon[2]), 0xFF336699u);
  XFree(data);

  // Centred on the screen's only monitor, as SDL places the game's window.
  XWindowAttributes where{};
  ASSERT_NE(XGetWindowAttributes(viewer, id, &where), 0);
  Window child = 0;
  int x = 0, y = 0;
  XTranslateCoordinates(viewer, id, DefaultRootWindow(viewer), 0, 0, &x, &y, &child);
  EXPECT_EQ(x, (DisplayWidth(viewer, DefaultScreen(viewer)) - kWidth) / 2);
  EXPECT_EQ(y, (DisplayHeight(viewer, DefaultScreen(viewer)) - kHeight) / 2);
}

TEST_F(X11PictureWindowTest, ItsCloseButtonIsHeard) {
  ASSERT_TRUE(Show());
  EXPECT_FALSE(window->CloseAsked());
  // What a window manager sends when the close button is pressed.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window->Id();
  close.xclient.message_type = XInternAtom(viewer, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(viewer, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(viewer, window->Id(), False, NoEventMask, &close);
  XSync(viewer, False);
  bool heard = false;
  // The event reaches the window's own connection once the server has
  // passed it on; a round trip of the sender's is enough on a local server,
  // a few more cost nothing.
  for (int tries = 0; tries < 100 && !heard; ++tries) {
    heard = window->CloseAsked();
    if (!heard) XSync(viewer, False);
  }
  EXPECT_TRUE(heard);
  EXPECT_TRUE(window->CloseAsked()) << "it stays asked";
}

}  // namespace
}  // namespace zorvane
