/*
 * Proves a level by playing its recorded run in a headless engine and reading the outcome from the
 * level session. State is reset before and after, so neither an earlier game nor this one leaks
 * into the next. Every failure ends as text in the verdict, with wins left false.
 */
#include "app/level_proof_check.h"

#include "app/content_roots.h"
#include "app/game_services.h"
#include "app/register_app_components.h"
#include "app/user_level_session.h"
#include "core/random.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/time.h"

namespace rb {

namespace {
constexpr const char* kMainScene = "Scenes/Main";
}  // namespace

ProofVerdict CheckLevelProof(const LevelFile& level, const std::vector<std::filesystem::path>& contentRoots) {
  ProofVerdict verdict;
  const std::string label = level.id + ".json";
  if (!level.proof) {
    verdict.problem = label + ": has no proof run";
    return verdict;
  }
  Replay run;
  if (!run.FromJson(level.proof->run, label + ": proof.run", verdict.problem)) return verdict;

  ResetGameState();
  // A fixed seed gives each check the same random sequence, so the outcome does not vary from one
  // check to the next.
  Random::Shared().Seed(1);
  RegisterAppComponents();
  EngineOptions options;
  options.display = EngineOptions::Display::None;
  options.contentRoots = contentRoots.empty() ? ContentRoots("") : contentRoots;
  {
    // The inner scope destroys the engine before the final reset clears the objects it was bound
    // to.
    Engine engine(options);
    std::string error;
    // The comma expression binds the services only after Init succeeds, and before the scene
    // loads.
    if (!engine.Init(error) || (BindGameServices(engine), !engine.LoadScene(kMainScene))) {
      verdict.problem = label + ": cannot start a game to check the proof in" + (error.empty() ? "" : ": " + error);
    } else if (auto* session = dynamic_cast<UserLevelSession*>(engine.scene().Service<IUserLevelPlayer>());
               !session || !session->Watch(level, error)) {
      verdict.problem = label + ": " + (session ? error : "no level player");
    } else {
      // Frame 0 builds the map; it runs the fixed-step time the recording found left over there.
      const long limit = static_cast<long>((level.proof->seconds + UserLevelSession::kWatchGrace) * 60 / 0.5) + 600;
      // The limit ends a run that never finishes: for 30 seconds including the grace it is 30 * 60
      // / 0.5 + 600 = 4200 frames.
      for (long frame = 0; frame < limit && !session->watchResult().over; ++frame) {
        engine.input().BeginFrame();
        engine.Frame(run.FrameTimeAt(session->runFrame() + 1).value_or(Time::kHeadlessFrame));
      }
      const auto& result = session->watchResult();
      verdict.wins = result.won;
      verdict.stars = result.stars;
      verdict.seconds = result.seconds;
      if (!result.won) verdict.problem = label + ": its proof run no longer wins the level";
    }
  }
  ResetGameState();
  return verdict;
}

}  // namespace rb
