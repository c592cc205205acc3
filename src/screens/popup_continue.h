#pragma once

namespace rb {

// The continue screen, offered when the ball runs out of lives. Publishing its Message opens it.
class PopupContinue {
 public:
  struct Message {};
};

}  // namespace rb
