#pragma once

#include <memory>
#include <vector>

#include "progress/ball_data.h"

namespace rb {

// The skin catalogue (every record in "Data/Ball", sorted by id) and the three
// skin slots the game reads: the picked skin, the menu's trial offer and a skin
// picked up inside the running level. Created on first use.
class BallDataManager {
 public:
  static BallDataManager& Instance();
  // Drops the catalogue and slots so the next Instance() loads afresh.
  static void ResetForTests();

  const std::vector<std::shared_ptr<BallData>>& BallDatas() const { return _ballDatas; }
  void SetBallDatas(std::vector<std::shared_ptr<BallData>> ballDatas) { _ballDatas = std::move(ballDatas); }

  // The picked skin: the first catalogue skin whose isPick is true when loaded.
  const std::shared_ptr<BallData>& CurrentBall() const { return _currentBall; }
  void SetCurrentBall(std::shared_ptr<BallData> ball) { _currentBall = std::move(ball); }
  const std::shared_ptr<BallData>& CurrentBallTrial() const { return _currentBallTrial; }
  void SetCurrentBallTrial(std::shared_ptr<BallData> ball) { _currentBallTrial = std::move(ball); }
  const std::shared_ptr<BallData>& TempBallInGame() const { return _tempBallInGame; }
  void SetTempBallInGame(std::shared_ptr<BallData> ball) { _tempBallInGame = std::move(ball); }

  // Makes ball the one picked skin: every other skin's isPick goes false, its
  // own goes true, and it becomes CurrentBall.
  void Pick(const std::shared_ptr<BallData>& ball);

 private:
  BallDataManager();
  void Load();
  void SettlePick();

  std::vector<std::shared_ptr<BallData>> _ballDatas;
  std::shared_ptr<BallData> _currentBall;
  std::shared_ptr<BallData> _currentBallTrial;
  std::shared_ptr<BallData> _tempBallInGame;
};

}  // namespace rb
