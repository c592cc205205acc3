#pragma once

namespace rb {

// The world menu. Publishing its Message opens it.
class MenuWorldPopup {
 public:
  struct Message {
    explicit Message(bool gameplay) : Gameplay(gameplay) {}
    // True when sent from a gameplay screen.
    const bool Gameplay;
  };
};

}  // namespace rb
