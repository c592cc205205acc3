/*
 * Feeds recorded control changes to a headless game one frame at a time, compares state hashes
 * after each frame and reports the outcome in a SolutionRun. The level must be started first,
 * because the recording is checked against the map path that GameData holds.
 */
#include "content/solution_playback.h"

#include "app/replay_level_check.h"
#include "app/state_hash_track.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "platform/input/input_system.h"
#include "screens/popup_win.h"
#include "support/headless_game.h"

namespace rb {

SolutionRun PlayRecording(HeadlessGame& game, const Replay& replay, const std::string& label, long settleFrames,
                          const std::function<void(long frame)>& afterFrame) {
  SolutionRun run;
  if (!ReplayFitsLevel(replay, label, game.engine().resources(), GameData::Instance().LevelMapPath(), run.refused))
    return run;
  StateHashChecker hashes(replay);
  // Steps run before playback are subtracted, so the checker counts from the recording's own
  // start: 45 steps run before and 47 now give step 2.
  const long stepsAtStart = game.engine().fixedStepsRun();
  const long last = replay.LastFrame() + settleFrames;
  for (long frame = 0; frame <= last && run.wonAt < 0; ++frame) {
    InputSystem& input = game.engine().input();
    input.BeginFrame();
    for (const auto& change : replay.ChangesAt(frame)) input.SetControlOverride(change.control, change.held);
    game.engine().Frame(Time::kHeadlessFrame);
    hashes.AfterFrame(game.scene(), frame, game.engine().fixedStepsRun() - stepsAtStart);
    if (afterFrame) afterFrame(frame);
    if (game.CountMessages(MessageBroker::TypeName<PopupWin::Message>()) > 0) run.wonAt = frame;
  }
  run.mismatch = hashes.mismatch();
  run.checked = hashes.checked();
  return run;
}

}  // namespace rb
