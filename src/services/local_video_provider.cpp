/*
 * Plays rewarded videos as an overlay in the current scene and raises the events of the mediation
 * SDK interface. InitRewardedVideo must succeed before a video is available. ShowRewardedVideo
 * then builds the overlay and raises opened and started; the overlay reports back through OnEnded,
 * which raises ended and rewarded, and OnClosed, which raises closed and loads the next video. A
 * video closed early skips OnEnded, so it brings no reward.
 */
#include "services/local_video_provider.h"

#include <cctype>
#include <cstdlib>

#include "core/random.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "services/rewarded_video_overlay.h"

namespace rb {

namespace {
constexpr const char* kSetting = "ads.availability";

bool LooksLikeAppKey(const std::string& key) {
  if (key.size() != 9) return false;
  // The cast matters: isdigit is undefined for a negative char.
  for (char c : key)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  return true;
}
}  // namespace

LocalVideoProvider::LocalVideoProvider(std::function<Scene*()> scene)
    : _scene(std::move(scene)), _self(std::make_shared<LocalVideoProvider*>(this)) {}

LocalVideoProvider::~LocalVideoProvider() {
  *_self = nullptr;
  // _self is cleared first, so the close that the overlay reports while being destroyed does not
  // call into this dying object.
  if (RewardedVideoOverlay* view = overlay()) view->scene().Destroy(view->gameObject());
}

RewardedVideoOverlay* LocalVideoProvider::overlay() const { return _overlay.Get(); }

std::optional<LocalVideoProvider::Availability> LocalVideoProvider::ParseAvailability(const std::string& text) {
  Availability a;
  if (text == "always") return a;
  if (text == "never") {
    a.mode = Availability::Mode::Never;
    return a;
  }
  const std::string prefix = "fill:";
  if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) return std::nullopt;
  const char* begin = text.c_str() + prefix.size();
  char* end = nullptr;
  double rate = std::strtod(begin, &end);
  // strtod must consume the whole rest: "fill:0.25" gives 0.25, while "fill:0.5x" stops at the x
  // and fails. The range test is negated so that NaN fails as well.
  if (end == begin || *end != '\0' || !(rate >= 0 && rate <= 1)) return std::nullopt;
  a.mode = Availability::Mode::Fill;
  a.fillRate = rate;
  return a;
}

LocalVideoProvider::Availability LocalVideoProvider::ReadAvailability() const {
  Scene* scene = _scene ? _scene() : nullptr;
  Settings* settings = scene ? scene->Service<Settings>() : nullptr;
  if (!settings) return {};
  std::string text = settings->GetString(kSetting, "always");
  if (auto parsed = ParseAvailability(text)) return *parsed;
  if (text == _warnedAvailability) return {};
  _warnedAvailability = text;  // once per bad value, not on every check
  Log::Warning(std::string("setting ") + kSetting + " = \"" + text +
               "\" is not always, never or fill:<0..1>; using always");
  return {};
}

void LocalVideoProvider::ValidateIntegration() { Log::Info("local video provider: integration ok"); }

void LocalVideoProvider::InitRewardedVideo(const std::string& appKey) {
  // The key itself never reaches the log.
  if (appKey.empty()) {
    Log::Error("ads: the setting ads.appKey is empty; rewarded videos stay off");
    return;
  }
  // Only a warning: a key of another form still starts the unit.
  if (!LooksLikeAppKey(appKey)) Log::Warning("ads: the setting ads.appKey is not 9 lowercase hex characters");
  _initialized = true;
  // In Fill mode, calling this again while nothing is loaded draws another chance; a loaded video
  // is kept.
  if (!_loaded) Load();
}

void LocalVideoProvider::SetRewardedVideoEvents(RewardedVideoEvents events) { _events = std::move(events); }

void LocalVideoProvider::Load() {
  Availability a = ReadAvailability();
  // Random is drawn only in Fill mode. With "fill:0.25" a draw of 0.2 loads a video and 0.3 does
  // not.
  bool filled = a.mode == Availability::Mode::Always ||
                (a.mode == Availability::Mode::Fill && Random::Shared().Value() < a.fillRate);
  SetLoaded(filled);
}

void LocalVideoProvider::SetLoaded(bool loaded) {
  _loaded = loaded;
  bool available = IsRewardedVideoAvailable();
  // Reports changes only. Showing a video does not touch _lastReported, so when the next one loads
  // straight after the close no event is raised.
  if (available != _lastReported) {
    _lastReported = available;
    if (_events.availabilityChanged) _events.availabilityChanged(available);
  }
}

bool LocalVideoProvider::IsRewardedVideoAvailable() {
  if (_showing || !_initialized) return false;
  Scene* scene = _scene ? _scene() : nullptr;
  if (!scene) return false;
  // The setting is read anew, so a change to "never" applies at once, even to a loaded video;
  // _loaded counts only in Fill mode.
  switch (ReadAvailability().mode) {
    case Availability::Mode::Always: return true;
    case Availability::Mode::Never: return false;
    case Availability::Mode::Fill: return _loaded;
  }
  return false;
}

void LocalVideoProvider::ShowRewardedVideo() {
  auto fail = [this](const std::string& error) {
    if (_events.showFailed) _events.showFailed(error);
  };
  if (_showing) return fail("a video is already showing");
  if (!IsRewardedVideoAvailable()) return fail("no video loaded");
  Scene* scene = _scene();
  Resources* resources = scene->Service<Resources>();
  GameObject* root = resources ? resources->Instantiate(*scene, kOverlayTemplate) : nullptr;
  RewardedVideoOverlay* view = root ? root->GetComponent<RewardedVideoOverlay>() : nullptr;
  if (!view) {
    if (root) scene->Destroy(*root);
    return fail(std::string("the video overlay ") + kOverlayTemplate + " could not be built");
  }
  _overlay = HandleTo(view);
  _showing = true;
  _loaded = false;
  std::weak_ptr<LocalVideoProvider*> self = _self;
  view->Play({[self] {
                if (auto alive = self.lock(); alive && *alive) (*alive)->OnEnded();
              },
              [self] {
                if (auto alive = self.lock(); alive && *alive) (*alive)->OnClosed();
              }});
  if (_events.opened) _events.opened();
  if (_events.started) _events.started();
}

// Runs when the playing time is up, before the player closes the overlay, so rewarded precedes
// closed.
void LocalVideoProvider::OnEnded() {
  if (_events.ended) _events.ended();
  if (_events.rewarded) _events.rewarded(kPlacement);
}

void LocalVideoProvider::OnClosed() {
  // Cleared before Load, which would otherwise find no video available and report that.
  _showing = false;
  _overlay = {};
  if (_events.closed) _events.closed();
  Load();  // the next video
}

}  // namespace rb
