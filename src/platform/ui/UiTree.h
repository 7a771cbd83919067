#pragma once
// Walks the UI elements of one canvas in draw order: the canvas object
// first, then every object below it depth first, children in order, so a
// later object is drawn over an earlier one. Objects switched off are left
// out with everything below them, and so are nested canvases, which are
// walked as canvases of their own. The walk reads the tree only; the visitor
// must not add, remove or reparent objects.
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {

class UiTree {
 public:
  // visit(SceneObject& object, const UiFrame& frame), with frame the
  // object's laid-out rectangle.
  template <class Visit>
  static void Walk(const Canvas& canvas, Visit&& visit) {
    SceneObject& root = canvas.Object();
    if (root.IsDestroyed() || !root.ActiveInHierarchy()) return;
    const UiFrame frame = RectPlacement::FrameOf(root);
    visit(root, frame);
    WalkChildren(root, frame, visit);
  }

 private:
  template <class Visit>
  static void WalkChildren(const SceneObject& parent, const UiFrame& parentFrame, Visit& visit) {
    for (SceneObject* child : parent.Children()) {
      if (child->IsDestroyed() || !child->ActiveSelf() || child->GetComponent<Canvas>() != nullptr) continue;
      const RectPlacement* placement = child->GetComponent<RectPlacement>();
      const UiFrame frame = placement != nullptr ? placement->Resolve(parentFrame) : parentFrame;
      visit(*child, frame);
      WalkChildren(*child, frame, visit);
    }
  }
};

}  // namespace zorvane
