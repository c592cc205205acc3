#pragma once

#include <functional>

namespace rb {

// The social service: only its start-up and the app activation, as log lines.
class SocialClient {
 public:
  bool IsInitialized() const { return _initialized; }
  // Calls done once initialised, within the call.
  void Init(const std::function<void()>& done);
  void ActivateApp();

 private:
  bool _initialized = false;
};

}  // namespace rb
