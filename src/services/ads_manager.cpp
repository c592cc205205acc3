/*
 * Hands a rewarded-video request to the first provider that is ready and stops the bound scene's
 * clock while a video is up. Initialize must run first: before it the provider list is empty and a
 * request ends unanswered. Providers report opening and closing through the two handlers set
 * there.
 */
#include "services/ads_manager.h"

#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "services/local_video_provider.h"
#include "services/mediation_ads_manager.h"

namespace rb {

namespace {
std::unique_ptr<AdsManager>& Slot() {
  static std::unique_ptr<AdsManager> instance;
  return instance;
}
}  // namespace

AdsManager& AdsManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new AdsManager());
  return *slot;
}

void AdsManager::ResetForTests() { Slot().reset(); }

void AdsManager::Initialize() {
  Log::Info("Initialize AdsManager");
  if (_initialized) return;  // a second start-up would double every SDK event
  _initialized = true;
  // Reads _scene at each call, so a scene bound after Initialize, or unbound later, reaches the
  // providers too.
  auto scene = [this] { return _scene; };
  _adsManagers.push_back(std::make_unique<MediationAdsManager>(std::make_shared<LocalVideoProvider>(scene), scene));
  for (auto& provider : _adsManagers) {
    provider->Init();
    provider->handlerCloseAd = [this] { HandlerCloseAds(); };
    provider->handlerShowAd = [this] { HandlerShowAds(); };
  }
}

void AdsManager::ShowRewardedVideo(IAdsManager::RewardCallback cbVideo) {
  Log::Info("Show VIDEO");
  for (auto& provider : _adsManagers) {
    // IsReadyVideo may do work, not just report: MediationAdsManager restarts the SDK's video unit
    // when none is available.
    if (provider->IsReadyVideo()) {
      ++_videosShown;
      // The callback is moved away here, so the loop must stop.
      provider->ShowVideoReward(std::move(cbVideo));
      return;
    }
  }
  Log::Info("Show VIDEO is NULL");
}

bool AdsManager::IsReadyRewardVideo() {
  for (auto& provider : _adsManagers)
    if (provider->IsReadyVideo()) return true;
  return false;
}

void AdsManager::HandlerShowAds() {
  if (_scene) _scene->time().timeScale = 0;
}

void AdsManager::HandlerCloseAds() {
  if (_scene) _scene->time().timeScale = 1;
}

}  // namespace rb
