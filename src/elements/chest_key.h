#pragma once

#include <vector>

#include "elements/box_lock.h"

namespace rb {

// A locked chest: opened, it releases `_spawn`, swaps its closed picture (`trans[0]`) for
// the open one (`trans[1]`) and stays in the level with its collider off.
class ChestKey : public BoxLock {
 public:
  static void Describe(TypeBuilder<ChestKey>& t) { t.Inherit<BoxLock>().Field("trans", &ChestKey::trans); }

  void Open() override;

  std::vector<Ref<GameObject>> trans;  // [0] closed picture, [1] open picture
};

}  // namespace rb
