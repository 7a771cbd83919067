#pragma once
// The look every panel of the menu shares, on the 1280 x 720 reference
// canvas: colours, text sizes, the plain button, and the frames of the big
// (full-screen) panels and of the pop-ups. A panel's own layout lives in its
// builder file.
#include "platform/Math.h"
#include "scenes/ui/UiPlace.h"
#include "scenes/ui/UiStyle.h"

namespace zorvane::MenuLook {

inline constexpr Color kBackdropColor{0.09f, 0.11f, 0.20f, 1.0f};
inline constexpr Color kPanelColor{0.07f, 0.08f, 0.15f, 0.97f};
inline constexpr Color kPopupColor{0.14f, 0.16f, 0.28f, 0.98f};
inline constexpr Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kButtonColor{0.20f, 0.45f, 0.85f, 1.0f};
inline constexpr Color kLeaveColor{0.80f, 0.25f, 0.25f, 1.0f};

// Text sizes, canvas units; 28 is the smallest that stays legible on a
// phone held at arm's length.
inline constexpr TextStyle kPanelTitleStyle{80, kTextColor};
inline constexpr TextStyle kButtonText{32, kTextColor};
inline constexpr TextStyle kCaptionStyle{28, kTextColor};

inline constexpr ButtonStyle kButtonStyle{kButtonColor, kButtonText};
inline constexpr ButtonStyle kLeaveStyle{kLeaveColor, kButtonText};

// A big panel: its title along the top, Back in the top left corner.
inline constexpr UiPlace kPanelTitlePlace = UiPlace::At(UiAnchor::kTop, {0, -90}, {900, 110});
inline constexpr UiPlace kBackPlace = UiPlace::At(UiAnchor::kTopLeft, {120, -70}, {190, 90});

// A pop-up over the home panel: title on top, Close at the bottom, and its
// content between them.
inline constexpr UiPlace kPopupPlace = UiPlace::At(UiAnchor::kCentre, {0, 0}, {720, 440});
inline constexpr UiPlace kPopupTitlePlace = UiPlace::At(UiAnchor::kTop, {0, -60}, {600, 90});
inline constexpr UiPlace kPopupClosePlace = UiPlace::At(UiAnchor::kBottom, {0, 70}, {240, 90});
inline constexpr UiPlace kPopupContentPlace = UiPlace::At(UiAnchor::kCentre, {0, 5}, {640, 200});

}  // namespace zorvane::MenuLook
