#pragma once

#include <memory>
#include <string>

#include "core/reactive_property.h"
#include "platform/scene/field_traits.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A ball skin: its look, the lives and hearts a ball starts a level with, and how
// it is obtained (coins when price > 0, else videos only). Catalogue assets carry
// the persisted owned and picked flags; the ball in play works on a copy.
class BallData {
 public:
  // Which look the ball wears; the member names are the skeleton's skin names.
  enum class Skin {
    Main_ball_01, Main_ball_02, Main_ball_03, Main_ball_04, Main_ball_05,
    Main_ball_06, Main_ball_07, Main_ball_08, Main_ball_09, Main_ball_10,
    Main_ball_11, Main_ball_12, Main_ball_13, Main_ball_14, Main_ball_15,
    Main_ball_16, Main_ball_17, Main_ball_18, Main_ball_19, Main_ball_20,
  };

  std::string name;     // suffix of the older store keys and of the video counter key
  std::string newName;  // shown in the shop
  bool isDefault = false;
  ResourcePath icon;
  int life = 2;    // lives at level start
  int health = 3;  // hearts per life
  int price = 0;   // coins; 0 or less: videos only
  int amountAds = 0;

  BallData() = default;
  // A fresh, unstored play copy: only the look, name, lives and hearts come along,
  // so damage in play never touches the catalogue asset or its store keys.
  explicit BallData(const BallData& ball);
  BallData& operator=(const BallData&) = delete;

  static void Describe(TypeBuilder<BallData>& t);

  int Id() const { return _id; }
  Skin SkinBall() const { return _skin; }
  int Price() const { return price; }

  // Owned; "data_unlock_ball_id_" + id, honouring "data_unlock_" + name when present.
  BoolReactiveProperty& unlock();
  // The same answer without creating the flag, so nothing is written (for
  // lookers-on such as the video footage).
  bool IsOwned() const;
  // Chosen to play with; "data_pick_ball_id_" + id, honouring "data_pick_" + name.
  BoolReactiveProperty& isPick();

  // Videos completed toward this skin; reaching amountAds unlocks it.
  int countWatchAds() const;
  void SetCountWatchAds(int value);
  // "counter/amountAds" for the shop's video buttons.
  std::string CountWatchAds() const;

 private:
  std::unique_ptr<BoolReactiveProperty> MakeFlag(const std::string& oldKey, const std::string& idKey,
                                                 Subscription& writer);
  bool ReadFlag(const std::string& oldKey, const std::string& idKey) const;

  int _id = 0;  // catalogue order and the suffix of the store keys
  Skin _skin = Skin::Main_ball_01;

  std::unique_ptr<BoolReactiveProperty> _unlock;
  Subscription _unlockWriter;
  std::unique_ptr<BoolReactiveProperty> _isPick;
  Subscription _isPickWriter;
};

RB_ENUM_NAMES(BallData::Skin,
              {{BallData::Skin::Main_ball_01, "Main_ball_01"}, {BallData::Skin::Main_ball_02, "Main_ball_02"},
               {BallData::Skin::Main_ball_03, "Main_ball_03"}, {BallData::Skin::Main_ball_04, "Main_ball_04"},
               {BallData::Skin::Main_ball_05, "Main_ball_05"}, {BallData::Skin::Main_ball_06, "Main_ball_06"},
               {BallData::Skin::Main_ball_07, "Main_ball_07"}, {BallData::Skin::Main_ball_08, "Main_ball_08"},
               {BallData::Skin::Main_ball_09, "Main_ball_09"}, {BallData::Skin::Main_ball_10, "Main_ball_10"},
               {BallData::Skin::Main_ball_11, "Main_ball_11"}, {BallData::Skin::Main_ball_12, "Main_ball_12"},
               {BallData::Skin::Main_ball_13, "Main_ball_13"}, {BallData::Skin::Main_ball_14, "Main_ball_14"},
               {BallData::Skin::Main_ball_15, "Main_ball_15"}, {BallData::Skin::Main_ball_16, "Main_ball_16"},
               {BallData::Skin::Main_ball_17, "Main_ball_17"}, {BallData::Skin::Main_ball_18, "Main_ball_18"},
               {BallData::Skin::Main_ball_19, "Main_ball_19"}, {BallData::Skin::Main_ball_20, "Main_ball_20"}});

}  // namespace rb
