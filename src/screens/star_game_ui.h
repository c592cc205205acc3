#pragma once

#include <vector>

#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Image;

// The HUD's stars of the running level: star i is lit once i + 1 stars are taken,
// and the star just taken pops. Dark again at every level start.
class StarGameUI : public Component {
 public:
  static void Describe(TypeBuilder<StarGameUI>& t);

  // Whether element i's image is lit.
  bool IsLit(int i) const;

  // The star elements, each an image (on itself or a child) with a pop animation.
  std::vector<Ref<GameObject>> stars;

 protected:
  void Awake() override;

 private:
  void Restart();
  void Show(int star);
  // The first image of an element: on the element itself or below it.
  Image* ImageOf(int i) const;
  void DarkenAll();

  // Replaced at each level start; bag() ends it (see Awake).
  Subscription _observer;
};

}  // namespace rb
