/*
 * SetSkin applies a skin to the icon and the face at once, then makes the ball laugh. ChangeSkin
 * stores the skin as the temporary in-game ball, starts an effect, and calls SetSkin a quarter of
 * a second later, while the effect still has time to run.
 */
#include "ball/anim_ball_player.h"
#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"

namespace rb {

namespace {
constexpr double kSkinChangeDelay = 0.25;
constexpr double kSkinEffectTime = 3;
}  // namespace

void Player::SetSkin(const std::shared_ptr<BallData>& skin) {
  if (!skin) return;
  if (SpriteRenderer* icon = _icon.Get()) icon->SetSprite(skin->icon.path);
  if (AnimBallPlayer* anim = _animBall.Get()) anim->SetSkin(skin->SkinBall());
  Laugh();
}

void Player::ChangeSkin(const std::shared_ptr<BallData>& skin) {
  if (!skin) return;
  BallDataManager::Instance().SetTempBallInGame(skin);
  PlayEffect(_effChangeSkin.Get(), kSkinEffectTime);
  // The captured shared pointer keeps the skin alive until the timer fires.
  bag() += scene().gameTimers().After(kSkinChangeDelay, [this, skin] {
    // Only the look changes: the ball keeps its own health and lives.
    ballData->icon = skin->icon;
    SetSkin(skin);
    // Comes after the icon is copied, because the message carries ballData.
    PublishHealth();
  });
}

void Player::KillEnemy() { Laugh(); }

void Player::Laugh() {
  if (AnimBallPlayer* anim = _animBall.Get()) anim->Laugh();
}

}  // namespace rb
