#pragma once

#include <vector>

#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Lights star images from the best result recorded for the level being played:
// a best of v (stars - 1) lights images 0 to v. Follows the level chosen by each
// ClickPlayMessage or NextMessage and every later change of its best result.
class StarWinUI : public Component {
 public:
  static void Describe(TypeBuilder<StarWinUI>& t);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Follow();
  void Light(int value);

  std::vector<Ref<GameObject>> _stars;  // each the image or a parent of it, index 0 first
  Ref<GameObject> _map;                 // authored, unused
  Subscription _starSubscription;
};

}  // namespace rb
