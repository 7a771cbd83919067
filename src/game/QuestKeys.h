#pragma once
// Every quest key, raised with EventBroker::quest: the key of the quest that
// the raise counts for. Gameplay raises only keys in kAll.
#include <array>
#include <string_view>

namespace zorvane {

namespace QuestKey {
constexpr std::string_view kJumps = "Jumps";
constexpr std::string_view kCollectGems = "CollectGems";
constexpr std::string_view kPickUpMagnet = "PickUpMagnet";
constexpr std::string_view kPickUpCoinDoubler = "PickUpCoinDoubler";
constexpr std::string_view kPickUpMultiform = "PickUpMultiform";
constexpr std::string_view kRevive = "Revive";
constexpr std::string_view kPickUpCoins = "PickUpCoins";
constexpr std::string_view kSpikeball = "Spikeball";
constexpr std::string_view kMegaJump = "MegaJump";

// In quest-number order (the order of QuestManager's quest table).
inline constexpr std::array<std::string_view, 9> kAll = {
    kJumps,  kCollectGems, kPickUpMagnet, kPickUpCoinDoubler, kPickUpMultiform,
    kRevive, kPickUpCoins, kSpikeball,    kMegaJump,
};
constexpr int kCount = static_cast<int>(kAll.size());

constexpr bool Contains(std::string_view key) {
  for (std::string_view known : kAll) {
    if (known == key) return true;
  }
  return false;
}
}  // namespace QuestKey

}  // namespace zorvane
