#pragma once
// The look every panel of the menu shares, on the 1280 x 720 reference
// canvas: colours, text sizes, the buttons, and the frames of the big panels
// and of the pop-ups (an opaque card with a header band over a dimmed
// menu). A panel's own layout lives in its builder file.
#include "platform/Math.h"
#include "scenes/ui/UiPlace.h"
#include "scenes/ui/UiStyle.h"

namespace zorvane::MenuLook {

inline constexpr Color kBackdropColor{0.09f, 0.11f, 0.20f, 1.0f};
// Over the home panel while a panel is open; it takes the presses too.
inline constexpr Color kDimColor{0.02f, 0.03f, 0.07f, 0.78f};
inline constexpr Color kCardColor{0.13f, 0.15f, 0.27f, 1.0f};
inline constexpr Color kHeaderColor{0.20f, 0.24f, 0.42f, 1.0f};
inline constexpr Color kInsetColor{0.09f, 0.10f, 0.19f, 1.0f};
// The leave question still covers the whole menu.
inline constexpr Color kPanelColor{0.07f, 0.08f, 0.15f, 0.97f};
inline constexpr Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kDimTextColor{0.72f, 0.77f, 0.92f, 1.0f};
inline constexpr Color kCoinTextColor{1.0f, 0.86f, 0.35f, 1.0f};
inline constexpr Color kButtonColor{0.20f, 0.45f, 0.85f, 1.0f};
inline constexpr Color kLeaveColor{0.80f, 0.25f, 0.25f, 1.0f};
inline constexpr Color kCloseColor{0.85f, 0.30f, 0.32f, 1.0f};

// Text sizes, canvas units; 28 is the smallest that stays legible on a
// phone held at arm's length.
inline constexpr TextStyle kPanelTitleStyle{80, kTextColor};
inline constexpr TextStyle kHeaderTitleStyle{60, kTextColor};
inline constexpr TextStyle kButtonText{32, kTextColor};
inline constexpr TextStyle kCaptionStyle{28, kTextColor};
inline constexpr TextStyle kSectionStyle{30, kDimTextColor};

inline constexpr ButtonStyle kButtonStyle{kButtonColor, kButtonText};
inline constexpr ButtonStyle kLeaveStyle{kLeaveColor, kButtonText};
// An icon button: the icon is its own picture, the caption empty.
inline constexpr ButtonStyle kCloseStyle{kCloseColor, {32, kTextColor}};

// A big panel: a card nearly as large as the menu, its header band along
// the top with the title and the close button at its right end. Places in
// the card.
inline constexpr Vec2 kBigCardInset{-60, -40};  // the card inside the menu's 1280 x 720
inline constexpr float kHeaderHeight = 100.0f;
// Across the card's top edge, kHeaderHeight tall.
inline constexpr UiPlace kHeaderPlace{
    UiAnchor::kTopLeft, UiAnchor::kTopRight, UiAnchor::kTop, {0, 0}, {0, kHeaderHeight}};
inline constexpr UiPlace kPanelTitlePlace = UiPlace::At(UiAnchor::kTop, {0, -50}, {620, 90});
inline constexpr UiPlace kBackPlace =
    UiPlace::Pinned(UiAnchor::kTopRight, UiAnchor::kTopRight, {-14, -12}, {76, 76});
inline constexpr UiPlace kCloseIconPlace = UiPlace::Fill({-26, -26});

// A pop-up over the home panel: title on top, Close in its header, and its
// content below.
inline constexpr UiPlace kPopupPlace = UiPlace::At(UiAnchor::kCentre, {0, 0}, {720, 440});
inline constexpr UiPlace kPopupTitlePlace = UiPlace::At(UiAnchor::kTop, {0, -50}, {520, 90});
inline constexpr UiPlace kPopupClosePlace = kBackPlace;
inline constexpr UiPlace kPopupContentPlace = UiPlace::At(UiAnchor::kCentre, {0, -40}, {640, 300});

}  // namespace zorvane::MenuLook
