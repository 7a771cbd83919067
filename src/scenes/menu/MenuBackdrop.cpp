#include "scenes/menu/MenuBackdrop.h"

#include <string>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/MenuBackgroudSelector.h"
#include "progression/MenuCloudsRepeat.h"

namespace zorvane {
namespace {

// The menu camera shows 10 world units from top to bottom; the pictures
// are painted 16:9 (960 x 540), the clouds 960 x 200 of the same scale.
constexpr float kViewHeight = 10.0f;
constexpr float kViewWidth = kViewHeight * 16.0f / 9.0f;
constexpr Vec2 kPictureSize{kViewWidth, kViewHeight};
constexpr Vec2 kCloudsSize{kViewWidth, kViewHeight * 200.0f / 540.0f};
// High in the sky, above the home panel's play button.
constexpr float kCloudsHeight = 2.7f;
// A slow drift: one width in about 45 seconds.
constexpr float kCloudsSpeed = 0.4f;  // world units per game second

// Behind everything the menu draws in the world (its effects are at 10).
constexpr int kPictureOrder = -100;
constexpr int kCloudsOrder = -90;

SpriteRenderer& AddSprite(SceneObject& object, const std::string& sprite, Vec2 size, int order) {
  SpriteRenderer& look = object.AddComponent<SpriteRenderer>();
  look.sprite = sprite;
  look.size = size;
  look.sortingOrder = order;
  return look;
}

// The layer slides from x = 0 to one width left; its second copy, one
// width to the right, fills the view all the way.
SceneObject& BuildClouds(Runtime& rt, const std::string& name, const std::string& sprite) {
  SceneObject& layer = rt.CreateObject(name);
  layer.SetLocalPosition({0.0f, kCloudsHeight});
  MenuCloudsRepeat& scroll = layer.AddComponent<MenuCloudsRepeat>();
  scroll.multiplier = kCloudsSpeed;
  scroll.spriteWidth = kCloudsSize.x;
  AddSprite(rt.CreateObject(name + "A", &layer), sprite, kCloudsSize, kCloudsOrder);
  SceneObject& second = rt.CreateObject(name + "B", &layer);
  second.SetLocalPosition({kCloudsSize.x, 0.0f});
  AddSprite(second, sprite, kCloudsSize, kCloudsOrder);
  layer.SetActive(false);
  return layer;
}

}  // namespace

MenuBackgroudSelector& BuildMenuBackdrop(Runtime& rt, MenuManager& menu,
                                         const std::vector<TrackLevel>& levels) {
  SceneObject& picture = rt.CreateObject("MenuBackdrop");
  MenuBackgroudSelector& backdrop = picture.AddComponent<MenuBackgroudSelector>();
  backdrop.rend = &AddSprite(picture, levels.empty() ? std::string() : levels.front().backdrop, kPictureSize,
                             kPictureOrder);
  backdrop.menuManager = &menu;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    backdrop.lvlSprites.push_back(levels[i].backdrop);
    backdrop.clouds.push_back(&BuildClouds(rt, "MenuClouds" + std::to_string(i), levels[i].clouds));
  }
  return backdrop;
}

}  // namespace zorvane
