#pragma once

namespace rb {

// The win screen. Publishing its Message opens it.
class PopupWin {
 public:
  struct Message {};
};

}  // namespace rb
