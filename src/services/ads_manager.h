#pragma once

#include <memory>
#include <vector>

#include "services/i_ads_manager.h"

namespace rb {

class Scene;

// The one way the game shows rewarded videos. Ask IsReadyRewardVideo, then
// ShowRewardedVideo: the callback is called at most once, 0.1 s of real time after
// the video closes, with whether the reward was earned; never when no video showed.
// The game clock stands at 0 from the video's opening until just after the callback.
class AdsManager {
 public:
  static AdsManager& Instance();
  // Drops the instance (providers, pending videos) so a test starts afresh.
  static void ResetForTests();

  // The scene whose clock a video stops and where the local video plays; null unbinds.
  void BindScene(Scene* scene) { _scene = scene; }
  Scene* scene() const { return _scene; }

  // Creates the providers; once, at start-up.
  void Initialize();
  void ShowRewardedVideo(IAdsManager::RewardCallback cbVideo);
  bool IsReadyRewardVideo();
  // Videos shown since start-up: a rewind never plays one again unseen.
  long videosShown() const { return _videosShown; }

  void HandlerShowAds();
  void HandlerCloseAds();

  // Empty until Initialize runs.
  const std::vector<std::unique_ptr<IAdsManager>>& adsManagers() const { return _adsManagers; }

 private:
  AdsManager() = default;

  Scene* _scene = nullptr;
  bool _initialized = false;
  long _videosShown = 0;
  std::vector<std::unique_ptr<IAdsManager>> _adsManagers;
};

}  // namespace rb
