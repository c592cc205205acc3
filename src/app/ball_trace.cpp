/*
 * Collects one row of rounded numbers per sampled frame and writes them all out as a single JSON
 * object. Sample adds to the list in memory, and Save can be called at any point without changing
 * it.
 */
#include "app/ball_trace.h"

#include <cmath>
#include <fstream>

#include "ball/player.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace rb {

namespace {
// Keeps three decimals, so 1.23456 becomes 1.235. Rounding in double keeps the printed JSON
// numbers short.
double Rounded(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }
}  // namespace

void BallTrace::Sample(Scene& scene) {
  Player* ball = scene.FindFirst<Player>();
  Camera* camera = Camera::Main(scene);
  // A skipped frame leaves no row, so row numbers count samples, not game frames.
  if (!ball || !camera || !ball->gameObject().activeInHierarchy()) return;
  Vec3 at = ball->transform().position();
  Vec3 view = camera->transform().position();
  // The remainder brings the turn into -180 to 180 degrees: 270 is stored as -90.
  _frames.push_back({Rounded(at.x), Rounded(at.y), Rounded(std::remainder(ball->transform().eulerAngles().z, 360.0f)), Rounded(view.x),
                     Rounded(view.y), Rounded(camera->orthographicSize)});
}

bool BallTrace::Save(const std::string& file, std::string& error) const {
  std::ofstream out(file);
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  // Rounded, not truncated, since 1 divided by a stored 1/60 may fall just under 60.
  out << nlohmann::json{{"fps", static_cast<int>(std::lround(1.0 / Time::kHeadlessFrame))}, {"frames", _frames}}.dump()
      << "\n";
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace rb
