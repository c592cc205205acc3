#pragma once

#include <vector>

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

class CameraManager;
class CheckPoint;
class Collider2D;
class ICameraUser;

// The root of a level map. Finds the checkpoints (numbering them in hierarchy
// order), the start and end markers, and moves the start point and the camera's
// left bound when the ball revives. Anchors are world units.
class MapManager : public Component {
 public:
  static void Describe(TypeBuilder<MapManager>& t);

  void SetCam(CameraManager* cam);
  // Revive at checkpoint `id`: it becomes the only start point.
  void SetCheckPoint(int id);
  // Puts the body of `col` at the current start point.
  void SetCheckPoint(Collider2D& col);

  // The start marker of the map's start checkpoint, or null.
  Transform* StartMap() const;
  // The last direct child named "...EndMap...", or null.
  Transform* EndMap() const;
  Vec2 AnchorBottomLeft() const { return _anchorBottomLeft; }
  Vec2 AnchorTopRight() const { return _anchorTopRight; }
  // In hierarchy order; the index is each checkpoint's Id.
  std::vector<CheckPoint*> CheckPoints() const;
  // The first checkpoint whose StartPoint is set, or null.
  CheckPoint* FirstStartPoint() const;
  // The elements the map hands the camera to (its stars), in hierarchy order.
  std::vector<ICameraUser*> CameraUsers() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void HandCameraToUsers();

  std::vector<Handle<ICameraUser>> _cameraUsers;
  std::vector<Handle<CheckPoint>> _checkPoint;
  Handle<GameObject> _startMap;
  Handle<GameObject> _endMap;
  Vec2 _anchorBottomLeft;
  Vec2 _anchorTopRight;
  Handle<CameraManager> _cam;
};

}  // namespace rb
