#pragma once

#include <functional>

namespace rb {

// One source of rewarded videos behind the AdsManager facade.
class IAdsManager {
 public:
  using RewardCallback = std::function<void(bool rewarded)>;

  virtual ~IAdsManager() = default;

  virtual void Init() = 0;
  virtual bool IsReadyVideo() = 0;
  // Shows a video; cb gets at most one answer, only once the video has closed.
  virtual void ShowVideoReward(RewardCallback cb) = 0;

  // Called when a video opens.
  std::function<void()> handlerShowAd;
  // Called when a video has closed, after the caller's callback.
  std::function<void()> handlerCloseAd;
};

}  // namespace rb
