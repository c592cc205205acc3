/*
 * Checks when the scene calls its components, when destroyed objects really go away, and how
 * transforms nest and are looked up. Recorder components append each callback to one shared log,
 * and the tests compare that log with the exact expected order. The scene's phases are run by
 * hand, so destruction takes effect just where FlushDestroyed is called. The transform tests
 * compare world positions, paths and parent links instead of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/base/programming_error.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace rb {
namespace {

// Shared by all recorders in the process, so a test that reads it clears it first, and often again
// after its setup.
std::vector<std::string> gLog;

class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : _id(std::move(id)) {}
  // The hooks run after their own log entry, so whatever they cause is logged later. On an active
  // object AddComponent calls Awake and OnEnable before it returns, so a hook set on its result is
  // too late for that first call.
  std::function<void(Recorder&)> onAwake;
  std::function<void()> onEnable;

 protected:
  void Awake() override {
    gLog.push_back(_id + ".Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    gLog.push_back(_id + ".OnEnable");
    if (onEnable) onEnable();
  }
  void Start() override { gLog.push_back(_id + ".Start"); }
  void FixedUpdate() override { gLog.push_back(_id + ".FixedUpdate"); }
  void Update() override { gLog.push_back(_id + ".Update"); }
  void LateUpdate() override { gLog.push_back(_id + ".LateUpdate"); }
  void OnDisable() override { gLog.push_back(_id + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(_id + ".OnDestroy"); }

 private:
  std::string _id;
};

// One frame in the order the scene expects, with destruction last so that objects stay valid
// through all the phases.
void Frame(Scene& scene) {
  scene.RunFixedUpdate();
  scene.RunUpdate();
  scene.RunLateUpdate();
  scene.FlushDestroyed();
}

TEST(Lifecycle, InstanceAwakesAllBeforeAnyEnableThenStartsBeforeUpdate) {
  gLog.clear();
  Scene scene;
  // Between BeginInstance and EndInstance the callbacks are held back; otherwise each AddComponent
  // on these active objects would awake its component at once.
  scene.BeginInstance();
  GameObject& root = scene.CreateObject("Root");
  root.AddComponent<Recorder>("a");
  GameObject& child = scene.CreateObject("Child", &root.transform());
  child.AddComponent<Recorder>("b");
  EXPECT_TRUE(gLog.empty()) << "nothing runs while the instance is built";
  scene.EndInstance(root);
  Frame(scene);
  // Both components awake before either is enabled, and both start before the first update phase,
  // which here is FixedUpdate.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start", "b.Start",
                                            "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                            "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWaitsForActivationAndDisableEnablePairs) {
  gLog.clear();
  Scene scene;
  GameObject& o = scene.CreateObject("O");
  // Deactivated before the component is added, which puts off its Awake until the object is
  // activated.
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>("r");
  EXPECT_TRUE(gLog.empty());
  o.SetActive(true);
  r.SetEnabled(false);
  // Disabling twice must log a single OnDisable, as the second call changes nothing.
  r.SetEnabled(false);
  r.SetEnabled(true);
  o.SetActive(false);
  // Awake appears once, however often the component is enabled again.
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.OnDisable"}));
}

TEST(Lifecycle, ParentDeactivationReachesChildrenButNotInactiveOnes) {
  gLog.clear();
  Scene scene;
  GameObject& parent = scene.CreateObject("P");
  GameObject& on = scene.CreateObject("On", &parent.transform());
  GameObject& off = scene.CreateObject("Off", &parent.transform());
  on.AddComponent<Recorder>("on");
  off.SetActive(false);
  off.AddComponent<Recorder>("off");
  // Drops the callbacks from the setup, so that the log holds just the parent's two switches.
  gLog.clear();
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"on.OnDisable", "on.OnEnable"}));
  // Its own switch is still off, so an active parent does not bring it back.
  EXPECT_FALSE(off.activeInHierarchy());
}

TEST(Lifecycle, AnActivationInsideOnEnableFinishesBeforeTheOuterOneGoesOn) {
  gLog.clear();
  Scene scene;
  GameObject& parent = scene.CreateObject("P");
  GameObject& first = scene.CreateObject("A", &parent.transform());
  GameObject& second = scene.CreateObject("B", &parent.transform());
  GameObject& other = scene.CreateObject("Q");
  GameObject& otherChild = scene.CreateObject("QC", &other.transform());
  parent.SetActive(false);
  other.SetActive(false);
  // The hook can be set here because the parent is inactive, so OnEnable has yet to run.
  first.AddComponent<Recorder>("a").onEnable = [&other] { other.SetActive(true); };
  second.AddComponent<Recorder>("b");
  other.AddComponent<Recorder>("q");
  otherChild.AddComponent<Recorder>("qc");
  gLog.clear();
  parent.SetActive(true);
  // The nested walk through Q and QC ends before B is reached. Here each object awakes and is
  // enabled before the next one, unlike an instance, where all awake first.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "q.Awake", "q.OnEnable", "qc.Awake",
                                            "qc.OnEnable", "b.Awake", "b.OnEnable"}));
  // The walks leave nothing behind: a later one starts clean.
  gLog.clear();
  other.SetActive(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"q.OnDisable", "qc.OnDisable"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsInTheNextPhase) {
  gLog.clear();
  Scene scene;
  GameObject& o = scene.CreateObject("O");
  auto& r = o.AddComponent<Recorder>("r");
  r.onAwake = nullptr;
  // Gets the Start of r out of the way, so the log compared below begins with a plain Update.
  scene.RunUpdate();
  gLog.clear();
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject().AddComponent<Recorder>("late");
    }
  };
  // Added after r, so r.Update comes before the new component's Awake in the same phase.
  o.AddComponent<Spawner>();
  scene.RunUpdate();
  scene.RunLateUpdate();
  scene.RunUpdate();
  // The newcomer is awake and enabled at once but gets neither Update nor LateUpdate in that
  // frame. Its Start falls between r.LateUpdate and the next r.Update, and its first Update
  // follows.
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Update", "late.Awake", "late.OnEnable", "r.LateUpdate", "late.Start",
                                            "r.Update", "late.Update"}));
}

TEST(Destruction, DeferredToEndOfFrameWithChildrenAndHandlesGoEmpty) {
  gLog.clear();
  Scene scene;
  GameObject& parent = scene.CreateObject("P");
  parent.AddComponent<Recorder>("p");
  GameObject& child = scene.CreateObject("C", &parent.transform());
  auto& c = child.AddComponent<Recorder>("c");
  Handle<GameObject> parentHandle = parent.handle();
  Handle<Recorder> childHandle = HandleTo(&c);
  int timerFired = 0;
  // The component's bag owns the timer, so the timer must end with the component although the
  // scene's timers live on.
  c.bag() += scene.gameTimers().After(0.5, [&] { ++timerFired; });
  scene.RunUpdate();
  gLog.clear();
  scene.Destroy(parent);
  EXPECT_TRUE(parentHandle) << "still there until the end of the frame";
  scene.RunLateUpdate();
  scene.FlushDestroyed();
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(scene.ObjectCount(), 0u);
  // Goes well past the 0.5 at which the timer was due.
  scene.gameTimers().Advance(1.0);
  EXPECT_EQ(timerFired, 0) << "the bag of a destroyed component ends its timers";
  // The parent's component is disabled and destroyed before the child's, and each is disabled
  // before it is destroyed.
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
}

TEST(Destruction, DelayedDestroyWaitsForGameTime) {
  Scene scene;
  GameObject& o = scene.CreateObject("O");
  Handle<GameObject> h = o.handle();
  scene.Destroy(o, 1.0);
  scene.time().time = 0.5;
  scene.FlushDestroyed();
  EXPECT_TRUE(h);
  // The object is due at exactly 1.0, so reaching that time is enough; it need not be passed.
  scene.time().time = 1.0;
  scene.FlushDestroyed();
  EXPECT_FALSE(h);
}

TEST(Destruction, DestroyingAComponentKeepsItsObject) {
  gLog.clear();
  Scene scene;
  GameObject& o = scene.CreateObject("O");
  auto& r = o.AddComponent<Recorder>("r");
  scene.Destroy(r);
  scene.FlushDestroyed();
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(scene.ObjectCount(), 1u);
  EXPECT_EQ(gLog.back(), "r.OnDestroy");
}

TEST(Transform, WorldPositionFollowsRotatedScaledParent) {
  Scene scene;
  GameObject& parent = scene.CreateObject("P");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = scene.CreateObject("C", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  Vec3 p = child.transform().position();
  // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by the
  // parent to (10, 2).
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // Sets the world position, so the local one has to be worked back through the parent: (0, 5)
  // scales to (0, 10), turns to (-10, 0) and lands on the origin.
  child.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
  EXPECT_NEAR(child.transform().position().y, 0, 1e-5);
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().localPosition().x, 0, 1e-5);
  EXPECT_EQ(scene.Find("P"), &parent);
  // Without a parent the child is a root itself, next to P.
  EXPECT_EQ(scene.Roots().size(), 2u);
}

TEST(Transform, FindByPathAndComponentLookupInChildren) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& a = scene.CreateObject("A", &root.transform());
  GameObject& b = scene.CreateObject("B", &a.transform());
  auto& r = b.AddComponent<Recorder>("x");
  EXPECT_EQ(scene.Find("Root/A/B"), &b);
  GameObject& second = scene.CreateObject("B", &a.transform());
  // The index counts from 0 among the siblings that share the name, and an index past the last one
  // finds nothing.
  EXPECT_EQ(scene.Find("Root/A/B[1]"), &second) << "the second child named B";
  EXPECT_EQ(scene.Find("Root/A/B[0]"), &b);
  EXPECT_EQ(scene.Find("Root/A/B[2]"), nullptr);
  EXPECT_EQ(b.transform().Find("../.."), &root.transform());
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &r);
  a.SetActive(false);
  // An inactive object on the way hides everything below it, unless the search is told to include
  // inactive ones.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &r);
  // Asking for the base type still gives one result, so the transforms are not counted among the
  // components.
  EXPECT_EQ(root.GetComponentsInChildren<Component>(true).size(), 1u);
}

TEST(Transform, BadChildIndexAndLoopingParentAreReportedAndChangeNothing) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& a = scene.CreateObject("A", &root.transform());
  GameObject& b = scene.CreateObject("B", &a.transform());
  a.transform().SetLocalPosition({1, 0, 0});
  testing::LogCapture capture;
  // Held to the end of the test, so that the calls below return after reporting their errors and
  // the state can be checked.
  SurviveProgrammingErrors survive;

  for (int index : {-1, 1, 7}) EXPECT_EQ(a.transform().GetChild(index), nullptr) << index;
  EXPECT_EQ(a.transform().GetChild(0), &b.transform());
  EXPECT_TRUE(capture.Has("Transform \"A\": no child at index 7 (it has 0..0)"));

  // A transform can go neither under itself nor under its own child, as both would close a loop;
  // the old parent has to stay.
  for (GameObject* under : {&a, &b}) {
    a.transform().SetParent(&under->transform());
    EXPECT_EQ(a.transform().parent(), &root.transform()) << under->name;
  }
  root.transform().SetParent(&b.transform());
  EXPECT_EQ(root.transform().parent(), nullptr);
  EXPECT_EQ(root.transform().children(), std::vector<Transform*>{&a.transform()});
  EXPECT_EQ(a.transform().children(), std::vector<Transform*>{&b.transform()});
  EXPECT_EQ(a.transform().localPosition(), Vec3(1, 0, 0));
  EXPECT_TRUE(capture.Has("Transform \"Root\": cannot be parented under \"B\""));
  // Three bad indices, two refused parents for A and one for Root make six lines, so each mistake
  // is reported once.
  EXPECT_EQ(capture.lines.size(), 6u) << capture.Text(LogLevel::Error);
}

}  // namespace
}  // namespace rb
