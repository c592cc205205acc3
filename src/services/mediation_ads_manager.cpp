/*
 * Turns the SDK's video events into one answer for the caller. ShowVideoReward stores the callback
 * and starts the video; OnOpened marks it open, OnRewarded records the reward, and OnClosed starts
 * a short timer that ends in AnswerAfterClose, which calls the caller and then handlerCloseAd.
 * Init must run before the first video, as it connects these events.
 */
#include "services/mediation_ads_manager.h"

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/scene/scene.h"
#include "services/tracking_manager.h"

namespace rb {

MediationAdsManager::MediationAdsManager(std::shared_ptr<IMediationSdk> sdk, std::function<Scene*()> scene)
    : _sdk(std::move(sdk)), _scene(std::move(scene)), _self(std::make_shared<MediationAdsManager*>(this)) {}

MediationAdsManager::~MediationAdsManager() {
  *_self = nullptr;
  // The timer's callback holds a plain this pointer, so it must not outlive the object.
  _closeTimer.Dispose();
}

std::string MediationAdsManager::AppKey() const {
  Scene* scene = _scene ? _scene() : nullptr;
  Settings* settings = scene ? scene->Service<Settings>() : nullptr;
  return settings ? settings->GetString("ads.appKey", YOUR_APP_KEY) : std::string(YOUR_APP_KEY);
}

void MediationAdsManager::Init() {
  _sdk->ValidateIntegration();
  // Registered once for the process so every SDK event reaches the adapter once.
  std::weak_ptr<MediationAdsManager*> self = _self;
  // Wraps a member call so that it does nothing once the adapter is destroyed; the generic lambda
  // fits events with and without an argument.
  auto with = [self](auto call) {
    return [self, call](auto&&... args) {
      if (auto alive = self.lock(); alive && *alive) call(**alive, args...);
    };
  };
  IMediationSdk::RewardedVideoEvents events;
  events.opened = with([](MediationAdsManager& m) { m.OnOpened(); });
  events.closed = with([](MediationAdsManager& m) { m.OnClosed(); });
  events.rewarded = with([](MediationAdsManager& m, const std::string& placement) { m.OnRewarded(placement); });
  events.showFailed = with([](MediationAdsManager& m, const std::string& error) { m.OnShowFailed(error); });
  // This handler and the next two only write to the log and touch no adapter state, so they need
  // no guard.
  events.availabilityChanged = [](bool available) {
    Log::Info(std::string("RewardedVideoAvailabilityChangedEvent ") + (available ? "true" : "false"));
  };
  events.started = [] { Log::Info("RewardedVideoAdStartedEvent"); };
  events.ended = [] { Log::Info("RewardedVideoAdEndedEvent"); };
  _sdk->SetRewardedVideoEvents(std::move(events));
}

bool MediationAdsManager::IsReadyVideo() {
  bool available = _sdk->IsRewardedVideoAvailable();
  Log::Info(std::string("IsReadyVideo ") + (available ? "true" : "false"));
  // When no video is available the unit is started again, which can load one on the spot, so
  // availability is asked afresh below. The value logged above is the one from before this retry.
  if (!_sdk->IsRewardedVideoAvailable()) _sdk->InitRewardedVideo(AppKey());
  if (_sdk->IsRewardedVideoAvailable() && TrackingManager::instance)
    TrackingManager::instance->LogWith("ads_video_reward", "ads_video_reward", "has_video_reward");
  return _sdk->IsRewardedVideoAvailable();
}

void MediationAdsManager::ShowVideoReward(RewardCallback cb) {
  // Replacing the callback of an open video would answer the wrong caller.
  if (_videoOpen) {
    Log::Warning("Show Video Reward refused: a video is already open");
    return;
  }
  // Stored before the SDK call, which may raise opened or showFailed before it returns, as
  // LocalVideoProvider does.
  cbRewardedVideo = std::move(cb);
  completeReward = false;
  Log::Info(std::string("Show Video Reward => ") + (cbRewardedVideo ? "true" : "false"));
  _sdk->ShowRewardedVideo();
}

void MediationAdsManager::OnOpened() {
  Log::Info("RewardedVideoAdOpenedEvent");
  _videoOpen = true;
  if (handlerShowAd) handlerShowAd();
}

void MediationAdsManager::OnRewarded(const std::string& placement) {
  Log::Info("RewardedVideoAdRewardedEvent " + placement);
  completeReward = true;
}

void MediationAdsManager::OnClosed() {
  Log::Info("RewardedVideoAdClosedEvent");
  if (_closePending) return;  // one answer per video
  _closePending = true;
  Scene* scene = _scene ? _scene() : nullptr;
  // Without a scene there is no real-time clock to wait on, so the answer is given at once.
  if (!scene) {
    _closePending = false;
    AnswerAfterClose();
    return;
  }
  // Real time: the game clock stands at 0 while the video is up.
  _closeTimer = scene->realTimers().After(kCloseDelay, [this] {
    _closePending = false;
    AnswerAfterClose();
  });
}

void MediationAdsManager::AnswerAfterClose() {
  // The callback is taken out and the state reset before cb runs, so the caller's code finds no
  // open video and no old reward.
  RewardCallback cb = std::move(cbRewardedVideo);
  cbRewardedVideo = nullptr;
  bool rewarded = completeReward;
  completeReward = false;
  _videoOpen = false;
  if (cb) cb(rewarded);
  if (handlerCloseAd) handlerCloseAd();
}

void MediationAdsManager::OnShowFailed(const std::string& error) {
  Log::Info("RewardedVideoAdShowFailedEvent " + error);
  // The video never showed: its caller is never answered.
  cbRewardedVideo = nullptr;
  completeReward = false;
}

}  // namespace rb
