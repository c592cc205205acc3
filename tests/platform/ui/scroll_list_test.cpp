#include "platform/ui/scroll_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/tween/tween_engine.h"
#include "platform/ui/ui_event_system.h"
#include "ui_fixture.h"

namespace rb {
namespace {

// Twenty cells of 100 canvas pixels; counts the cells it had to make.
struct Numbers : ScrollListDataSource {
  Scene& scene;
  ScrollList* list = nullptr;
  int count = 20;
  int created = 0;
  int reusedCalls = 0;
  std::map<GameObject*, int> shown;  // cell -> index it holds

  explicit Numbers(Scene& s) : scene(s) {}
  int CellCount() override { return count; }
  GameObject& CellForIndex(int index, GameObject* reused) override {
    GameObject* cell = reused;
    if (cell) ++reusedCalls;
    else {
      ++created;
      cell = &scene.CreateObject("Cell", &list->content());
    }
    shown[cell] = index;
    return *cell;
  }
};

class ScrollListTest : public ::testing::Test {
 protected:
  test::UiScene ui;
  Canvas& canvas = ui.MakeCanvas("Canvas");
  // A 300-pixel-tall viewport centred on the screen: y 210..510 in canvas pixels.
  GameObject& viewport = ui.MakeRect("List", canvas.transform(), {640, 360}, {400, 300});
  ScrollList& list = viewport.AddComponent<ScrollList>();
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  Numbers numbers{ui.scene};

  void SetUp() override {
    numbers.list = &list;
    list.SetCellSize({400, 100});
    list.SetDataSource(Handle<ScrollListDataSource>(&numbers, alive));
    list.ReloadData();
  }
};

TEST_F(ScrollListTest, OnlyVisibleCellsExistAndAreRecycled) {
  EXPECT_EQ(list.VisibleIndices(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(numbers.created, 3);
  EXPECT_FLOAT_EQ(list.maxScrollPosition(), 1700);

  list.SetScrollPosition(150);
  EXPECT_EQ(list.VisibleIndices(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(numbers.created, 4) << "cell 0 went back into use";
  EXPECT_EQ(numbers.reusedCalls, 1);
  // Cell 1 starts 100 pixels down the list: 50 pixels above the viewport's top at 510.
  auto* rt = list.CellAt(1)->GetComponent<RectTransform>();
  EXPECT_EQ(rt->rect().max.y - rt->rect().min.y, 100);
  EXPECT_FLOAT_EQ(rt->ToCanvas().Apply(rt->rect().max).y, 560);

  list.SetScrollPosition(1e9f);
  EXPECT_EQ(list.scrollPosition(), 1700);
  EXPECT_EQ(list.VisibleIndices(), (std::vector<int>{17, 18, 19}));
  EXPECT_EQ(numbers.created, 4);

  numbers.count = 2;
  list.ReloadData();
  EXPECT_EQ(list.scrollPosition(), 0) << "clamped to the shorter content";
  EXPECT_EQ(list.VisibleIndices(), (std::vector<int>{0, 1}));
  EXPECT_EQ(numbers.created, 4);
  EXPECT_EQ(numbers.shown[list.CellAt(1)], 1);
}

TEST_F(ScrollListTest, JumpToIndexCompletesOnce) {
  TweenEngine tweens;
  ui.scene.SetService(&tweens);
  int firstDone = 0, done = 0;
  list.JumpToIndex(15, 0, 0, Ease::Linear, 0.5f, [&] { ++firstDone; });
  tweens.Update(0, 0.1);
  // Centre cell 10 in the viewport: a later jump replaces the first one.
  list.JumpToIndex(10, 0.5f, 0.5f, Ease::OutQuad, 0.5f, [&] { ++done; });
  for (int i = 0; i < 20; ++i) tweens.Update(0, 0.05);  // the real clock: runs while paused
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(list.scrollPosition(), 1050 - 150);
  EXPECT_EQ(numbers.shown[list.CellAt(10)], 10);

  list.JumpToIndex(0, 0, 0, Ease::Linear, 0, [&] { ++done; });
  EXPECT_EQ(done, 2) << "no duration: there at once";
  EXPECT_EQ(list.scrollPosition(), 0);
  ui.scene.SetService<TweenEngine>(nullptr);
}

TEST_F(ScrollListTest, DraggingScrollsInsteadOfClicking) {
  // A button on cell 1 (canvas y 310..410).
  GameObject* cell = list.CellAt(1);
  cell->AddComponent<Image>();
  Button& button = cell->AddComponent<Button>();
  int clicks = 0;
  auto sub = button.onClick().Connect([&] { ++clicks; });

  UiEventSystem events;
  auto send = [&](InputEventKind kind, Vec2 screen) {
    return events.HandlePointer(ui.scene, InputEvent::Pointer(kind, screen));
  };
  EXPECT_TRUE(send(InputEventKind::PointerDown, {640, 360}));
  EXPECT_TRUE(button.isPressed());
  send(InputEventKind::PointerMove, {640, 300});  // pushed 60 pixels up
  EXPECT_FALSE(button.isPressed()) << "the list took the gesture";
  send(InputEventKind::PointerUp, {640, 300});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(list.scrollPosition(), 60);

  // Outside the viewport, cells are clipped away: nothing is hit there.
  list.SetScrollPosition(0);
  EXPECT_EQ(UiEventSystem::Raycast(ui.scene, {640, 100}), nullptr);
}

}  // namespace
}  // namespace rb
