#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace rb {
namespace {

std::vector<std::string> gCalls;

class Ticker : public Component {
 public:
  explicit Ticker(std::string id) : _id(std::move(id)) {}
  std::function<void()> onUpdate;
  void Rest(bool resting) { SetPhaseResting(kUpdatePhase, resting); }

 protected:
  void Update() override {
    gCalls.push_back(_id);
    if (onUpdate) onUpdate();
  }

 private:
  std::string _id;
};

struct LateOnly : Component {
  void LateUpdate() override {}
};
struct FixedAndLate : LateOnly {
  void FixedUpdate() override {}
};
struct StartOnly : Component {
  void Start() override {}
};

TEST(RunLists, PhasesFollowTheCallbacksATypeOverrides) {
  EXPECT_EQ(Component::PhasesOf<Ticker>(), Component::kUpdatePhase);
  EXPECT_EQ(Component::PhasesOf<LateOnly>(), Component::kLatePhase);
  EXPECT_EQ(Component::PhasesOf<FixedAndLate>(), Component::kFixedPhase | Component::kLatePhase);
  EXPECT_EQ(Component::PhasesOf<StartOnly>(), 0);
  EXPECT_EQ(Component::PhasesOf<Component>(), 0);
}

// A component resting from a phase is skipped until it asks back, and keeps its place;
// resting outlasts a disable, and asking back while disabled runs nothing.
TEST(RunLists, ARestingComponentIsSkippedUntilItAsksBackInItsPlace) {
  gCalls.clear();
  Scene scene;
  GameObject& o = scene.CreateObject("O");
  auto& a = o.AddComponent<Ticker>("a");
  auto& b = o.AddComponent<Ticker>("b");
  o.AddComponent<Ticker>("c");
  b.Rest(true);
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "c"}));
  b.SetEnabled(false);
  b.SetEnabled(true);
  gCalls.clear();
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "c"}));
  // Asked back by a component ahead of it in the same walk: called in its place.
  a.onUpdate = [&] { b.Rest(false); };
  gCalls.clear();
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "b", "c"}));
  a.onUpdate = nullptr;
  b.SetEnabled(false);
  b.Rest(false);
  gCalls.clear();
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "c"}));
}

// The lists must call exactly who a walk over every component would, in creation order.
TEST(RunLists, EditsDuringAPhaseAndReEnablingKeepCreationOrder) {
  gCalls.clear();
  Scene scene;
  GameObject& o = scene.CreateObject("O");
  auto& early = o.AddComponent<Ticker>("early");
  auto& a = o.AddComponent<Ticker>("a");
  o.AddComponent<Ticker>("b");
  auto& c = o.AddComponent<Ticker>("c");
  auto& d = o.AddComponent<Ticker>("d");
  GameObject& child = scene.CreateObject("Child", &o.transform());
  child.AddComponent<Ticker>("child");
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"early", "a", "b", "c", "d", "child"}));

  early.SetEnabled(false);
  d.SetEnabled(false);
  child.SetActive(false);
  gCalls.clear();
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "b", "c"}));

  // Behind the walk: waits for the next phase; ahead of it: called in its place.
  a.onUpdate = [&] {
    early.SetEnabled(true);
    c.SetEnabled(false);
    d.SetEnabled(true);
    child.SetActive(true);
  };
  gCalls.clear();
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "b", "d", "child"}));

  a.onUpdate = nullptr;
  c.SetEnabled(true);
  gCalls.clear();
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"early", "a", "b", "c", "d", "child"}));

  // Destroyed in a phase: not called again, even before the end of the frame.
  a.onUpdate = [&] { scene.Destroy(child); };
  gCalls.clear();
  scene.RunUpdate();
  a.onUpdate = nullptr;
  scene.FlushDestroyed();
  scene.RunUpdate();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"early", "a", "b", "c", "d", "early", "a", "b", "c", "d"}));
}

}  // namespace
}  // namespace rb
