/*
 * Plays from the menu through level 1 to the win popup, opens the video there, skips it, and
 * compares the save and the coin balance from before and after. The script does the clicking while
 * the test steps frames by hand and watches for the overlay. What the overlay shows has to be
 * gathered while it is open, since it is gone by the time of the checks.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/command_line.h"
#include "app/runner.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "services/video_footage_player.h"

namespace rb {
namespace {

// The desktop video shows a skin the player does not own rolling through a
// recorded run, and watching it changes nothing of the save or the coins:
// only the reward (not taken here: the video is skipped) would.
TEST(VideoFootage, ShowsALockedSkinAndLeavesTheSaveAlone) {
  auto solution = std::filesystem::path(RB_CONTENT_DIR) / "Solutions" / "map_1.json";
  auto script = std::filesystem::temp_directory_path() / "rb_video_footage_script.json";
  std::ofstream(script) << R"([
    {"waitFor": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn"}, {"frames": 1},
    {"click": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn"},
    {"replay": ")" + solution.generic_string() + R"("},
    {"waitFor": "Main/PopupWin/Panel/Video", "timeout": 20}, {"frames": 30},
    {"click": "Main/PopupWin/Panel/Video"}, {"frames": 120},
    {"click": "RewardedVideo/Skip"}, {"frames": 30}])";
  CommandLine cl;
  cl.headless = true;
  cl.scriptFile = script.string();
  Runner runner(cl);
  ASSERT_TRUE(runner.Start());
  Scene& scene = runner.engine().scene();

  nlohmann::json before;
  bool seen = false;
  int framesAfter = 0;
  std::string caption;
  std::size_t footageFrame = 0;
  // The loop normally ends 20 frames after the overlay closes, which gives a late write time to
  // show up in the store. The cap of 4000 frames, about 67 s, ends a run in which the video never
  // opens.
  for (int frame = 0; frame < 4000 && framesAfter < 20; ++frame) {
    runner.HeadlessFrame();
    GameObject* overlay = scene.Find("RewardedVideo");
    // Taken again on each frame until the overlay appears, so the last one before the video is
    // kept. Without the test of seen it would be retaken after the video closed, and the
    // comparison would prove nothing.
    if (!seen && !overlay && scene.Find("Main/PopupWin/Panel/Video")) {
      nlohmann::json report = runner.Report();
      before = {{"store", report["store"]}, {"coins", report["coinBalance"]}};
    }
    if (overlay) {
      seen = true;
      if (auto* text = scene.Find("RewardedVideo/Screen/Caption")->GetComponent<Text>()) caption = text->text();
      // The maximum keeps the furthest frame reached, even if a later reading is lower.
      if (auto* footage = scene.FindFirst<VideoFootagePlayer>()) footageFrame = std::max(footageFrame, footage->frame());
    } else if (seen) {
      ++framesAfter;
    }
  }
  ASSERT_TRUE(seen) << "the video never opened: " << runner.Report().dump();
  EXPECT_GT(footageFrame, 30u) << "the footage moved";
  EXPECT_FALSE(caption.empty());
  EXPECT_EQ(caption.rfind("Classic", 0), std::string::npos) << "the starting ball is owned: " << caption;
  nlohmann::json report = runner.Report();
  nlohmann::json after = {{"store", report["store"]}, {"coins", report["coinBalance"]}};
  EXPECT_EQ(before.dump(), after.dump());
  EXPECT_FALSE(report.contains("errors")) << report["errors"].dump();
}

}  // namespace
}  // namespace rb
