#pragma once
// UI pieces, white so that an Image's colour tints them:
//   nine-slices (corners keep their size when stretched):
//     "ui_rounded" plain rounded rectangle, "ui_panel" with a soft inner
//     edge, "ui_button" with a lit top and a darker lip, "ui_pill" for bars;
//     in their own colours, the shop's character tiles "shop_tile_for_sale",
//     "shop_tile_owned" and "shop_tile_equipped" (white rim);
//   "ui_tick_badge", a white tick on a green disc in its own colours, 96 x 96;
//   "ui_circle", "ui_ring" (radial timers), 128 x 128;
//   icons "icon_<name>" (96 x 96): pause, play, restart, home, close, back,
//     lock, check, star, sound, music, vibration, trophy, gift, shop,
//     settings, leaderboard;
//   "placeholder", drawn for any id the program has no art for.
// The backend draws panels, buttons and missing art with the pieces named
// in ArtRegistry (kRounded, kButton, kPlaceholder).
namespace zorvane {

class ArtRegistry;

class UiArt {
 public:
  static void Register(ArtRegistry& registry);
};

}  // namespace zorvane
