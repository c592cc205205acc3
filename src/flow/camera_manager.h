#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Camera;

// The gameplay camera. Off until a level is played; shows the current world's
// background, follows the ball each physics step and keeps the view inside the
// map's anchors (world units).
class CameraManager : public Component {
 public:
  static void Describe(TypeBuilder<CameraManager>& t);

  void SetTarget(Transform* target);
  void SetStartEndView(Transform* start, Transform* end);
  // Stores the anchors, then measures the view and snaps to the lower-left end of the range.
  void SetAnchor(Vec2 anchorBottomLeft, Vec2 anchorTopRight);
  // Stores the anchors and recomputes the range from the last measured view, without moving.
  void SetNewAnchorCam(Vec2 anchorBottomLeft, Vec2 anchorTopRight);
  void Play();

  bool isPlaying() const { return _isPlaying; }
  Vec2 anchorBottomLeft() const { return _anchorBottomLeft; }
  Vec2 anchorTopRight() const { return _anchorTopRight; }
  // The range the camera's centre may take.
  Vec2 centerCamBottomLeft() const { return _centerCamBottomLeft; }
  Vec2 centerCamTopRight() const { return _centerCamTopRight; }
  GameObject* background() const { return _bg.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void StartView();
  void Measure();
  void CreateBackground();
  void DestroyBackground();

  Handle<GameObject> _target;
  Vec2 _anchorBottomLeft;
  Vec2 _anchorTopRight;
  Camera* _camera = nullptr;  // on this object, so it lives as long as we do
  float _moothSpeed = 0.125f;
  Handle<GameObject> _head;
  Handle<GameObject> _tail;
  Vec2 _topRight;
  Vec2 _bottomLeft;
  Vec2 _centerCamBottomLeft;
  Vec2 _centerCamTopRight;
  bool _isPlaying = false;
  Handle<GameObject> _bg;
  int _curWorldId = -1;
};

}  // namespace rb
