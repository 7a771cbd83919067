/*
 * Puts one picture on screen as the background of a plain X window, over a display connection of
 * its own. Connect opens that connection, rejects displays whose pixel format differs from the
 * picture's, and gathers the atoms and the monitor rectangle that the later steps use. Show then
 * builds the picture in a server-side pixmap, creates the window from it, has SetLook describe the
 * window to the window manager, and maps it. Errors are counted from the first of Show's requests
 * until the server has answered them all, and the count decides whether the window stays. After
 * that CloseAsked only drains events and remembers a request to close.
 */
#include "platform/sdl/X11PictureWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zorvane {

namespace {

constexpr int kDepth = 24;
constexpr int kBitsPerPixel = 32;
constexpr std::uint32_t kColour = 0xFFFFFF;  // of a pixel; the server has no alpha

// Indexes into Connection's atoms. The order must match the list of names in Connect, since the
// two are paired by position alone; kAtomCount stays last because it sizes both arrays.
enum AtomName : std::size_t {
  kWmProtocols,
  kWmDeleteWindow,
  kNetWmName,
  kUtf8String,
  kNetWmIcon,
  kNetWmPid,
  kNetWmWindowType,
  kNetWmWindowTypeNormal,
  kAtomCount
};

// Xlib sends every error to one handler for the whole process (its
// default one ends the process); while a picture is being shown, errors
// are counted here instead.
int shownErrors = 0;

// Returning lets Xlib carry on with the next request. Show zeroes the count before its own
// requests, so earlier errors do not count against it.
int CountError(Display*, XErrorEvent*) {
  ++shownErrors;
  return 0;
}

// The name SDL gives its windows' class: what the desktop matches the
// window to the game's launcher by.
std::string ClassName() {
  // An empty variable counts as unset. Next comes the file name behind /proc/self/exe, so
  // /opt/game/bin/play gives "play"; the error_code overload makes an unreadable link fall through
  // to the last name instead of throwing.
  if (const char* name = std::getenv("SDL_VIDEO_X11_WMCLASS"); name != nullptr && *name != '\0') return name;
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && !exe.filename().empty()) return exe.filename().string();
  return "SDL_App";
}

// The primary monitor's rectangle, where SDL centres a window (its
// display 0); the whole screen when the server cannot tell.
XRectangle PrimaryMonitor(Display* display, Window root) {
  const int screen = DefaultScreen(display);
  XRectangle area{0, 0, static_cast<unsigned short>(DisplayWidth(display, screen)),
                  static_cast<unsigned short>(DisplayHeight(display, screen))};
  int event = 0, error = 0, major = 0, minor = 0;
  // XRRGetMonitors needs RandR 1.5, so an older server, or one without the extension, gets the
  // whole screen.
  if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor) ||
      (major == 1 && minor < 5))
    return area;
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
  if (monitors == nullptr) return area;
  // With no monitor marked primary the first one stands in; an empty list leaves the whole screen.
  const XRRMonitorInfo* chosen = count > 0 ? &monitors[0] : nullptr;
  for (int i = 0; i < count; ++i) {
    if (monitors[i].primary) chosen = &monitors[i];
  }
  if (chosen != nullptr) {
    area = {static_cast<short>(chosen->x), static_cast<short>(chosen->y),
            static_cast<unsigned short>(chosen->width), static_cast<unsigned short>(chosen->height)};
  }
  XRRFreeMonitors(monitors);
  return area;
}

struct Region {
  int x = 0, y = 0, width = 0, height = 0;
};

// The part of the picture that differs from flat, the colour around it;
// empty when none does.
Region Detail(const X11PictureWindow::Picture& picture, std::uint32_t flat) {
  // The bounds start inside out, so the first differing row sets them all. For art in columns 30
  // to 69 of rows 10 to 19 they end as left 30, right 69, top 10, bottom 19, which gives {30, 10,
  // 40, 10}.
  int top = -1, bottom = -1, left = picture.width, right = -1;
  const auto* bytes = reinterpret_cast<const unsigned char*>(picture.pixels);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * picture.pitch);
    int first = 0;
    while (first < picture.width && (row[first] & kColour) == flat) ++first;
    if (first == picture.width) continue;
    // This scan from the right needs no bound: the row is known to hold a differing pixel at
    // first, so it stops there at the latest.
    int last = picture.width - 1;
    while ((row[last] & kColour) == flat) --last;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The picture's pixels go to the server unconverted, so the default visual must keep red, green
// and blue in the same bits as ARGB8888. Depth alone does not settle it: a server may pack 24-bit
// pixels into three bytes, hence the look at the pixmap formats for 32 bits per pixel.
bool TakesOurPictures(Display* display) {
  const int screen = DefaultScreen(display);
  const Visual* visual = DefaultVisual(display, screen);
  if (DefaultDepth(display, screen) != kDepth || visual->c_class != TrueColor ||
      visual->red_mask != 0xFF0000 || visual->green_mask != 0x00FF00 || visual->blue_mask != 0x0000FF)
    return false;
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool packed = false;
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == kDepth && formats[i].bits_per_pixel == kBitsPerPixel) packed = true;
  }
  if (formats != nullptr) XFree(formats);
  return packed;
}

}  // namespace

// Asked for while connecting, as the fonts still open, so that showing
// the picture waits on the server once.
struct X11PictureWindow::Connection {
  Display* display = nullptr;
  std::array<Atom, kAtomCount> atoms{};
  XRectangle monitor{};
  // Runs after the body of ~X11PictureWindow, because x_ is a member, so the window is destroyed
  // while the connection is still open.
  ~Connection() {
    if (display != nullptr) XCloseDisplay(display);
  }
};

bool X11PictureWindow::SdlWouldUseX11(const char* display, const char* videoDriver) {
  if (display == nullptr || *display == '\0') return false;
  if (videoDriver == nullptr || *videoDriver == '\0') return true;
  // A list is tried in order: only one led by X11 comes to it first.
  std::string_view first(videoDriver);
  // Without a comma find gives npos and the whole value is kept. "x11,wayland" gives "x11" and
  // passes; "wayland,x11" gives "wayland" and does not.
  first = first.substr(0, first.find(','));
  return first.size() == 3 && (first[0] == 'x' || first[0] == 'X') && first[1] == '1' && first[2] == '1';
}

std::unique_ptr<X11PictureWindow> X11PictureWindow::Connect() {
  std::unique_ptr<X11PictureWindow> self(new X11PictureWindow());
  self->x_ = std::make_unique<Connection>();
  self->x_->display = XOpenDisplay(nullptr);
  Display* display = self->x_->display;
  if (display == nullptr || !TakesOurPictures(display)) return nullptr;
  std::array<const char*, kAtomCount> names{
      "WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_NAME",        "UTF8_STRING",
      "_NET_WM_ICON", "_NET_WM_PID",      "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"};
  // One call fetches all the atoms in a single exchange with the server; False has it create those
  // that do not exist yet.
  XInternAtoms(display, const_cast<char**>(names.data()), kAtomCount, False, self->x_->atoms.data());
  self->x_->monitor = PrimaryMonitor(display, DefaultRootWindow(display));
  return self;
}

X11PictureWindow::~X11PictureWindow() {
  if (x_ && x_->display != nullptr && window_ != 0) XDestroyWindow(x_->display, window_);
}

bool X11PictureWindow::Show(const Picture& picture, const Look& look) {
  // One window per object: a second call while one is shown is turned down before anything is
  // sent.
  if (window_ != 0 || picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0) return false;
  Display* display = x_->display;
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  Visual* visual = DefaultVisual(display, screen);
  shownErrors = 0;
  const auto previous = XSetErrorHandler(CountError);

  // The picture becomes the window's background: the server repaints it.
  const Pixmap pixmap = XCreatePixmap(display, root, static_cast<unsigned>(picture.width),
                                      static_cast<unsigned>(picture.height), kDepth);
  const GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XImage* image = XCreateImage(display, visual, kDepth, ZPixmap, 0,
                               const_cast<char*>(reinterpret_cast<const char*>(picture.pixels)),
                               static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height),
                               kBitsPerPixel, picture.pitch);
  if (image != nullptr) {
    // Pixels are words in the machine's own byte order; stating it lets Xlib swap them if the
    // server's order differs.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    // Only what is not the colour around it travels: a splash is mostly
    // its backdrop, which the server fills.
    const std::uint32_t flat = picture.pixels[0] & kColour;
    const Region detail = Detail(picture, flat);
    XSetForeground(display, gc, flat);
    XFillRectangle(display, pixmap, gc, 0, 0, static_cast<unsigned>(picture.width),
                   static_cast<unsigned>(picture.height));
    // A picture of a single colour has an empty region, and the fill has already drawn it.
    if (detail.width > 0)
      XPutImage(display, pixmap, gc, image, detail.x, detail.y, detail.x, detail.y,
                static_cast<unsigned>(detail.width), static_cast<unsigned>(detail.height));
    // XDestroyImage frees the data it points to, so the pointer is cleared first.
    image->data = nullptr;  // the caller's
    XDestroyImage(image);
  }
  XFreeGC(display, gc);

  const XRectangle& monitor = x_->monitor;
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = pixmap;
  attributes.border_pixel = 0;
  attributes.colormap = DefaultColormap(display, screen);
  // Centred by signed arithmetic: on a monitor at x 1920, 1920 wide, a picture 800 wide starts at
  // 1920 + 560 = 2480. One wider than the monitor hangs over both sides equally.
  window_ =
      XCreateWindow(display, root, monitor.x + (monitor.width - picture.width) / 2,
                    monitor.y + (monitor.height - picture.height) / 2, static_cast<unsigned>(picture.width),
                    static_cast<unsigned>(picture.height), 0, kDepth, InputOutput, visual,
                    CWBackPixmap | CWBorderPixel | CWColormap, &attributes);
  XFreePixmap(display, pixmap);  // the window holds it
  // Set before mapping, because the window manager reads these properties when the window asks to
  // be mapped.
  SetLook(look, monitor.x + (monitor.width - picture.width) / 2,
          monitor.y + (monitor.height - picture.height) / 2, picture.width, picture.height);
  XMapRaised(display, window_);
  // Requests are only queued and their errors arrive later. The round trip brings in every error
  // while CountError is still installed; without it shownErrors could be read too early.
  XSync(display, False);
  XSetErrorHandler(previous);
  if (image == nullptr || shownErrors != 0) {
    XDestroyWindow(display, window_);
    XSync(display, False);
    // Back at 0, the destructor has no window to destroy and Show may be called again.
    window_ = 0;
    return false;
  }
  return true;
}

void X11PictureWindow::SetLook(const Look& look, int x, int y, int width, int height) {
  Display* display = x_->display;
  const std::array<Atom, kAtomCount>& atoms = x_->atoms;
  std::string title = look.title;
  char* titles[] = {title.data()};
  XTextProperty name{};
  const bool named = XStringListToTextProperty(titles, 1, &name) != 0;
  XSizeHints* size = XAllocSizeHints();
  XWMHints* hints = XAllocWMHints();
  XClassHint* kind = XAllocClassHint();
  std::string className = ClassName();
  if (size != nullptr) {
    // USPosition marks the place as the user's choice, which window managers tend to respect where
    // they might override a program's own.
    size->flags = USPosition | USSize | PMinSize;
    size->x = x, size->y = y, size->width = width, size->height = height;
    size->min_width = look.minWidth, size->min_height = look.minHeight;
  }
  if (hints != nullptr) {
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = NormalState;
  }
  if (kind != nullptr) kind->res_name = kind->res_class = className.data();
  XSetWMProperties(display, window_, named ? &name : nullptr, named ? &name : nullptr, nullptr, 0, size,
                   hints, kind);
  if (named) XFree(name.value);
  if (size != nullptr) XFree(size);
  if (hints != nullptr) XFree(hints);
  if (kind != nullptr) XFree(kind);

  XChangeProperty(display, window_, atoms[kNetWmName], atoms[kUtf8String], 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(look.title.data()),
                  static_cast<int>(look.title.size()));
  const long pid = getpid();
  XChangeProperty(display, window_, atoms[kNetWmPid], XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  const long normal = static_cast<long>(atoms[kNetWmWindowTypeNormal]);
  XChangeProperty(display, window_, atoms[kNetWmWindowType], XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&normal), 1);
  // Announcing WM_DELETE_WINDOW makes the close button send a message, which CloseAsked looks for;
  // otherwise the window manager would cut the connection.
  Atom protocols[] = {atoms[kWmDeleteWindow]};
  XSetWMProtocols(display, window_, protocols, 1);

  const std::size_t iconPixels =
      static_cast<std::size_t>(look.iconSize) * static_cast<std::size_t>(look.iconSize);
  // The size is tested as well as the count, since an empty icon of size 0 would match 0 pixels.
  if (look.iconSize > 0 && look.icon.size() == iconPixels) {
    // Thirty-two-bit properties travel as longs.
    std::vector<long> icon{look.iconSize, look.iconSize};
    icon.insert(icon.end(), look.icon.begin(), look.icon.end());
    XChangeProperty(display, window_, atoms[kNetWmIcon], XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
  }
}

bool X11PictureWindow::CloseAsked() {
  Display* display = x_->display;
  // Takes every waiting event off the queue and drops those that are not a close request. The
  // answer is kept in closeAsked_, so it stays true on later calls.
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    // WM_PROTOCOLS messages can carry other protocols too, so the first data item must also name
    // WM_DELETE_WINDOW.
    if (event.type == ClientMessage && event.xclient.message_type == x_->atoms[kWmProtocols] &&
        static_cast<Atom>(event.xclient.data.l[0]) == x_->atoms[kWmDeleteWindow])
      closeAsked_ = true;
  }
  return closeAsked_;
}

}  // namespace zorvane
