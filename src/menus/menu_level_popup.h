#pragma once

namespace rb {

// The level select. Publishing its Message opens it.
class MenuLevelPopup {
 public:
  struct Message {
    explicit Message(bool gameplay) : Gameplay(gameplay) {}
    // True when sent from a gameplay screen.
    const bool Gameplay;
  };
};

}  // namespace rb
