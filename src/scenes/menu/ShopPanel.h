#pragma once
// Big menu MenuPanel::kShop of the menu scene: the character shop. It announces itself as
// "ShopUI" while shown, so the shop's logic can listen for it. Its content
// is still to come; until then it holds a title and a way back.
// Objects: "ShopPanel" with "ShopPanelTitle" and "ShopPanelBack".
namespace zorvane {

class MenuManager;
class SceneObject;
class UiBuilder;

// Builds the panel, hidden, under the menu's canvas; returns its root.
SceneObject& BuildShopPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

}  // namespace zorvane
