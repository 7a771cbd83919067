/*
 * These tests switch music, sound and vibration through the settings controller and check that
 * each switch agrees in all the places it shows: the stored flag, the controller's state, the
 * button's colour and text, and the mixer. The stored flags are inverted, so 1 means off, and a
 * missing key means on. Most tests go through Launch, which builds the panel on a given store and
 * runs one frame before anything is checked. One test instead loads the whole menu scene and works
 * the switches by taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/AudioController.h"
#include "menu/SettingsBtn.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/MenuScene.h"
#include "scenes/menu/SettingsPanel.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr Color kWhite = AudioController::kOnColor;
constexpr Color kRed = AudioController::kOffColor;

// Compares the floats exactly, alpha included, so a colour caught partway through a blend matches
// neither constant.
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A settings panel in a runtime of its own, on a store that outlives it,
// as the store outlives a launch of the game.
class Launch {
 public:
  // Only the store's address is taken, so the store must be declared before the Launch and outlive
  // it.
  explicit Launch(PreferenceStore& store) : services(&store) {
    SceneObject& panel = rt.CreateObject("SettingsPanel");
    controller = &BuildSettingsToggles(rt, panel, {0.0f, 0.0f}, {640.0f, 200.0f});
    // The tests read the panel as it stands after its first frame; without this call they would
    // see it before the runtime had run at all.
    rt.Frame(kFrame);
  }

  // The lookup result is dereferenced without a check, so the parameter must be one the mixer has,
  // here "Music" or "Sound".
  float Decibels(std::string_view parameter) const { return *services.audio.Mixer().GetFloat(parameter); }
  Color Look(int button) const { return controller->btns[static_cast<std::size_t>(button)]->color; }

  // Must stay declared before rt, whose initialiser calls services.Services(). Members are
  // destroyed in reverse order, so the runtime also goes first, while its services still exist.
  HeadlessServices services;
  Runtime rt{services.Services()};
  // Points at a component inside rt and is not owned here; it is valid only while this Launch
  // lives.
  AudioController* controller = nullptr;
};

class AudioControllerTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so every test starts with an empty store.
  MemoryStore store;
};

TEST_F(AudioControllerTest, AFreshInstallHasEverythingOnAndWhite) {
  Launch game(store);
  EXPECT_TRUE(game.controller->musicOn);
  EXPECT_TRUE(game.controller->soundOn);
  EXPECT_TRUE(game.controller->vibrationsOn);
  for (int b = 0; b < 3; ++b) EXPECT_TRUE(SameColor(game.Look(b), kWhite)) << "button " << b;
  // The tests treat 0 dB as full volume and -80 dB as muted.
  EXPECT_EQ(game.Decibels("Music"), 0.0f);
  EXPECT_EQ(game.Decibels("Sound"), 0.0f);
  EXPECT_FALSE(store.HasKey(SaveKeys::kMusic)) << "reading writes nothing";
}

// One row per switch. The toggle is a pointer to a member function, so the loop can call it on a
// controller that does not exist until that row is run.
struct ToggleCase {
  const char* name;
  void (AudioController::*toggle)();
  std::string_view key;
  int button;
  std::string_view parameter;  // empty: no mixer parameter
  // Read only when parameter is not empty, so the value in the vibrations row is never used.
  AudioGroup group;
};

const ToggleCase kToggles[] = {
    {"Music", &AudioController::MusicOn, SaveKeys::kMusic, AudioController::kMusicButton, "Music",
     AudioGroup::kMusic},
    {"Sound", &AudioController::SoundOn, SaveKeys::kSound, AudioController::kSoundButton, "Sound",
     AudioGroup::kSound},
    {"Vibrations",
     &AudioController::VibrationsOn,
     SaveKeys::kVibrations,
     AudioController::kVibrationButton,
     {},
     AudioGroup::kSound},
};

TEST_F(AudioControllerTest, EachToggleStoresItsOffFlagMutesItsGroupAndTurnsRed) {
  for (const ToggleCase& c : kToggles) {
    SCOPED_TRACE(c.name);
    // Hides the fixture's store on purpose. With a fresh one for each row, no key is left over
    // from the row before, which the untouched check at the end depends on.
    MemoryStore store;
    Launch game(store);
    (game.controller->*c.toggle)();
    // The first call turns a switch that is on by default to off, and off is stored as 1.
    EXPECT_EQ(store.GetInt(c.key), 1);
    EXPECT_TRUE(SameColor(game.Look(c.button), kRed));
    if (!c.parameter.empty()) {
      EXPECT_EQ(game.Decibels(c.parameter), -80.0f);
      // As an amplitude, -80 dB would be 10^(-80/20) = 0.0001. The check asks for exactly 0, so
      // the output has to treat this level as silence, not as very quiet.
      EXPECT_EQ(game.services.audio.GroupGain(c.group), 0.0f);
    }

    (game.controller->*c.toggle)();
    EXPECT_EQ(store.GetInt(c.key), 0);
    EXPECT_TRUE(SameColor(game.Look(c.button), kWhite));
    if (!c.parameter.empty()) {
      EXPECT_EQ(game.Decibels(c.parameter), 0.0f);
      EXPECT_EQ(game.services.audio.GroupGain(c.group), 1.0f);
    }
    // Looks for the key rather than its value, so a toggle that wrote even a 0 under another
    // switch's key would fail.
    for (const ToggleCase& other : kToggles) {
      if (&other == &c) continue;
      EXPECT_FALSE(store.HasKey(other.key)) << other.name << " untouched";
    }
  }
}

TEST_F(AudioControllerTest, SwitchingVibrationOnBuzzesOnceAndSwitchingItOffDoesNot) {
  Launch game(store);
  game.controller->VibrationsOn();
  // The count adds up over the test: 0 after the first call, which switches vibration off, and 1
  // after the second, which switches it on.
  EXPECT_EQ(game.services.vibrator.Count(), 0u);
  game.controller->VibrationsOn();
  EXPECT_EQ(game.services.vibrator.Count(), 1u);
}

TEST_F(AudioControllerTest, SettingsSwitchedOffStayOffAfterARestart) {
  {
    // The inner scope destroys the first runtime and its services before the second launch begins.
    // Only the store carries over, so what the second launch shows must come from there.
    Launch first(store);
    first.controller->MusicOn();
    first.controller->VibrationsOn();
  }
  Launch second(store);
  EXPECT_FALSE(second.controller->musicOn);
  EXPECT_TRUE(second.controller->soundOn);
  EXPECT_FALSE(second.controller->vibrationsOn);
  EXPECT_TRUE(SameColor(second.Look(AudioController::kMusicButton), kRed));
  EXPECT_TRUE(SameColor(second.Look(AudioController::kVibrationButton), kRed));
  EXPECT_EQ(second.Decibels("Music"), -80.0f) << "muted from the first frame on";
  EXPECT_EQ(second.Decibels("Sound"), 0.0f);
}

TEST_F(AudioControllerTest, FromMusicOffSoundOnVibrationOffOneTapEachTurnsEveryOneOver) {
  // The flags 1, 0, 1 mean off, on, off. One call to each toggle must leave 0, 1, 0, which shows
  // that the switches don't affect each other.
  store.SetInt(SaveKeys::kMusic, 1);
  store.SetInt(SaveKeys::kSound, 0);
  store.SetInt(SaveKeys::kVibrations, 1);
  Launch game(store);
  game.controller->MusicOn();
  game.controller->SoundOn();
  game.controller->VibrationsOn();
  EXPECT_EQ(store.GetInt(SaveKeys::kMusic), 0);
  EXPECT_EQ(store.GetInt(SaveKeys::kSound), 1);
  EXPECT_EQ(store.GetInt(SaveKeys::kVibrations), 0);
  EXPECT_TRUE(SameColor(game.Look(AudioController::kMusicButton), kWhite));
  EXPECT_TRUE(SameColor(game.Look(AudioController::kSoundButton), kRed));
  EXPECT_TRUE(SameColor(game.Look(AudioController::kVibrationButton), kWhite));
  EXPECT_EQ(game.Decibels("Music"), 0.0f);
  EXPECT_EQ(game.Decibels("Sound"), -80.0f);
  // Of the three calls only vibration going on may buzz; switching music on or sound off adds
  // nothing to the count.
  EXPECT_EQ(game.services.vibrator.Count(), 1u);
}

TEST_F(AudioControllerTest, AnyNonZeroStoredFlagCountsAsOff) {
  // 7 reads as off, and one toggle then stores 0. The new value follows from the switch's state
  // and is not worked out from the stored number, where 1 - 7 would give -6.
  store.SetInt(SaveKeys::kSound, 7);
  Launch game(store);
  EXPECT_FALSE(game.controller->soundOn);
  game.controller->SoundOn();
  EXPECT_EQ(store.GetInt(SaveKeys::kSound), 0);
}

TEST(AudioControllerInTheMenuTest, TheSettingsDrawerSlidesInWithLabelledSwitchesThatSayTheirState) {
  HeadlessServices services;
  Runtime rt(services.Services());
  rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
  ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
  // 45 frames of 1/60 s give the menu 0.75 s of game time before the first tap.
  for (int i = 0; i < 45; ++i) rt.Frame(kFrame);

  SceneObject* open = rt.FindByName("OpenSettingsBtn");
  ASSERT_NE(open, nullptr);
  Button* music = rt.FindByName("MusicToggle")->GetComponent<Button>();
  // QueueTap returning false is the expected result here: the switch exists in the scene, but
  // cannot be tapped until the drawer is open.
  EXPECT_FALSE(testing::QueueTap(rt, *music)) << "out of reach while slid out";
  rt.Frame(kFrame);
  ASSERT_TRUE(testing::Tap(rt, *open->GetComponent<Button>()));
  for (int i = 0; i < 20; ++i) rt.Frame(kFrame);  // the slide
  EXPECT_EQ(rt.FindByName("SettingsPanel")->GetComponent<Animator>()->CurrentState(), SettingsBtn::kOnState);
  // std::pair deduces const char* for both members, so literals of different lengths still give
  // one pair type, as the braced list needs.
  for (auto [toggle, name] : {std::pair{"MusicToggle", "MusicName"}, std::pair{"SoundToggle", "SoundName"},
                              std::pair{"VibrationsToggle", "VibrationsName"}}) {
    SCOPED_TRACE(toggle);
    SceneObject* object = rt.FindByName(toggle);
    ASSERT_NE(object, nullptr);
    // Cuts the six letters of "Toggle" off the object's name: "MusicToggle" has 11, so the first 5
    // remain and the label must read "Music".
    EXPECT_EQ(rt.FindByName(name)->GetComponent<Label>()->Text(),
              std::string_view(toggle).substr(0, std::string_view(toggle).size() - 6));
    // Held by reference, so the same label is read before and after the tap and must change from
    // "On" to "Off" in place.
    const Label& state = *object->GetComponentInChildren<Label>();
    EXPECT_EQ(state.Text(), "On");
    ASSERT_TRUE(testing::Tap(rt, *object->GetComponent<Button>()));
    EXPECT_TRUE(SameColor(object->GetComponent<Image>()->color, kRed));
    EXPECT_EQ(state.Text(), "Off");
  }
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kMusic), 1);
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kSound), 1);
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kVibrations), 1);
  EXPECT_EQ(services.audio.GroupGain(AudioGroup::kMusic), 0.0f);
  EXPECT_EQ(services.audio.GroupGain(AudioGroup::kSound), 0.0f);

  // The button that opened the drawer also closes it, and after the 20 frames of the slide the
  // music switch is out of reach again.
  ASSERT_TRUE(testing::Tap(rt, *open->GetComponent<Button>()));
  for (int i = 0; i < 20; ++i) rt.Frame(kFrame);
  EXPECT_FALSE(testing::QueueTap(rt, *music)) << "slid out again";
}

TEST_F(AudioControllerTest, TheSwitchesSayOnOrOffFromTheStoredSettings) {
  store.SetInt(SaveKeys::kSound, 1);
  Launch game(store);
  // stateTexts uses the same button indices as btns, so one constant finds both the switch and its
  // text.
  const auto said = [&game](int button) {
    return game.controller->stateTexts[static_cast<std::size_t>(button)]->Text();
  };
  EXPECT_EQ(said(AudioController::kMusicButton), "On");
  EXPECT_EQ(said(AudioController::kSoundButton), "Off");
  EXPECT_EQ(said(AudioController::kVibrationButton), "On");
  game.controller->VibrationsOn();
  EXPECT_EQ(said(AudioController::kVibrationButton), "Off");
}

// The relative luminance contrast of two colours (1 to 21).
float Contrast(Color a, Color b) {
  // Each channel is first turned from its sRGB value into linear light, then weighted. The weights
  // add up to 1, so white has luminance 1 and black 0.
  const auto lum = [](Color c) {
    const auto lin = [](float v) {
      return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
  };
  // Putting the brighter colour on top makes the order of the arguments irrelevant and keeps the
  // result at 1 or more.
  const float hi = std::max(lum(a), lum(b));
  const float lo = std::min(lum(a), lum(b));
  // The 0.05 keeps the divisor above zero for black. White on black gives 1.05 / 0.05 = 21, and
  // two equal colours give 1.
  return (hi + 0.05f) / (lo + 0.05f);
}

TEST_F(AudioControllerTest, TheStateTextStaysReadableOnTheSwitchInBothStates) {
  Launch game(store);
  // The first pass checks the colours while music is on and then toggles it, so the second pass
  // checks them while it is off.
  for (int flip = 0; flip < 2; ++flip) {
    SCOPED_TRACE(flip == 0 ? "on" : "off");
    const Image& pill = *game.controller->btns[AudioController::kMusicButton];
    const Label& state = *game.controller->stateTexts[AudioController::kMusicButton];
    EXPECT_GE(Contrast(state.color, pill.color), 3.0f);
    game.controller->MusicOn();
  }
}

}  // namespace
}  // namespace zorvane
