#pragma once
// Marks a menu panel: announces its opening and closing by name through
// EventBroker::submenuEnabled, so the logic behind the panel can refresh
// from the store when it is shown. Names with a listener: "MenuUI" (the main
// menu), "ShopUI" (the shop), "Levels" (the level selector).
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class IAmEnabled : public Component {
 public:
  // The names listened for.
  static constexpr std::string_view kMenuUI = "MenuUI";
  static constexpr std::string_view kShopUI = "ShopUI";
  static constexpr std::string_view kLevels = "Levels";

  // Scene setting.
  std::string submenuName;

  // Raise submenuEnabled(submenuName, true) / (submenuName, false).
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace zorvane
