#include "platform/sdl/X11ShmPresenter.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace zorvane {
namespace {

// Xlib sends every error to one handler for the whole process; while an
// image is being shared, errors are counted here instead.
int shareErrors = 0;

int CountError(Display*, XErrorEvent*) {
  ++shareErrors;
  return 0;
}

bool OurPixels(const XImage& image) {
  return image.bits_per_pixel == 32 && image.red_mask == 0xFF0000 && image.green_mask == 0x00FF00 &&
         image.blue_mask == 0x0000FF && image.byte_order == LSBFirst;
}

}  // namespace

// A connection of our own, so that the server's word that it has read an
// image comes to us and not into SDL's event queue.
struct X11ShmPresenter::Connection {
  Display* display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  int completion = 0;  // the event type of "read"
  ~Connection() {
    if (gc != nullptr) XFreeGC(display, gc);
    if (display != nullptr) XCloseDisplay(display);
  }
};

struct X11ShmPresenter::Image {
  Display* display = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  SDL_Surface* surface = nullptr;
  bool attached = false;
  bool busy = false;  // sent, and not yet read by the server

  ~Image() {
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (attached) XShmDetach(display, &segment);
    if (segment.shmaddr != nullptr) shmdt(segment.shmaddr);
    if (image != nullptr) {
      image->data = nullptr;  // the shared memory, not Xlib's to free
      XDestroyImage(image);
    }
  }

  bool Make(const Connection& x, int width, int height) {
    display = x.display;
    segment.shmid = -1;
    image = XShmCreateImage(display, x.visual, static_cast<unsigned>(x.depth), ZPixmap, nullptr, &segment,
                            static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr || !OurPixels(*image)) return false;
    const auto bytes = static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height);
    segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment.shmid < 0) return false;
    void* memory = shmat(segment.shmid, nullptr, 0);
    // Marked for removal at once: it goes when both sides let go, even
    // if the game is killed.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void*>(-1)) return false;
    segment.shmaddr = image->data = static_cast<char*>(memory);
    segment.readOnly = False;
    shareErrors = 0;
    XErrorHandler before = XSetErrorHandler(CountError);
    attached = XShmAttach(display, &segment) != 0;
    XSync(display, False);
    XSetErrorHandler(before);
    if (shareErrors != 0) attached = false;
    if (!attached) return false;
    surface = SDL_CreateRGBSurfaceWithFormatFrom(image->data, width, height, 32, image->bytes_per_line,
                                                 SDL_PIXELFORMAT_RGB888);
    return surface != nullptr;
  }
};

X11ShmPresenter::X11ShmPresenter() : x_(std::make_unique<Connection>()) {}

X11ShmPresenter::~X11ShmPresenter() {
  // The server must be done with the images before their memory goes.
  if (x_->display != nullptr) XSync(x_->display, False);
  for (auto& image : images_) image.reset();
}

std::unique_ptr<X11ShmPresenter> X11ShmPresenter::Attach(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  std::unique_ptr<X11ShmPresenter> self(new X11ShmPresenter());
  Connection& x = *self->x_;
  x.display = XOpenDisplay(DisplayString(info.info.x11.display));
  if (x.display == nullptr || XShmQueryExtension(x.display) == False) return nullptr;
  self->window_ = window;
  x.window = info.info.x11.window;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x.display, x.window, &attributes) == 0) return nullptr;
  x.visual = attributes.visual;
  x.depth = attributes.depth;
  x.gc = XCreateGC(x.display, x.window, 0, nullptr);
  x.completion = XShmGetEventBase(x.display) + ShmCompletion;
  if (x.gc == nullptr || self->Target() == nullptr) return nullptr;
  return self;
}

bool X11ShmPresenter::Resize(int width, int height) {
  XSync(x_->display, False);
  for (auto& image : images_) {
    image = std::make_unique<Image>();
    if (!image->Make(*x_, width, height)) {
      images_ = {};
      return false;
    }
  }
  return true;
}

void X11ShmPresenter::TakeCompletions(bool wait) {
  // Once the server has answered a round trip it has read every image
  // sent before it, whether or not its word of each has come.
  if (wait) {
    XSync(x_->display, False);
    for (auto& image : images_) {
      if (image) image->busy = false;
    }
  }
  while (XPending(x_->display) > 0) {
    XEvent event;
    XNextEvent(x_->display, &event);
    if (event.type != x_->completion) continue;
    const auto& done = reinterpret_cast<const XShmCompletionEvent&>(event);
    for (auto& image : images_) {
      if (image && image->segment.shmseg == done.shmseg) image->busy = false;
    }
  }
}

SDL_Surface* X11ShmPresenter::Target() {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  if (width <= 0 || height <= 0) return nullptr;
  const SDL_Surface* now = images_[0] ? images_[0]->surface : nullptr;
  if (now == nullptr || now->w != width || now->h != height) {
    hasTarget_ = false;
    if (!Resize(width, height)) return nullptr;
  }
  // Asked again before the picture is sent, the same image.
  if (!hasTarget_) {
    drawn_ = 1 - drawn_;
    TakeCompletions(false);
    if (images_[drawn_]->busy) TakeCompletions(true);
    hasTarget_ = true;
  }
  return images_[drawn_]->surface;
}

bool X11ShmPresenter::Present() {
  if (!hasTarget_ || !images_[drawn_]) return false;
  Image& image = *images_[drawn_];
  const int width = image.surface->w, height = image.surface->h;
  XShmPutImage(x_->display, x_->window, x_->gc, image.image, 0, 0, 0, 0, static_cast<unsigned>(width),
               static_cast<unsigned>(height), True);
  XFlush(x_->display);
  image.busy = true;
  hasTarget_ = false;
  return true;
}

}  // namespace zorvane
