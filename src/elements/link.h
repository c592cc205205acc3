#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Chain;

// One link of a chain. When the link's object is destroyed it calls
// removeMeFromList (if set) with that object, so its chain forgets it.
class Link : public Component {
 public:
  static void Describe(TypeBuilder<Link>&) {}

  std::function<void(GameObject&)> removeMeFromList;

  // The chain this link belongs to; empty once that chain is gone.
  Chain* chain() const { return _chain.Get(); }
  void SetChain(Handle<Chain> chain) { _chain = std::move(chain); }

 protected:
  void OnDestroy() override {
    if (removeMeFromList) removeMeFromList(gameObject());
  }

 private:
  Handle<Chain> _chain;
};

}  // namespace rb
