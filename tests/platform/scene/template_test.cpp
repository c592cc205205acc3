/*
 * Builds scenes from JSON template files in a temporary folder and checks the resulting components
 * or the errors reported. Door and Lever are small component types whose Describe functions tell
 * the loader which fields it can read and write. The TemplateTest fixture registers them and owns
 * the folder; a typical test writes its files, makes a Resources over that folder and then asks it
 * to instantiate, warm, load or validate. Errors are compared by file, JSON path and message, and
 * several tests also require that a failed build leaves the scene empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/log_capture.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

enum class Mood { Calm, Angry };
RB_ENUM_NAMES(Mood, {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});

namespace {

class Door : public Component {
 public:
  // The defaults differ from the values that the reading tests expect, so a field that was never
  // read shows up.
  float _delay = 1.0f;
  int _count = 0;
  Mood _mood = Mood::Calm;
  std::vector<Vec2> _points;
  static void Describe(TypeBuilder<Door>& t) {
    t.Field("_delay", &Door::_delay).Field("_count", &Door::_count).Field("_mood", &Door::_mood);
    t.Field("_points", &Door::_points);
  }
};

class Lever : public Component {
 public:
  // Paths start at the object that carries the Lever: "../Door" goes up to its parent and down to
  // the child Door, and "." is the object itself.
  Ref<Door> _door;
  Ref<GameObject> _spawn;
  bool sawDoorInAwake = false;
  static void Describe(TypeBuilder<Lever>& t) { t.Field("_door", &Lever::_door).Field("_spawn", &Lever::_spawn); }

 protected:
  // Recorded at this moment because a later look at _door could not tell whether it was resolved
  // before or after Awake.
  void Awake() override { sawDoorInAwake = static_cast<bool>(_door); }
};

// Names a resource of its own, read when the object is built.
class Poster : public Component {
 public:
  ResourcePath _picture;
  static void Describe(TypeBuilder<Poster>& t) { t.Field("_picture", &Poster::_picture); }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Instance().Register<Door>("Door");
    ComponentRegistry::Instance().Register<Lever>("Lever");
    // The process id keeps test processes that run side by side out of each other's folders;
    // remove_all clears what an earlier run with the same id may have left.
    _dir = std::filesystem::temp_directory_path() / ("rb_templates_" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dir);
    // Write uses a plain ofstream, which creates no folders, so Parts has to exist first.
    std::filesystem::create_directories(_dir / "Parts");
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }
  // The path has no extension, like the template names given to Resources. The temporary stream
  // closes at the end of the statement, so the file is complete before the next step reads it.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(_dir / (path + ".json")) << text;
  }
  std::filesystem::path _dir;
};

TEST_F(TemplateTest, NestedTemplateWithOverridesAndReferences) {
  // The part sets _delay 2 and _count 1. Room's entry for the same component type overrides _delay
  // and adds _mood, so the built Door has 5, 1 and Angry.
  Write("Parts/Door", R"({"name": "Door", "components": [{"type": "Door", "_delay": 2, "_count": 1}]})");
  Write("Room", R"({"name": "Room", "children": [
      {"template": "Parts/Door", "position": [3, 0], "components": [{"type": "Door", "_delay": 5, "_mood": "Angry"}]},
      {"name": "Spawn", "position": [1, 2, 0]},
      {"name": "Lever", "components": [{"type": "Lever", "_door": "../Door", "_spawn": "../Spawn"}]}]})");
  Resources resources({_dir});
  Scene scene;
  std::vector<JsonError> errors;
  GameObject* room = resources.Instantiate(scene, "Room", Vec3{10, 0, 0}, std::nullopt, nullptr, &errors);
  ASSERT_NE(room, nullptr) << (errors.empty() ? "" : errors[0].ToString());
  auto* door = scene.Find("Room/Door")->GetComponent<Door>();
  EXPECT_FLOAT_EQ(door->_delay, 5);
  EXPECT_EQ(door->_count, 1) << "fields not overridden keep the nested template's value";
  EXPECT_EQ(door->_mood, Mood::Angry);
  // Room is placed at x 10 and the nested part at local x 3: 10 + 3 = 13.
  EXPECT_FLOAT_EQ(scene.Find("Room/Door")->transform().position().x, 13);
  auto* lever = scene.Find("Room/Lever")->GetComponent<Lever>();
  EXPECT_TRUE(lever->sawDoorInAwake) << "references resolve before Awake";
  EXPECT_EQ(lever->_door.Get(), door);
  EXPECT_EQ(lever->_spawn.Get(), scene.Find("Room/Spawn"));
}

// Warmed at load, a template and what it names build later without the disk.
TEST_F(TemplateTest, AWarmedTemplateBuildsWithoutReadingItsFilesAgain) {
  ComponentRegistry::Instance().Register<Poster>("Poster");
  Write("Parts/Door", R"({"name": "Door", "components": [{"type": "Door", "_delay": 2}]})");
  Write("Parts/Picture", R"({"width": 3})");
  Write("Room", R"({"name": "Room", "components": [{"type": "Poster", "_picture": "Parts/Picture"}],
      "children": [{"template": "Parts/Door"}]})");
  Resources resources({_dir});
  resources.Warm("Room");
  resources.Warm("Missing");  // nothing to read ahead: left for the build to report
  // With the folder gone a read from disk would fail, so what succeeds below has to come from what
  // Warm kept.
  std::filesystem::remove_all(_dir);
  Scene scene;
  std::vector<JsonError> errors;
  ASSERT_NE(resources.Instantiate(scene, "Room", std::nullopt, std::nullopt, nullptr, &errors), nullptr)
      << (errors.empty() ? "" : errors[0].ToString());
  EXPECT_FLOAT_EQ(scene.Find("Room/Door")->GetComponent<Door>()->_delay, 2);
  auto picture = resources.Json("Parts/Picture");
  ASSERT_NE(picture, nullptr) << "a resource the template names is read ahead too";
  EXPECT_EQ((*picture)["width"], 3);
}

TEST_F(TemplateTest, WrittenFieldsReadBackTheSame) {
  Door door;
  door._delay = 2.5f;
  door._count = 3;
  door._mood = Mood::Angry;
  door._points = {{1, 2}, {3, 4}};
  nlohmann::json doorJson;
  WriteFields(&door, FieldsOf<Door>(), doorJson);
  EXPECT_EQ(doorJson,
            nlohmann::json::parse(R"({"_delay": 2.5, "_count": 3, "_mood": "Angry", "_points": [[1, 2], [3, 4]]})"));
  Lever lever;
  // Only the path is set and nothing is resolved: writing a reference puts out its path.
  lever._door.path = "../Door";
  nlohmann::json leverJson;
  WriteFields(&lever, FieldsOf<Lever>(), leverJson);
  EXPECT_EQ(leverJson, nlohmann::json::parse(R"({"_door": "../Door", "_spawn": ""})"));

  Door back;
  std::vector<JsonError> errors;
  LoadContext ctx;
  ctx.errors = &errors;
  EXPECT_TRUE(ReadFields(&back, FieldsOf<Door>(), doorJson, ctx));
  EXPECT_FLOAT_EQ(back._delay, 2.5f);
  EXPECT_EQ(back._count, 3);
  EXPECT_EQ(back._mood, Mood::Angry);
  EXPECT_EQ(back._points, door._points);
  EXPECT_TRUE(errors.empty());
}

// The path must equal the JSON path of the first error, while words need only occur somewhere in
// its message. The name becomes part of the test's name, so gtest needs it to be unique and made
// of letters, digits or underscores.
struct ErrorCase {
  const char* name;
  const char* json;
  const char* path;
  const char* words;
};

class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TemplateErrors, NameFileAndJsonPathAndLeaveNothingBehind) {
  const ErrorCase& c = GetParam();
  Write("Broken", c.json);
  Resources resources({_dir});
  Scene scene;
  std::vector<JsonError> errors;
  EXPECT_EQ(resources.Instantiate(scene, "Broken", std::nullopt, std::nullopt, nullptr, &errors), nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].file.find("Broken.json"), std::string::npos) << errors[0].ToString();
  EXPECT_EQ(errors[0].path, c.path) << errors[0].ToString();
  EXPECT_NE(errors[0].message.find(c.words), std::string::npos) << errors[0].ToString();
  // However far the build got, no object of it may stay in the scene.
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

// The range cases lie far outside: 1e39 exceeds the largest float, about 3.4e38, and 1e30 does not
// fit an int. Indices in the expected paths count from 0: in _points the second pair, [3], is too
// short, hence _points[1]. The path ends at the offending key itself, even when that key is
// unknown, as with _dealy.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        ErrorCase{"UnknownType", R"({"children": [{"components": [{"type": "Nope"}]}]})",
                  "children[0].components[0].type", "unknown component type"},
        ErrorCase{"UnknownField", R"({"components": [{"type": "Door", "_dealy": 1}]})", "components[0]._dealy",
                  "known fields: _delay"},
        ErrorCase{"WrongType", R"({"components": [{"type": "Door", "_delay": "soon"}]})", "components[0]._delay",
                  "expected a number"},
        ErrorCase{"BadEnum", R"({"components": [{"type": "Door", "_mood": "Sad"}]})", "components[0]._mood",
                  "Calm, Angry"},
        ErrorCase{"BadListElement", R"({"components": [{"type": "Door", "_points": [[1, 2], [3]]}]})",
                  "components[0]._points[1]", "[x, y]"},
        ErrorCase{"DanglingPath", R"({"components": [{"type": "Lever", "_door": "../Nowhere"}]})",
                  "components[0]._door", "no object at path"},
        ErrorCase{"RefToObjectWithoutTheComponent", R"({"components": [{"type": "Lever", "_door": "."}]})",
                  "components[0]._door", "has no such component"},
        ErrorCase{"MissingTemplate", R"({"children": [{"template": "Parts/Gone"}]})", "children[0].template",
                  "cannot load template \"Parts/Gone\""},
        ErrorCase{"UnknownObjectKey", R"({"posit1on": [0, 0]})", "posit1on", "unknown object key"},
        ErrorCase{"PositionBeyondFloat", R"({"position": [1e39, 0]})", "position", "from -1000000 to 1000000"},
        ErrorCase{"AbsurdScale", R"({"scale": [1, -2e6, 1]})", "scale", "element 1 is -2e+06"},
        ErrorCase{"FloatFieldBeyondFloat", R"({"components": [{"type": "Door", "_delay": -1e39}]})",
                  "components[0]._delay", "from -1000000 to 1000000"},
        ErrorCase{"IntFieldBeyondRange", R"({"components": [{"type": "Door", "_count": 1e30}]})",
                  "components[0]._count", "integer out of range"},
        ErrorCase{"ComponentTypeNotText", R"({"components": [{"type": null}]})", "components[0].type",
                  "expected a component type name, got null"},
        ErrorCase{"ChildNameNotText", R"({"children": [{"name": [1]}]})", "children[0].name",
                  "expected a text, got a list"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateTest, ValidateAllFindsEveryBrokenFileAndSurvivesBadJson) {
  Write("Good", R"({"components": [{"type": "Door"}]})");
  Write("Parts/Bad", R"({"components": [{"type": "Door", "_count": 1.5}]})");
  // Cut off after the opening bracket, so it does not parse, yet the other files must still be
  // checked.
  Write("Parts/Garbage", R"({"components": [)");
  Resources resources({_dir});
  auto errors = resources.ValidateAll();
  ASSERT_EQ(errors.size(), 2u);
  std::string all = errors[0].ToString() + "\n" + errors[1].ToString();
  EXPECT_NE(all.find("Bad.json"), std::string::npos) << all;
  EXPECT_NE(all.find("components[0]._count"), std::string::npos) << all;
  EXPECT_NE(all.find("Garbage.json"), std::string::npos) << all;
}

// Instances of parts whose structural keys have the wrong JSON type: reported where written.
TEST_F(TemplateTest, StructuralKeysOfTheWrongTypeAreReportedWhereWritten) {
  // Base is well formed and Odd is not. The first two cases put the bad key in the instance, so
  // Broken.json is blamed; in the last two the instance is fine and Odd.json is blamed, although
  // Broken is what was asked for.
  Write("Parts/Base", R"({"components": [{"type": "Door"}], "children": [{"name": "Knob"}]})");
  Write("Parts/Odd", R"({"components": [{"type": [1]}], "children": [{"name": null}]})");
  struct Case {
    const char* json;
    const char* blamed;  // "file: path: message" start
  } cases[] = {
      {R"({"template": "Parts/Base", "children": [{"name": 5}]})", "Broken.json: children[0].name: expected a text"},
      {R"({"template": "Parts/Base", "components": [{"type": {}}]})",
       "Broken.json: components[0].type: expected a component type name"},
      {R"({"template": "Parts/Odd", "components": [{"type": "Door"}]})",
       "Odd.json: components[0].type: expected a component type name"},
      {R"({"template": "Parts/Odd", "children": [{"name": "Knob"}]})", "Odd.json: children[0].name: expected a text"},
  };
  for (const auto& c : cases) {
    Write("Broken", c.json);
    Resources resources({_dir});
    Scene scene;
    std::vector<JsonError> errors;
    EXPECT_EQ(resources.Instantiate(scene, "Broken", std::nullopt, std::nullopt, nullptr, &errors), nullptr) << c.json;
    std::string all;
    for (const auto& e : errors) all += e.ToString() + "\n";
    EXPECT_NE(all.find(c.blamed), std::string::npos) << c.json << "\n" << all;
    EXPECT_EQ(scene.ObjectCount(), 0u);
    // Validation must find the fault too; a separate Resources makes sure that nothing kept by the
    // build above plays a part.
    EXPECT_FALSE(Resources({_dir}).ValidateAll().empty()) << c.json;
  }
}

TEST_F(TemplateTest, ChildrenNestedTooDeepAreAnErrorNotACrash) {
  // Each of the 200 steps opens one more children list holding one object; then 200 "}]" close
  // them and the last "}" closes Top. That is deeper than the bound of 128 named in the message.
  std::string json = R"({"name": "Top")";
  for (int i = 0; i < 200; ++i) json += R"(, "children": [{"name": "Deeper")";
  for (int i = 0; i < 200; ++i) json += "}]";
  Write("Broken", json + "}");
  Resources resources({_dir});
  Scene scene;
  std::vector<JsonError> errors;
  EXPECT_EQ(resources.Instantiate(scene, "Broken", std::nullopt, std::nullopt, nullptr, &errors), nullptr);
  // Reaching the bound gives a single error, not one for each level beyond it.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].ToString().find("Broken.json: children[0]"), std::string::npos) << errors[0].ToString();
  EXPECT_NE(errors[0].message.find("nested deeper than 128"), std::string::npos) << errors[0].ToString();
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(TemplateTest, TemplateChainTooLongIsAnError) {
  // Link0 names Link1 and so on up to Link199, which names Link200, the only one with components.
  // From Link0 that is 200 steps, over the bound of 128; from Link150 it is 50.
  for (int i = 0; i < 200; ++i) Write("Parts/Link" + std::to_string(i), R"({"template": "Parts/Link)" + std::to_string(i + 1) + "\"}");
  Write("Parts/Link200", R"({"components": [{"type": "Door"}]})");
  Resources resources({_dir});
  std::vector<JsonError> errors;
  EXPECT_EQ(resources.Template("Parts/Link0", errors), nullptr);
  std::string all;
  for (const auto& e : errors) all += e.ToString() + "\n";
  EXPECT_NE(all.find("templates nested deeper than 128"), std::string::npos) << all;
  errors.clear();
  EXPECT_NE(resources.Template("Parts/Link150", errors), nullptr) << "a chain within the bound still loads";
}

// Each bad value is blamed on the file and JSON path where it is written, the map or the part.
TEST_F(TemplateTest, ErrorsNameTheFileThatHoldsTheBadValue) {
  Write("Parts/Door", R"({"name": "Door", "components": [{"type": "Door"}]})");
  Write("Parts/BadDoor", R"({"name": "Door", "components": [{"type": "Door", "_count": 1.5}]})");
  Write("Parts/Room", R"({"children": [{"name": "Knob", "components": [{"type": "Door"}]}]})");
  // Children 0, 1 and 3 hold their bad value in the map itself. Child 2 overrides _delay correctly
  // but uses a part whose _count is 1.5, so the part's file is blamed. Child 3 changes an object
  // inside the part, which it picks out by the name Knob.
  Write("Map", R"({"children": [
      {"template": "Parts/Door", "position": [1e39, 0]},
      {"template": "Parts/Door", "components": [{"type": "Door", "_delay": "soon"}]},
      {"template": "Parts/BadDoor", "components": [{"type": "Door", "_delay": 2}]},
      {"template": "Parts/Room", "children": [{"name": "Knob", "components": [{"type": "Door", "_mood": "Sad"}]}]}]})");
  Resources resources({_dir});
  Scene scene;
  std::vector<JsonError> errors;
  EXPECT_EQ(resources.Instantiate(scene, "Map", std::nullopt, std::nullopt, nullptr, &errors), nullptr);
  std::string all;
  for (const auto& e : errors) all += e.ToString() + "\n";
  EXPECT_EQ(errors.size(), 4u) << all;
  for (const char* blamed : {"Map.json: children[0].position:", "Map.json: children[1].components[0]._delay:",
                             "BadDoor.json: components[0]._count:", "Map.json: children[3].children[0].components[0]._mood:"})
    EXPECT_NE(all.find(blamed), std::string::npos) << blamed << "\n" << all;
}

TEST_F(TemplateTest, OneBrokenPartUsedManyTimesIsReportedOnceWithTheCount) {
  Write("Parts/BadDoor", R"({"components": [{"type": "Door", "_count": 1.5}]})");
  std::string map = R"({"children": [{"template": "Parts/BadDoor"})";
  // One use is there already and the loop adds 29, which makes the 30 in the message.
  for (int i = 1; i < 30; ++i) map += R"(, {"template": "Parts/BadDoor"})";
  Write("Map", map + "]}");
  Resources resources({_dir});
  {
    testing::LogCapture log;
    Scene scene;
    EXPECT_EQ(resources.Instantiate(scene, "Map"), nullptr);
    std::string text = log.Text(LogLevel::Error);
    // One newline means one logged line: equal errors are merged and counted.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("BadDoor.json: components[0]._count: expected an integer, got a number (30 times)"),
              std::string::npos)
        << text;
  }
  auto errors = resources.ValidateAll();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].count, 31) << "once in the part itself, thirty times in the map";
  EXPECT_NE(errors[0].ToString().find("(31 times)"), std::string::npos) << errors[0].ToString();
}

}  // namespace
}  // namespace rb
