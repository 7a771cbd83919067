// Every sprite id the game's scenes use has art of its own, in an art set
// the scene shows (set 0 or GameArt::SetsOf): none is drawn as the
// placeholder. The scenes are run headless for a while and every
// sprite and image they hold (pooled copies included) is looked at now and
// then, with the id lists components draw from later.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "art/CharacterArt.h"
#include "art/GameArt.h"
#include "core/Tutorial.h"
#include "game/CharacterCatalogue.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "scenes/TrackThemes.h"
#include "track/ShapeObstacle.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerScene = 1200;
constexpr int kLookEvery = 15;  // frames

void NoteList(std::span<const std::string> list, std::set<std::string>& ids) {
  ids.insert(list.begin(), list.end());
}

// What is drawn now, and the lists of what components will draw later: the
// tutorial's pages, the gates' shapes, the characters' shapes.
void NoteIds(const Runtime& rt, std::set<std::string>& ids) {
  for (const auto& object : rt.Objects()) {
    for (const auto& component : object->Components()) {
      const Component* c = component.get();
      if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) ids.insert(sprite->sprite);
      if (const auto* image = dynamic_cast<const Image*>(c)) ids.insert(image->sprite);
      if (const auto* tutorial = dynamic_cast<const Tutorial*>(c)) NoteList(tutorial->androidImages, ids);
      if (const auto* gate = dynamic_cast<const ShapeObstacle*>(c)) NoteList(gate->shapes, ids);
      if (const auto* player = dynamic_cast<const PlayerController*>(c)) {
        for (const auto* list :
             {&player->player01, &player->player02, &player->player03, &player->player04, &player->player05,
              &player->player06, &player->player07, &player->player08, &player->player09, &player->player10,
              &player->player11, &player->player12, &player->player13, &player->player14, &player->player15,
              &player->player16}) {
          NoteList(*list, ids);
        }
      }
    }
  }
}

// The ids a scene names that have no art in the sets it shows.
std::string Unshown(const ArtRegistry& registry, int scene, std::set<std::string> used) {
  const std::vector<int> sets = GameArt::SetsOf(scene);
  std::set<std::string> known;
  for (const ArtPiece& piece : registry.Pieces()) {
    const int set = piece.pattern->set;
    if (set == 0 || std::find(sets.begin(), sets.end(), set) != sets.end()) known.insert(piece.id);
  }
  used.erase("");  // a plain rectangle
  std::string missing;
  for (const std::string& id : used) {
    if (known.count(id) == 0) missing += " '" + id + "' (scene " + std::to_string(scene) + ")";
  }
  return missing;
}

TEST(GameArt, EverySpriteTheScenesNameIsDrawnByTheProgramInASetTheSceneShows) {
  const ArtRegistry registry = GameArt::Registry();
  // By the scene active when they were seen: the splash goes on to the menu.
  std::map<int, std::set<std::string>> used;
  for (int scene = 0; scene < 2 + kTrackThemeCount; ++scene) {
    Runtime rt;
    rt.GetRandom().Seed(11);
    RegisterGameScenes(rt.Scenes());
    rt.Scenes().LoadNow(scene);
    for (int frame = 0; frame < kFramesPerScene; ++frame) {
      // A tap now and then keeps the figure jumping and switching shape.
      if (frame % 40 == 0) rt.GetInput().QueueTapViewport({frame % 80 == 0 ? 0.25f : 0.75f, 0.5f});
      rt.Frame(kFrame);
      if (frame % kLookEvery == 0) NoteIds(rt, used[rt.Scenes().ActiveScene()]);
    }
    NoteIds(rt, used[rt.Scenes().ActiveScene()]);
  }
  std::string missing;
  std::size_t looked = 0;
  for (const auto& [scene, ids] : used) {
    missing += Unshown(registry, scene, ids);
    looked += ids.size();
  }
  EXPECT_TRUE(missing.empty()) << "no art in src/art, or none in a set the scene shows, for" << missing;
  EXPECT_GT(looked, 20u) << "the scenes were looked at";
}

// The menu shows each level by these ids (the level panel and backdrop).
TEST(GameArt, EveryLevelHasItsPanelPictureBackdropAndClouds) {
  std::set<std::string> known;
  for (const ArtPiece& piece : GameArt::Registry().Pieces()) known.insert(piece.id);
  for (const TrackLevel& level : TrackThemes::Levels()) {
    for (const std::string* id : {&level.picture, &level.backdrop, &level.clouds}) {
      EXPECT_EQ(known.count(*id), 1u) << *id;
    }
  }
}

TEST(GameArt, EveryCharacterHasEveryShape) {
  std::set<std::string> known;
  for (const ArtPiece& piece : GameArt::Registry().Pieces()) known.insert(piece.id);
  for (int character = 0; character < CharacterCatalogue::kCharacterCount; ++character) {
    for (int shape = 0; shape < CharacterCatalogue::kShapeCount; ++shape) {
      const std::string id = CharacterCatalogue::SpriteId(character, shape);
      EXPECT_EQ(known.count(id), 1u) << id;
    }
  }
}

}  // namespace
}  // namespace zorvane
