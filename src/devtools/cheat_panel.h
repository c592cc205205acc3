#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;

// The developers' hidden panel: a quick burst of taps while the settings screen shows opens
// it; its buttons grant coins and items and unlock skins and levels. It hides whenever the
// settings screen does.
class CheatPanel : public Component {
 public:
  static void Describe(TypeBuilder<CheatPanel>& t);

  bool IsOpen() const;

  void AddCoin();
  void AddMagnet();
  void AddLife();
  void UnlockAllBall();
  // Writes the level's unlock key straight to the store; a level already loaded sees it
  // on the next launch.
  static void UnlockLevel(int id);
  // Every world up to the end map, and every map before it.
  void UnlockAllLv();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void WatchTaps();
  void WatchCanvas();

  Ref<GameObject> _pannelTest;
  Ref<Canvas> _canvasSetting;
  int _count = 5;
  // Real-clock seconds without a tap that close a burst.
  double _burstPause = 0.4;
  Ref<Button> _addCoin;
  Ref<Button> _addMagnet;
  Ref<Button> _addLife;
  Ref<Button> _unlockAllBall;
  Ref<Button> _unlockAllLv;
  Ref<Button> _unlockLv15;
  Ref<Button> _unlockLv30;
  Ref<Button> _setting;
  // The panel covers the settings screen's own close button, so it has one of its own.
  Ref<Button> _close;

  int _taps = 0;
  double _lastTap = 0;
  int _canvasWasEnabled = -1;  // -1 before the first frame
};

}  // namespace rb
