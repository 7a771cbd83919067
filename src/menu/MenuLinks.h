#pragma once
// The addresses behind the menu's three link buttons: settings of the
// application, handed to the platform's link opener as they stand.
#include <string_view>

namespace zorvane {

struct MenuLinks {
  std::string_view socialPage;     // FBBtn: the maker's page on a social network
  std::string_view developerPage;  // MoreGamesBtn: the maker's page in the app store
  std::string_view website;        // WebsiteBtn: the maker's own web site

  static constexpr bool IsHttps(std::string_view address) {
    return address.starts_with("https://") && address.size() > std::string_view("https://").size();
  }
  constexpr bool AllHttps() const {
    return IsHttps(socialPage) && IsHttps(developerPage) && IsHttps(website);
  }
};

inline constexpr MenuLinks kMenuLinks{
    "https://www.facebook.com/zorvanegame",
    "https://play.google.com/store/apps/developer?id=Zorvane+Games",
    "https://www.zorvane.com",
};

// The link opener refuses anything but web addresses; a typo here would
// only show up as a dead button.
static_assert(kMenuLinks.AllHttps());

}  // namespace zorvane
