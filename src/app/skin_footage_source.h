#pragma once

#include <cstddef>
#include <optional>

#include "services/i_video_footage_source.h"

namespace rb {

// Desktop rewarded-video footage: a skin the player does not own yet, rolling
// through one of the recorded level runs ("Ads/Footage/map_N"). Each video
// turns to the next skin and run. It only reads the catalogue and the save.
class SkinFootageSource : public IVideoFootageSource {
 public:
  static constexpr int kMaxLevel = 60;

  std::optional<VideoFootage> NextFootage() override;

 private:
  std::size_t _turn = 0;
};

}  // namespace rb
