// Level 2: snowy peaks under falling snow, pines and a floor of cracked ice;
// the ice-blue gates come in pairs and the low ceilings more often.
#include "game/MusicIds.h"
#include "scenes/themes/ThemeBuilders.h"

namespace zorvane {

// Builds the whole theme as a single value from constants and takes no input. The designated
// initialisers must follow the order in which the structs declare their fields, so swapping two of
// these lines stops the build. A field that is left out still compiles and takes its default.
TrackTheme GlacierTheme() {
  // palette.sky and look.skyBottom hold the same colour, 0xE4F2FF, written out twice, so a change
  // to one must be repeated in the other to keep them equal. In setWeights, entries 1, 6 and 9
  // weigh 3 against 2 for the rest, which makes those sets half as likely again as any other.
  return {
      .name = "Glacier",
      .key = "glacier",
      .palette = {.sky = Rgb(0xE4F2FF),
                  .trail = FadingTrail({0.42f, 0.70f, 1.0f, 0.9f}, {0.62f, 0.46f, 0.96f, 1.0f}),
                  .shapeVFX = {0.55f, 0.80f, 1.0f, 1.0f},
                  .dust = {1.0f, 1.0f, 1.0f, 0.85f}},
      .look = {.sky = SkyKind::kSnowfall,
               .skyTop = Rgb(0x86B9E6),
               .skyBottom = Rgb(0xE4F2FF),
               .skyLight = Rgb(0xFFFFFF),
               .far = FarKind::kPeaks,
               .farBack = Rgb(0xB8CBEA),
               .farFront = Rgb(0x8AA6D4),
               .farLight = Rgb(0xFAFDFF),
               .near = NearKind::kSnowyPines,
               .nearGround = Rgb(0xEAF4FF),
               .nearProp = Rgb(0x3C6F6B),
               .nearLight = Rgb(0xFFFFFF),
               .ground = GroundKind::kIceCracks,
               .groundTop = Rgb(0xFFFFFF),
               .groundBody = Rgb(0xB7DEF5),
               .groundMark = Rgb(0x7DB8E0),
               .gateGlass = Rgb(0xA6E8FF),
               .wallFace = Rgb(0x9ACFEE),
               .wallMortar = Rgb(0x5F98C2),
               .spikeTint = Rgb(0xD2EEFF),
               .chain = Rgb(0x7B93AE),
               .floorTint = {0.4f, 0.8f, 1.0f, 0.2f},
               .cloud = Rgb(0xF4FAFF)},
      .music = {MusicId::kGlacier, ""},
      .tunables = {.setWeights = {2, 3, 2, 2, 2, 2, 3, 2, 2, 3}},
  };
}

}  // namespace zorvane
