/*
 * Turns a panel's enable and disable callbacks into named submenu events on EventBroker.
 */
#include "menu/IAmEnabled.h"

#include "core/EventBroker.h"

namespace zorvane {

void IAmEnabled::OnEnabled() { EventBroker::CallSubmenuEnabled(submenuName, true); }

void IAmEnabled::OnDisabled() { EventBroker::CallSubmenuEnabled(submenuName, false); }

}  // namespace zorvane
