#pragma once

#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rb::test {

// A bare scene with helpers to put UI on it. Without a render device the screen is 1280x720.
struct UiScene {
  Scene scene;

  Canvas& MakeCanvas(const std::string& name, int order = 0) {
    GameObject& o = scene.CreateObject(name);
    Canvas& c = o.AddComponent<Canvas>();
    c.SetSortingOrder(order);
    return c;
  }
  // A fixed-size rect centred at a canvas point (canvas pixels, y up from the bottom).
  GameObject& MakeRect(const std::string& name, Transform& parent, Vec2 centre, Vec2 size) {
    GameObject& o = scene.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0});
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return o;
  }
  Button& MakeButton(const std::string& name, Transform& parent, Vec2 centre, Vec2 size = {200, 100}) {
    GameObject& o = MakeRect(name, parent, centre, size);
    o.AddComponent<Image>();
    return o.AddComponent<Button>();
  }
};

}  // namespace rb::test
