#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/subscription.h"
#include "services/i_ads_manager.h"
#include "services/i_mediation_sdk.h"

namespace rb {

class Scene;

// Rewarded videos from the ad-mediation SDK. The caller's callback is answered
// 0.1 s of real time after the video closes, with whether the SDK granted the
// reward before the close; never when no video showed.
class MediationAdsManager : public IAdsManager {
 public:
  // Default of the "ads.appKey" setting.
  static constexpr const char* YOUR_APP_KEY = "4d07fc2e3";
  static constexpr double kCloseDelay = 0.1;  // seconds of real time

  // scene: where the settings and the real clock come from; may yield null.
  MediationAdsManager(std::shared_ptr<IMediationSdk> sdk, std::function<Scene*()> scene);
  ~MediationAdsManager() override;

  void Init() override;
  bool IsReadyVideo() override;
  void ShowVideoReward(RewardCallback cb) override;

  // A video opened and its answer is still to come.
  bool videoOpen() const { return _videoOpen; }
  IMediationSdk& sdk() { return *_sdk; }

 private:
  std::string AppKey() const;
  void OnOpened();
  void OnRewarded(const std::string& placement);
  void OnClosed();
  void OnShowFailed(const std::string& error);
  void AnswerAfterClose();

  std::shared_ptr<IMediationSdk> _sdk;
  std::function<Scene*()> _scene;
  RewardCallback cbRewardedVideo;
  bool completeReward = false;
  bool _videoOpen = false;
  bool _closePending = false;
  Subscription _closeTimer;
  // Lets SDK handlers that outlive the adapter see that it is gone.
  std::shared_ptr<MediationAdsManager*> _self;
};

}  // namespace rb
