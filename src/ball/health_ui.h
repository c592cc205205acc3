#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class BallData;
class Image;
class Text;
class TweenAnimation;

// The health display of the gameplay screen: one image per health point (full or
// empty), the lives, the skin's icon, a "xN" counter when health passes 3, and an
// effect when the ball uses one of its own lives.
class HealthUI : public Component {
 public:
  // The ball's health or look changed; BallData is the ball's own record.
  struct Message {
    explicit Message(std::shared_ptr<const ::rb::BallData> ballData) : BallData(std::move(ballData)) {}
    const std::shared_ptr<const ::rb::BallData> BallData;
  };

  static void Describe(TypeBuilder<HealthUI>& t);

 protected:
  void Awake() override;

 private:
  void Show(const ::rb::BallData& ball);
  void OnLifeUsed();

  std::vector<Ref<Image>> _health;
  Ref<Text> _life;
  Ref<Text> _heart;
  ResourcePath _off;
  ResourcePath _on;
  Ref<Image> _icon;
  Ref<Image> _icon2;
  Ref<TweenAnimation> _iconEff;
};

}  // namespace rb
