/*
 * Replays recorded frames by moving two images, the scenery and the ball, inside a viewport. Play
 * resets the state, tries the requested record and then the fallback, and shows frame 0. Load
 * checks a whole record before storing any of it. From then on Update turns elapsed time into a
 * frame number and Show converts that frame from world units to viewport units. An empty _frames
 * means nothing is playing, and Update relies on that.
 */
#include "services/video_footage_player.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rb {

void VideoFootagePlayer::Describe(TypeBuilder<VideoFootagePlayer>& t) {
  t.Field("_viewport", &VideoFootagePlayer::_viewport)
      .Field("_world", &VideoFootagePlayer::_world)
      .Field("_ball", &VideoFootagePlayer::_ball)
      .Field("_caption", &VideoFootagePlayer::_caption)
      .Field("_footage", &VideoFootagePlayer::_footage)
      .Field("_ballSprite", &VideoFootagePlayer::_ballSprite)
      .Field("_ballSize", &VideoFootagePlayer::_ballSize);
}

// Returns false with the reason in error and leaves the members untouched. Bounds, rate and frames
// are replaced only after every check has passed.
bool VideoFootagePlayer::Load(const std::string& path, std::string& error) {
  Resources* resources = scene().Service<Resources>();
  if (!resources) {
    error = "no resources";
    return false;
  }
  JsonError jsonError;
  auto json = resources->Json(path, &jsonError);
  if (!json) {
    error = jsonError.ToString();
    return false;
  }
  const nlohmann::json& j = *json;
  auto number = [](const nlohmann::json& v) { return v.is_number(); };
  if (!j.is_object() || !j.contains("world") || !j["world"].is_string()) {
    error = path + ": needs \"world\": the scenery's sprite path";
    return false;
  }
  auto bounds = j.find("bounds");
  // The order matters: type, length and number checks come first, so the get<float>() comparisons
  // never meet a missing or non-numeric element.
  if (bounds == j.end() || !bounds->is_array() || bounds->size() != 4 || !std::all_of(bounds->begin(), bounds->end(), number) ||
      (*bounds)[2].get<float>() <= (*bounds)[0].get<float>() || (*bounds)[3].get<float>() <= (*bounds)[1].get<float>()) {
    error = path + ": \"bounds\" must be [minX, minY, maxX, maxY] with max above min";
    return false;
  }
  auto fps = j.find("fps");
  if (fps == j.end() || !fps->is_number() || !(fps->get<float>() > 0)) {
    error = path + ": \"fps\" must be a number above 0";
    return false;
  }
  auto frames = j.find("frames");
  if (frames == j.end() || !frames->is_array() || frames->empty()) {
    error = path + ": \"frames\" must be a list of frames";
    return false;
  }
  std::vector<std::array<float, 6>> read;
  for (std::size_t i = 0; i < frames->size(); ++i) {
    const auto& f = (*frames)[i];
    // The half height must be above 0 because Show divides by it.
    if (!f.is_array() || f.size() != 6 || !std::all_of(f.begin(), f.end(), number) || !(f[5].get<float>() > 0)) {
      error = path + ": frame " + std::to_string(i) +
              " must be [ballX, ballY, ballDegrees, cameraX, cameraY, cameraHalfHeight above 0]";
      return false;
    }
    std::array<float, 6> v{};
    for (std::size_t k = 0; k < 6; ++k) v[k] = f[k].get<float>();
    read.push_back(v);
  }
  for (std::size_t k = 0; k < 4; ++k) _bounds[k] = (*bounds)[k].get<float>();
  _fps = fps->get<float>();
  _frames = std::move(read);
  if (Image* world = _world.Get()) world->SetSprite({j["world"].get<std::string>()});
  return true;
}

bool VideoFootagePlayer::Play(const VideoFootage& footage) {
  // Cleared first, so if neither record loads, playing() is false and Update does nothing, even
  // when an earlier video was running.
  _frames.clear();
  _clock = 0;
  _frame = 0;
  std::string error;
  bool loaded = !footage.footage.empty() && Load(footage.footage, error);
  if (!footage.footage.empty() && !loaded) Log::Warning("rewarded video footage: " + error + "; playing the fallback");
  if (!loaded && !_footage.empty()) {
    std::string fallbackError;
    loaded = Load(_footage.path, fallbackError);
    if (!loaded) Log::Warning("rewarded video footage: " + fallbackError);
  }
  if (Image* world = _world.Get()) world->gameObject().SetActive(loaded);
  if (Image* ball = _ball.Get()) {
    ball->gameObject().SetActive(loaded);
    // The requested ball sprite and caption are used even when the fallback record is the one that
    // loaded; _ballSprite steps in only when the request names none.
    ball->SetSprite(loaded && !footage.ballSprite.empty() ? ResourcePath{footage.ballSprite} : _ballSprite);
  }
  if (Text* caption = _caption.Get()) caption->SetText(loaded ? footage.caption : "");
  // Places both images at once, so they are not seen in their old positions before the first
  // Update.
  if (loaded) Show(0);
  return loaded;
}

void VideoFootagePlayer::Update() {
  if (_frames.empty()) return;
  // Real time: the game clock stands still while a video plays.
  _clock += time().unscaledDeltaTime;
  // The frame comes from total time, not from a count of updates, so a slow device skips frames
  // and keeps the speed. At 30 fps with 90 frames, 3.5 seconds gives 105, which wraps to frame 15.
  auto at = static_cast<std::size_t>(_clock * _fps);
  Show(at % _frames.size());
}

// Needs frame to be below _frames.size(), which both callers ensure.
void VideoFootagePlayer::Show(std::size_t frame) {
  _frame = frame;
  RectTransform* viewport = _viewport.Get();
  if (!viewport) return;
  const auto& f = _frames[frame];
  // As wide a view of the level as the game camera had on a 16:9 screen.
  constexpr float kScreenAspect = 16.0f / 9.0f;
  // Viewport units per world unit. A half height of 5 shows 10 units of height and 17.78 of width,
  // so a viewport 320 wide gives 18.
  const float ppu = viewport->size().x / (2 * f[5] * kScreenAspect);
  const Vec2 camera{f[3], f[4]};
  if (Image* world = _world.Get()) {
    auto* rt = world->gameObject().GetComponent<RectTransform>();
    if (rt) {
      Vec2 lo{_bounds[0], _bounds[1]}, hi{_bounds[2], _bounds[3]};
      rt->sizeDelta = (hi - lo) * ppu;
      // The camera's position lands on the anchor, so everything is placed relative to it. With
      // bounds [0, 0, 40, 20], the camera at (10, 5) and 18 units per world unit, the picture's
      // middle (20, 10) goes to (180, 90).
      rt->anchoredPosition = ((lo + hi) * 0.5f - camera) * ppu;
    }
  }
  if (Image* ball = _ball.Get()) {
    auto* rt = ball->gameObject().GetComponent<RectTransform>();
    if (rt) {
      rt->sizeDelta = Vec2{_ballSize, _ballSize} * ppu;
      rt->anchoredPosition = (Vec2{f[0], f[1]} - camera) * ppu;
    }
    ball->transform().SetLocalEulerAngles({0, 0, f[2]});
  }
}

}  // namespace rb
