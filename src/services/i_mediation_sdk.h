#pragma once

#include <functional>
#include <string>

namespace rb {

// The ad-mediation SDK as the rewarded-video adapter sees it. Events are raised on
// the main thread, each once per occurrence.
class IMediationSdk {
 public:
  struct RewardedVideoEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(bool available)> availabilityChanged;
    std::function<void()> started;
    std::function<void()> ended;
    std::function<void(const std::string& placement)> rewarded;
    std::function<void(const std::string& error)> showFailed;
  };

  virtual ~IMediationSdk() = default;

  virtual void ValidateIntegration() = 0;
  // Starts (or restarts) the rewarded-video unit with the application key.
  virtual void InitRewardedVideo(const std::string& appKey) = 0;
  // Replaces the event handlers; the adapter sets them once.
  virtual void SetRewardedVideoEvents(RewardedVideoEvents events) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;
};

}  // namespace rb
