#pragma once
// White UI icons "icon_<name>", 96 x 96, in bold strokes that stay legible
// at 32 pixels; the list is in UiArt.h.
namespace zorvane {

class ArtRegistry;

class IconArt {
 public:
  static void Register(ArtRegistry& registry);
};

}  // namespace zorvane
