#pragma once

#include <memory>

#include "core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class BallData;
class Image;
class Text;
class World;

// One world of the world menu's list: its picture, name, star total and the
// player's ball, under a lock overlay until the world is playable.
class CellWorldUi : public Component {
 public:
  // Every world cell shows this ball.
  struct Message {
    explicit Message(std::shared_ptr<BallData> ballData) : ball(std::move(ballData)) {}
    const std::shared_ptr<BallData> ball;
  };

  static void Describe(TypeBuilder<CellWorldUi>& t);

  void Set(std::shared_ptr<World> world);
  const std::shared_ptr<World>& world() const { return _world; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void ShowBall(const std::shared_ptr<BallData>& ball);
  void ApplyLock();

  Ref<Image> _ball;
  Ref<Image> _lock;
  Ref<Image> _unlock;
  Ref<Text> _name;
  Ref<GameObject> _anim;  // decoration only
  Ref<Text> _totalStar;

  std::shared_ptr<World> _world;
  Subscription _observe;
};

}  // namespace rb
