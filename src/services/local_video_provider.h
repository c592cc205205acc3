#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/handle.h"
#include "services/i_mediation_sdk.h"

namespace rb {

class RewardedVideoOverlay;
class Scene;
class Settings;

// The game's own stand-in for the ad-mediation SDK: a video is the overlay of
// kOverlayTemplate, played in the bound scene. Whether a video is ready follows
// the "ads.availability" setting, read on every check:
//   "always"      a video is always ready,
//   "never"       none ever is,
//   "fill:<0..1>" each load (at start-up of the unit, after each video, and on
//                 every re-initialisation) fills with that probability.
class LocalVideoProvider : public IMediationSdk {
 public:
  static constexpr const char* kOverlayTemplate = "Ads/RewardedVideo";
  static constexpr const char* kPlacement = "DefaultRewardedVideo";

  explicit LocalVideoProvider(std::function<Scene*()> scene);
  ~LocalVideoProvider() override;

  void ValidateIntegration() override;
  void InitRewardedVideo(const std::string& appKey) override;
  void SetRewardedVideoEvents(RewardedVideoEvents events) override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;

  bool showing() const { return _showing; }
  // The overlay of the video being shown, or null.
  RewardedVideoOverlay* overlay() const;

  struct Availability {
    enum class Mode { Always, Never, Fill } mode = Mode::Always;
    double fillRate = 1;
  };
  // Reads an "ads.availability" value; none when it is malformed.
  static std::optional<Availability> ParseAvailability(const std::string& text);

 private:
  Availability ReadAvailability() const;
  void Load();
  void SetLoaded(bool loaded);
  void OnEnded();
  void OnClosed();

  std::function<Scene*()> _scene;
  RewardedVideoEvents _events;
  bool _initialized = false;
  bool _loaded = false;
  bool _showing = false;
  bool _lastReported = false;
  Handle<RewardedVideoOverlay> _overlay;
  mutable std::string _warnedAvailability;
  // Lets the overlay's callbacks see that the provider is gone.
  std::shared_ptr<LocalVideoProvider*> _self;
};

}  // namespace rb
