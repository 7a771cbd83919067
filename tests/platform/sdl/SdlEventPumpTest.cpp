/*
 * Feeds made-up SDL events to the pump and checks what the runtime's input, UI, components and
 * adverts make of them. An event passes through Handle with the current pointer mapping, and the
 * frame run after it makes the result visible in Input. Mouse positions go in as window points and
 * come out as pixels of the play area, so with the fixture's mapping they double. Tests that
 * change the mapping also have to change the screen size held by Input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Runtime.h"
#include "platform/sdl/AdvertOverlay.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"
#include "support/RecordingComponent.h"

namespace zorvane {
namespace {

using testing::CallLog;
using testing::RecordingComponent;

// One frame at 60 frames a second, in seconds.
constexpr float kFrame = 1.0f / 60.0f;

SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  event.key.repeat = repeat;
  return event;
}

// The position is in window points, as SDL reports it, not in render pixels.
SDL_Event Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// SDL describes press and release with the same button structure, so a release is a click with
// another type.
SDL_Event Release(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event = Click(x, y, button);
  event.type = SDL_MOUSEBUTTONUP;
  return event;
}

// A finger at a fraction of the window.
SDL_Event Finger(Uint32 type, float x, float y) {
  // SDL gives touch positions from 0 to 1, so 0.25 across a play area 2560 wide is pixel 640.
  SDL_Event event{};
  event.type = type;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

class SdlEventPumpTest : public ::testing::Test {
 protected:
  // A 1280 x 720 window whose output has twice the pixels, as on a high-DPI
  // screen: the game's screen is 2560 x 1440.
  PointerMapping mapping{{1280, 720}, {2560, 1440}, {0, 0, 2560, 1440}};
  CallLog log;  // outlives the runtime, whose components write to it until they go
  Runtime rt;
  SdlEventPump pump{nullptr};

  // The size matches the play area in the mapping; a test that replaces one replaces the other.
  void SetUp() override { rt.GetInput().SetScreenSize({2560, 1440}); }

  // Feeds the event, then runs the frame that latches it.
  bool Feed(const SDL_Event& event) {
    // The answer is Handle's own: true to go on, false when the loop should end. The mapping is
    // read at each call, so a change made in a test holds from the next event.
    const bool open = pump.Handle(event, rt, mapping);
    rt.Frame(kFrame);
    return open;
  }
};

TEST_F(SdlEventPumpTest, KeysTapTheMiddleOfTheirScreenHalfOutOfTheUisReach) {
  struct Case {
    SDL_Keycode key;
    float viewportX;
  };
  // Two keys for each half: 0.25 is the middle of the left half and 0.75 that of the right.
  for (const Case& c :
       {Case{SDLK_SPACE, 0.25f}, Case{SDLK_w, 0.25f}, Case{SDLK_RIGHT, 0.75f}, Case{SDLK_LSHIFT, 0.75f}}) {
    Feed(Key(c.key));
    const Input& input = rt.GetInput();
    ASSERT_TRUE(input.PointerWentDown()) << SDL_GetKeyName(c.key);
    EXPECT_FLOAT_EQ(input.PointerViewport().x, c.viewportX) << SDL_GetKeyName(c.key);
    EXPECT_FALSE(input.UiCanTake()) << "a key means a screen half, not the control that lies there";
  }
}

TEST_F(SdlEventPumpTest, AHeldKeyTapsOnceAndEscapeIsTheBackKey) {
  Feed(Key(SDLK_SPACE));
  // A non-zero repeat marks a key that is still held. The first tap counted for its own frame, so
  // a tap seen now could come from the repeat alone.
  Feed(Key(SDLK_SPACE, KMOD_NONE, 1));
  EXPECT_FALSE(rt.GetInput().PointerWentDown()) << "key repeats are not taps";
  Feed(Key(SDLK_ESCAPE));
  EXPECT_TRUE(rt.GetInput().BackPressed());
  EXPECT_FALSE(rt.GetInput().PointerWentDown());
}

TEST_F(SdlEventPumpTest, ClicksLandOnThePlayAreaPixelUnderThePointer) {
  Feed(Click(320, 180));
  ASSERT_TRUE(rt.GetInput().PointerWentDown());
  // The output has twice the window's points each way: 320 * 2 = 640 and 180 * 2 = 360.
  EXPECT_EQ(rt.GetInput().PointerPosition(), (Vec2{640, 360})) << "points are scaled to render pixels";
  EXPECT_TRUE(rt.GetInput().UiCanTake());

  mapping = {{1280, 800}, {1280, 800}, {0, 40, 1280, 720}};  // 16:10 with bars above and below
  rt.GetInput().SetScreenSize({1280, 720});
  // The scale is 1 here and the play area starts 40 pixels down, so y = 40 becomes 0, the first
  // row below the upper bar.
  Feed(Click(100, 40));
  EXPECT_EQ(rt.GetInput().PointerPosition(), (Vec2{100, 0}));

  // The right button is the next shape wherever it clicks: a right-half tap
  // no control takes.
  Feed(Click(100, 100, SDL_BUTTON_RIGHT));
  // Point 100 of 1280 is far in the left half, yet the tap is in the right one: the position of a
  // right click does not count.
  ASSERT_TRUE(rt.GetInput().PointerWentDown());
  EXPECT_GT(rt.GetInput().PointerViewport().x, 0.5f);
  EXPECT_FALSE(rt.GetInput().UiCanTake());
  Feed(Click(100, 100, SDL_BUTTON_MIDDLE));
  EXPECT_FALSE(rt.GetInput().PointerWentDown()) << "the middle button does nothing";
}

TEST_F(SdlEventPumpTest, TheLeftButtonAndFingersAreReleasedWhereTheyAreLetGo) {
  Input& input = rt.GetInput();
  Feed(Release(320, 180));
  // No press came before, so a release is reported on its own, at its own position.
  ASSERT_TRUE(input.PointerWentUp());
  EXPECT_EQ(input.PointerReleasePosition(), (Vec2{640, 360}));
  EXPECT_FALSE(input.PointerWentDown()) << "a release is no tap";

  Feed(Release(320, 180, SDL_BUTTON_RIGHT));
  EXPECT_FALSE(input.PointerWentUp()) << "the right button's shape tap has no release";
  SDL_Event madeUp = Release(320, 180);
  // SDL sets this id on mouse events it derives from touches. Taking them as well would release
  // the pointer twice for one finger.
  madeUp.button.which = SDL_TOUCH_MOUSEID;
  Feed(madeUp);
  EXPECT_FALSE(input.PointerWentUp()) << "a touch screen's made-up mouse release: the finger's counts";

  Feed(Finger(SDL_FINGERDOWN, 0.25f, 0.5f));
  EXPECT_TRUE(input.PointerWentDown());
  // A move updates the current position without a press or release: half of 2560 x 1440 is (1280,
  // 720).
  Feed(Finger(SDL_FINGERMOTION, 0.5f, 0.5f));
  EXPECT_EQ(input.PointerAt(), (Vec2{1280, 720}));
  // The release position comes from the finger-up event itself, not from the last move: 0.75 *
  // 2560 = 1920 and 0.25 * 1440 = 360.
  Feed(Finger(SDL_FINGERUP, 0.75f, 0.25f));
  ASSERT_TRUE(input.PointerWentUp());
  EXPECT_EQ(input.PointerReleasePosition(), (Vec2{1920, 360}));
}

TEST_F(SdlEventPumpTest, AButtonClicksOnlyWhenTheMouseIsReleasedOverIt) {
  SceneObject& object = rt.CreateObject("Button", &rt.CreateObject("Canvas"));
  object.Parent()->AddComponent<Canvas>();
  object.AddComponent<RectPlacement>().size = {400, 200};  // around the centre, (1280, 720)
  Button& button = object.AddComponent<Button>();
  int clicks = 0;
  button.onClick = [&clicks] { ++clicks; };

  // Window point (640, 360) is pixel (1280, 720), the button's centre.
  Feed(Click(640, 360));
  EXPECT_TRUE(button.IsPressed());
  EXPECT_FALSE(rt.GetInput().PointerPressed()) << "the button's press is no tap";
  SDL_Event away{};
  away.type = SDL_MOUSEMOTION;
  // Point 900 is pixel 1800, which is 520 right of the centre, while the button reaches 200.
  away.motion.x = 900;
  away.motion.y = 360;
  Feed(away);
  EXPECT_FALSE(button.IsPressed()) << "slid off";
  Feed(Release(900, 360));
  EXPECT_EQ(clicks, 0);

  // The press that slid off must leave nothing behind: this one counts anew, and its release at
  // pixel (1300, 740), 20 off the centre each way, gives the single click.
  Feed(Click(640, 360));
  EXPECT_EQ(clicks, 0) << "not on the press";
  Feed(Release(650, 370));
  EXPECT_EQ(clicks, 1);
}

TEST_F(SdlEventPumpTest, WindowEventsBecomeFocusPauseAndTheEndOfTheLoop) {
  rt.CreateObject("Listener").AddComponent<RecordingComponent>(log, "c");
  // This frame gets the component's first calls out of the way, so that the cleared log holds just
  // what the window events and their frames cause.
  rt.Frame(kFrame);
  log.clear();
  // Losing the focus twice gives one blur, and the restore that follows gives nothing. Minimized
  // and hidden together give one pause, maximized and shown one resume, and the gained focus ends
  // the list.
  for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                     SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MAXIMIZED,
                     SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    EXPECT_TRUE(Feed(WindowEvent(what)));
  }
  std::vector<std::string> app;
  for (const std::string& call : log) {
    // Other calls that the component logs during the frames are dropped, as the comparison is
    // about these four and their order.
    if (call == "c.blur" || call == "c.focus" || call == "c.pause" || call == "c.resume") app.push_back(call);
  }
  EXPECT_EQ(app, (std::vector<std::string>{"c.blur", "c.pause", "c.resume", "c.focus"}))
      << "each change once: repeats, and a restore of a window never minimized, say nothing";

  // Handle is called without a frame, since its answer is all that counts here.
  EXPECT_FALSE(pump.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE), rt, mapping));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(pump.Handle(quit, rt, mapping));
}

TEST_F(SdlEventPumpTest, EnterPressesTheFocusedButtonAndTabMovesTheFocus) {
  SceneObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  int clicks[2] = {0, 0};
  Button* buttons[2];
  for (int i = 0; i < 2; ++i) {
    SceneObject& object = rt.CreateObject("Button" + std::to_string(i), &canvas);
    object.AddComponent<RectPlacement>().anchoredPosition = {i * 200.0f, 0.0f};
    object.AddComponent<Image>();
    buttons[i] = &object.AddComponent<Button>();
    // The index is captured by value because each button needs its own, and the loop variable is
    // gone by the time a click comes.
    buttons[i]->onClick = [&clicks, i] { ++clicks[i]; };
  }
  rt.Frame(kFrame);
  rt.Ui().Focus(buttons[0]);
  // Enter clicks button 0, Tab moves the focus on to button 1, and the second Enter clicks that
  // one. Each key gets a frame of its own.
  Feed(Key(SDLK_RETURN));
  Feed(Key(SDLK_TAB));
  Feed(Key(SDLK_RETURN));
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 1);
  Feed(Key(SDLK_RETURN, KMOD_LALT));
  EXPECT_EQ(clicks[1], 1) << "Alt+Enter is for the window";
}

TEST_F(SdlEventPumpTest, AltEnterAndF11AskTheWindowForFullscreen) {
  int toggles = 0;
  pump.SetFullscreenToggle([&toggles] { ++toggles; });
  // The right Alt key here and the left one in the test before: either makes Enter a window
  // command.
  Feed(Key(SDLK_RETURN, KMOD_RALT));
  Feed(Key(SDLK_F11));
  EXPECT_EQ(toggles, 2);
}

TEST_F(SdlEventPumpTest, WhileTheStandInAdvertShowsOnlyItsCloseButtonAndEscapeReachIt) {
  // The folder is declared before the service that is given its path, so it is destroyed after it.
  testing::TempFolder folder;
  LocalAdService ads(folder.Path(), 60.0f);
  ads.Initialize();
  int closed = 0;
  // It starts with a value that the test does not expect, so kSkipped can come from the callback
  // alone.
  AdResult result = AdResult::kFailed;
  ads.ShowRewarded([&](AdResult r, std::string_view) { ++closed, result = r; });
  pump.SetAdverts(&ads);

  Feed(Click(100, 600));
  Feed(Key(SDLK_SPACE));
  EXPECT_FALSE(rt.GetInput().PointerWentDown()) << "the game gets nothing while the advert covers it";
  Feed(Release(100, 600));
  EXPECT_FALSE(rt.GetInput().PointerWentUp());
  EXPECT_TRUE(ads.IsShowing());

  // Escape closes the advert and is used up by that, so the game sees no back press.
  Feed(Key(SDLK_ESCAPE));
  EXPECT_FALSE(rt.GetInput().BackPressed());
  EXPECT_FALSE(ads.IsShowing());
  // The advert is off the screen at once, but its callback is looked at after a tick of the
  // service.
  ads.Tick(kFrame);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(result, AdResult::kSkipped);

  ads.ShowRewarded([&](AdResult r, std::string_view) { ++closed, result = r; });
  // The overlay's rectangle is in output pixels and a click is in window points, so the centre is
  // halved: a centre at x = 2400 would be clicked at 1200.
  const Vec2 close = AdvertOverlay::CloseButton({2560, 1440}).Center();
  Feed(Click(static_cast<int>(close.x / 2), static_cast<int>(close.y / 2)));
  EXPECT_FALSE(ads.IsShowing()) << "a click on its close button ends it";
  EXPECT_FALSE(rt.GetInput().PointerWentDown());
}

}  // namespace
}  // namespace zorvane
