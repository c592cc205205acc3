/*
 * Loads scene trees from JSON and checks the sprites, lines and particles they produce. The
 * fixture writes a vector sprite and a picture into a temporary folder, opens it through
 * Resources, and registers the render system and the resources with the scene. Trees then go
 * through Load, which collects errors, and Render, whose pixels are compared with positions worked
 * out at 18 pixels per unit. Particle tests step the scene's update by hand with a set frame time.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/offscreen_device.h"
#include "platform/render/particle_system.h"
#include "platform/render/register_render_components.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

void ExpectColor(Color actual, Color expected, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
  EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
  EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

// A content folder with a vector sprite and an image sprite, and a scene that
// renders offscreen at 18 pixels per unit with the origin at (160, 90).
struct SpriteContent : ::testing::Test {
  // The process id keeps test runs that share the temporary directory apart.
  fs::path root = fs::temp_directory_path() / ("rb_sprites_" + std::to_string(::getpid()));
  Scene scene;
  OffscreenDevice device{320, 180};
  RenderSystem system{scene, &device};
  // Declared last and so freed first, which is why the destructor clears the scene before any
  // member goes.
  std::unique_ptr<Resources> resources;

  SpriteContent() {
    // The component types must be known before a tree can name them in its "type" entries.
    RegisterRenderComponents();
    fs::create_directories(root / "Sprites");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(root / "Sprites/dot.json")
        << R"({"shapes": [{"type": "circle", "radius": 1, "fill": "#ff0000"}]})";
    // A 100x100 picture, green on the left half: one unit wide at 100 pixels per unit.
    OffscreenDevice painter(100, 100);
    // The black clear supplies the right half of the picture; the quad below paints just columns 0
    // to 49.
    painter.BeginFrame({0, 0, 0, 1});
    painter.DrawTriangles({{{0, 0}, {0, 1, 0, 1}, {}}, {{50, 0}, {0, 1, 0, 1}, {}}, {{50, 100}, {0, 1, 0, 1}, {}},
                           {{0, 100}, {0, 1, 0, 1}, {}}},
                          {0, 1, 2, 0, 2, 3});
    painter.EndFrame();
    // An EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(painter.SavePng((root / "Sprites/pic.png").string(), nullptr));
    resources = std::make_unique<Resources>(std::vector<fs::path>{root});
    scene.SetService<RenderSystem>(&system);
    scene.SetService<Resources>(resources.get());
  }
  ~SpriteContent() override {
    scene.Clear();
    fs::remove_all(root);
  }

  // Returns null when the tree is refused, with the reasons in errors. The name "test.json" is
  // just a label that the errors carry; no such file is written.
  GameObject* Load(const nlohmann::json& tree, std::vector<JsonError>& errors) {
    return resources->InstantiateJson(scene, tree, "test.json", nullptr, &errors);
  }
};

TEST_F(SpriteContent, SpritesFromFilesAndInlineShapesDraw) {
  auto tree = nlohmann::json::parse(R"({
    "name": "Level",
    "children": [
      {"name": "Camera", "tag": "MainCamera",
       "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}]},
      {"name": "Dot", "position": [-4, 0, 0], "components": [{"type": "SpriteRenderer", "_sprite": "Sprites/dot"}]},
      {"name": "Pic", "position": [4, 0, 0], "scale": [2, 2, 1],
       "components": [{"type": "SpriteRenderer", "_sprite": "Sprites/pic", "_flipX": true}]},
      {"name": "Ground", "position": [0, -4, 0],
       "components": [{"type": "SpriteRenderer", "_sortingOrder": 2, "_shapes": [
         {"type": "polygon", "points": [[-3, 0], [3, 0], [3, 1], [0, 0.5], [-3, 1]],
          "fill": {"gradient": ["#ffffff", "#0000ff"], "direction": "horizontal"}}]}]},
      {"name": "Wire", "components": [{"type": "LineRenderer", "_points": [[-8, 4], [8, 4]], "_width": 0.5,
                                       "_color": [1, 0, 1]}]}
    ]})");
  std::vector<JsonError> errors;
  ASSERT_NE(Load(tree, errors), nullptr);
  ASSERT_TRUE(errors.empty()) << errors[0].ToString();
  system.Render();
  // World x = -4 is 4 * 18 = 72 pixels left of the centre column.
  ExpectColor(device.ReadPixel(160 - 72, 90), {1, 0, 0, 1}, "dot from its JSON file");
  // Flipped: the green half of the picture is on the right, two units wide.
  ExpectColor(device.ReadPixel(160 + 72 + 9, 90), {0, 1, 0, 1}, "picture's green half, flipped");
  // The picture is one unit wide, scaled by two, so it spans 36 pixels around column 232. Nine
  // pixels to either side is the middle of each half.
  ExpectColor(device.ReadPixel(160 + 72 - 9, 90), {0, 0, 0, 1}, "picture's black half");
  // 53 pixels are 2.94 units, just inside the end at 3. The gradient is about 1 percent along
  // there, which is within the tolerance.
  ExpectColor(device.ReadPixel(160 - 53, 90 + 72 - 4), {1, 1, 1, 1}, "terrain's white left end");
  ExpectColor(device.ReadPixel(160 + 53, 90 + 72 - 4), {0, 0, 1, 1}, "terrain's blue right end");
  // 14 pixels are 0.78 units above the ground's origin, over the notch at 0.5 but below the ends
  // at 1. Filling the outline as if it were convex would colour this pixel.
  ExpectColor(device.ReadPixel(160, 90 + 72 - 14), {0, 0, 0, 1}, "terrain's notch stays open");
  ExpectColor(device.ReadPixel(20, 90 - 72), {1, 0, 1, 1}, "line");
}

TEST_F(SpriteContent, BadShapesNameTheFileAndPathAndMissingSpritesAreSurvived) {
  // The path and message are matched as parts of the reported text, so the reported path may have
  // the component's place in front.
  struct Case {
    const char* shape;
    const char* path;
    const char* message;
  } cases[] = {
      {R"({"type": "blob"})", "_shapes[0].type", "unknown shape type \"blob\""},
      {R"({"type": "circle", "radius": "big"})", "_shapes[0].radius", "expected a number"},
      {R"({"type": "circle", "size": [1, 1]})", "_shapes[0].size", "unknown key \"size\" for a circle"},
      {R"({"type": "polygon", "points": [[0, 0], [1, 0]]})", "_shapes[0].points", "at least 3 points"},
      {R"({"type": "box", "fill": {"gradient": ["#ffffff"]}})", "_shapes[0].fill.gradient", "two colours"},
      {R"({"type": "star", "outline": {"width": 0.1, "colour": "#000000"}})", "_shapes[0].outline.colour",
       "unknown key"},
  };
  for (const auto& c : cases) {
    auto tree = nlohmann::json::parse(std::string(R"({"name": "Bad", "components": [{"type": "SpriteRenderer",
        "_shapes": [)") + c.shape + "]}]}");
    std::vector<JsonError> errors;
    // One bad inline shape refuses the whole tree and is reported as exactly one error.
    EXPECT_EQ(Load(tree, errors), nullptr) << c.shape;
    ASSERT_EQ(errors.size(), 1u) << c.shape;
    EXPECT_EQ(errors[0].file, "test.json");
    EXPECT_NE(errors[0].path.find(c.path), std::string::npos) << errors[0].ToString();
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
  }

  // A sprite file that is missing or broken draws nothing; the frame still renders.
  std::ofstream(root / "Sprites/broken.json") << R"({"shapes": [{"type": "circle", "radius": -})";
  std::vector<JsonError> errors;
  auto tree = nlohmann::json::parse(R"({"name": "Two", "children": [
      {"name": "A", "components": [{"type": "SpriteRenderer", "_sprite": "Sprites/nothing"}]},
      {"name": "B", "components": [{"type": "SpriteRenderer", "_sprite": "Sprites/broken"}]}]})");
  // Unlike a bad inline shape, a sprite name that cannot be loaded does not stop the objects from
  // being made.
  ASSERT_NE(Load(tree, errors), nullptr);
  system.Render();
  // A second frame checks that rendering goes on after the failed sprites have been met once.
  system.Render();
  // No camera was added to this scene, so the frame shows the default background.
  ExpectColor(device.ReadPixel(160, 90), RenderSystem::kDefaultBackground, "nothing drawn");
  std::vector<JsonError> direct;
  EXPECT_EQ(SpriteAsset::Load(*resources, "Sprites/nothing", direct), nullptr);
  ASSERT_EQ(direct.size(), 1u);
  EXPECT_NE(direct[0].message.find("Sprites/nothing"), std::string::npos);
}

TEST_F(SpriteContent, ParticlesAreDeterministicAndFollowPlayPauseStop) {
  // Builds a system from JSON with everything but the seed and looping held equal. A and B share
  // both, so their counts must agree.
  auto make = [&](const char* name, int seed, bool loop) -> ParticleSystem& {
    auto tree = nlohmann::json{{"name", name},
                               {"components",
                                {{{"type", "ParticleSystem"}, {"_rate", 30}, {"_lifetime", 0.5}, {"_seed", seed},
                                  {"_loop", loop}, {"_duration", 1.0}, {"_gravity", 9.8}}}}};
    std::vector<JsonError> errors;
    GameObject* object = Load(tree, errors);
    EXPECT_TRUE(object && errors.empty());
    return *object->GetComponent<ParticleSystem>();
  };
  ParticleSystem& a = make("A", 7, false);
  ParticleSystem& b = make("B", 7, false);
  ParticleSystem& looping = make("C", 7, true);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      // A set step of 1/60 makes the counts depend on the number of frames and not on the clock:
      // 30 frames are half a second.
      scene.time().deltaTime = 1.0 / 60;
      scene.RunUpdate();
    }
  };
  frames(30);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_EQ(a.particleCount(), 15);  // 30 per second for half a second, none old enough to die
  EXPECT_EQ(b.particleCount(), a.particleCount());
  system.Render();
  frames(40);  // past the one-second duration
  // 70 frames are 1.17 seconds, beyond the duration of 1.0; looping carries the third system on.
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(looping.isPlaying());
  frames(40);  // and past the last particle's lifetime
  // The last particles are born by 1.0 and live 0.5, so by 110 frames, or 1.83 seconds, none
  // remain. The looping system holds steady at 30 * 0.5 = 15.
  EXPECT_EQ(a.particleCount(), 0);
  EXPECT_EQ(looping.particleCount(), 15);

  looping.Pause();
  frames(30);
  // These 30 frames equal a full lifetime, so a pause must halt ageing as well as emission.
  EXPECT_EQ(looping.particleCount(), 15);
  EXPECT_FALSE(looping.isPlaying());
  looping.Stop();
  looping.Emit(3);
  // Stop leaves the 15 living particles alone, and Emit still adds its 3 to a stopped system.
  EXPECT_EQ(looping.particleCount(), 18);
  // One second is twice the lifetime: after Stop the particles age again and no new ones replace
  // them.
  frames(60);
  EXPECT_EQ(looping.particleCount(), 0);
}

}  // namespace
}  // namespace rb
