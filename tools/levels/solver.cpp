// level_solver: turns a waypoint plan into a frame-exact replay by driving the real game
// headless, the way `rollbound --headless --level N --replay FILE` will play it back.
//
//   level_solver [--content DIR] LEVEL PLAN OUT [TRACE_FRAMES]
//
// LEVEL is a level number, or the resource path of a map played outside the worlds
// (Galleries/Elements).
//
// A plan has one step a line ('#' starts a comment). Steps run in order; a waiting step
// holds the rest back until it is met, checked once a frame before the frame runs:
//   hold C / release C      press or let go of control C (left, right, jump, ...)
//   tap C [FRAMES]          press C for FRAMES frames (6 unless given), then let go
//   wait S                  S seconds of frames
//   x> V, x< V, y> V, y< V  the ball's position passes V (world units)
//   vy> V, vy< V            the ball's vertical speed passes V (units per second)
//   bullet D                a flying bullet at the ball's height is less than D ahead of it
//   win                     the win screen was asked for
//   watch NAME              also trace the map's object NAME (a box, an icicle) from now on
// Prints where the ball went and exits 0 only when the level was won with three stars.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "ball/player.h"
#include "elements/bullet.h"
#include "app/replay.h"
#include "app/replay_level_check.h"
#include "app/runner.h"
#include "app/state_hash_track.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/level_messages.h"
#include "flow/map_manager.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"
#include "progress/ball_data.h"
#include "screens/popup_win.h"

using namespace rb;

namespace {

// A plan gives up when no step has been met for this long.
constexpr long kStuckFrames = 25 * 60;
constexpr long kMaxFrames = 240 * 60;
constexpr int kDefaultTapFrames = 6;

struct Step {
  std::string op;
  std::string control;
  double value = 0;
};

bool ReadPlan(const std::string& file, std::vector<Step>& steps) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "level_solver: cannot read the plan " << file << "\n";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    Step s;
    if (!(words >> s.op)) continue;
    bool ok = true;
    if (s.op == "watch") {
      ok = static_cast<bool>(words >> s.control);
    } else if (s.op == "hold" || s.op == "release" || s.op == "tap") {
      ok = static_cast<bool>(words >> s.control);
      if (!(words >> s.value)) s.value = kDefaultTapFrames;
    } else if (s.op == "wait" || s.op == "x>" || s.op == "x<" || s.op == "y>" || s.op == "y<" || s.op == "vy>" ||
               s.op == "vy<" || s.op == "bullet") {
      ok = static_cast<bool>(words >> s.value);
    } else if (s.op != "win") {
      ok = false;
    }
    if (!ok) {
      std::cerr << "level_solver: " << file << ":" << number << ": cannot read \"" << line << "\"\n";
      return false;
    }
    steps.push_back(s);
  }
  return true;
}

// A live bullet level with the ball and less than `distance` ahead of it (to its right).
bool BulletAhead(Scene& scene, Vec3 ball, double distance) {
  for (Bullet* b : scene.FindAll<Bullet>()) {
    if (!b->gameObject().activeInHierarchy()) continue;
    Vec3 q = b->transform().position();
    double dx = q.x - ball.x;
    if (std::abs(q.y - ball.y) < 0.9 && dx > 0.6 && dx < distance) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  cl.headless = true;
  if (args.size() >= 2 && args[0] == "--content") {
    cl.contentDir = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 3) {
    std::cerr << "usage: level_solver [--content DIR] LEVEL PLAN OUT [TRACE_FRAMES]\n";
    return 2;
  }
  const bool numbered = args[0].find_first_not_of("0123456789") == std::string::npos;
  const std::string name = numbered ? "map_" + args[0] : args[0];
  std::vector<Step> steps;
  if (!ReadPlan(args[1], steps)) return 2;
  const long traceEvery = args.size() > 3 ? std::max(1, std::atoi(args[3].c_str())) : 30;
  if (numbered) cl.level = std::atoi(args[0].c_str());
  else cl.map = args[0];

  Runner runner(cl);
  if (!runner.Start()) return 2;
  Engine& engine = runner.engine();
  bool won = false;
  int revives = 0;
  Subscription winSub = MessageBroker::Default().Receive<PopupWin::Message>([&](const PopupWin::Message&) { won = true; });
  Subscription reviveSub = MessageBroker::Default().Receive<ReviveMessage>([&](const ReviveMessage&) { ++revives; });

  Replay out;
  StampReplayLevel(out, engine.resources(), GameData::Instance().LevelMapPath());
  StateHashRecorder hashes(out);
  const long stepsAtStart = engine.fixedStepsRun();
  std::map<std::string, bool> held;
  long frame = 0;
  auto set = [&](const std::string& control, bool down) {
    if (held[control] == down) return;
    held[control] = down;
    out.Record(frame, control, down);
  };
  std::size_t pc = 0, lastPc = 0;
  long waitUntil = -1, tapEnd = -1, lastProgress = 0, wonAt = -1;
  int lastRevives = 0, lastHealth = -1;
  std::string tapControl;
  std::vector<std::string> watched;
  std::ostringstream trace;
  for (; frame < kMaxFrames; ++frame) {
    auto* manager = engine.scene().FindFirst<GamePlayManager>();
    GameObject* ball = manager ? manager->ball() : nullptr;
    MapManager* map = engine.scene().FindFirst<MapManager>();
    Vec3 p = ball ? ball->transform().position() : Vec3{};
    Vec2 v{};
    if (ball)
      if (auto* rb = ball->GetComponent<Rigidbody2D>()) v = rb->velocity();
    if (tapEnd >= 0 && frame >= tapEnd) {
      set(tapControl, false);
      tapEnd = -1;
    }
    while (pc < steps.size() && tapEnd < 0) {
      const Step& s = steps[pc];
      bool met = false;
      if (s.op == "watch") {
        watched.push_back(s.control);
        met = true;
      } else if (s.op == "hold" || s.op == "release") {
        set(s.control, s.op == "hold");
        met = true;
      } else if (s.op == "tap") {
        set(s.control, true);
        met = true;
        tapControl = s.control;
        tapEnd = frame + static_cast<long>(s.value);
      } else if (s.op == "wait") {
        if (waitUntil < 0) waitUntil = frame + std::lround(s.value * 60);
        if (frame >= waitUntil) {
          waitUntil = -1;
          met = true;
        }
      } else if (s.op == "x>") met = ball && p.x > s.value;
      else if (s.op == "x<") met = ball && p.x < s.value;
      else if (s.op == "y>") met = ball && p.y > s.value;
      else if (s.op == "y<") met = ball && p.y < s.value;
      else if (s.op == "vy>") met = ball && v.y > s.value;
      else if (s.op == "vy<") met = ball && v.y < s.value;
      else if (s.op == "bullet") met = ball && BulletAhead(engine.scene(), p, s.value);
      else if (s.op == "win") met = won;
      if (!met) break;
      ++pc;
    }
    if (pc >= steps.size() && tapEnd < 0) break;
    if (pc != lastPc) {
      lastPc = pc;
      lastProgress = frame;
    }
    if (frame - lastProgress > kStuckFrames) {
      trace << " [stuck at step " << pc + 1 << " " << steps[pc].op << " " << steps[pc].value << "]";
      break;
    }
    InputSystem& input = engine.input();
    input.BeginFrame();
    for (const auto& c : out.ChangesAt(frame)) input.SetControlOverride(c.control, c.held);
    engine.Frame(Time::kHeadlessFrame);
    hashes.AfterFrame(engine.scene(), frame, engine.fixedStepsRun() - stepsAtStart);
    if (frame % traceEvery == 0 && ball) {
      trace << " " << frame / 60.0 << "(" << std::round(p.x * 10) / 10 << "," << std::round(p.y * 10) / 10 << ")";
      for (const auto& name : watched)
        if (Transform* o = map ? map->transform().Find(name) : nullptr) {
          Vec3 q = o->position();
          trace << name << "(" << std::round(q.x * 10) / 10 << "," << std::round(q.y * 10) / 10 << ")";
        }
    }
    if (Player* player = ball ? ball->GetComponent<Player>() : nullptr; player && player->ballData) {
      if (lastHealth >= 0 && player->ballData->health != lastHealth)
        trace << " [health " << player->ballData->health << " at " << frame / 60.0 << "s x=" << p.x << "]";
      lastHealth = player->ballData->health;
    }
    if (revives != lastRevives) {
      lastRevives = revives;
      trace << " [revive at " << frame / 60.0 << "s x=" << p.x << "]";
    }
    if (won && wonAt < 0) wonAt = frame;
  }
  // Every control ends released.
  for (auto& [control, down] : held)
    if (down) out.Record(frame, control, false);
  if (std::string error; !out.Save(args[2], error)) {
    std::cerr << "level_solver: " << error << "\n";
    return 2;
  }
  GameData& data = GameData::Instance();
  const int stars = data.StarOnMap().Value() + 1;
  std::cout << name << " steps " << pc << "/" << steps.size() << " won "
            << (wonAt >= 0 ? std::to_string(wonAt / 60.0) + "s" : "NO") << " end " << frame / 60.0 << "s stars " << stars
            << " coins " << data.CoinInMap().Value() << " revives " << revives << "\n"
            << trace.str() << "\n";
  return wonAt >= 0 && stars == 3 ? 0 : 1;
}
