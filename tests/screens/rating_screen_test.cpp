/*
 * Checks when the rating screen asks for a review and when it goes away, by counting the requests
 * the screen records. Two routes are covered: the buttons found in the scene, and direct calls
 * that pick a star and then confirm.
 */
#include <gtest/gtest.h>

#include "core/message_broker.h"
#include "screens/hud_screens_game.h"
#include "screens/popup_rating.h"

namespace rb {
namespace {

class Rating : public ::testing::Test {
 protected:
  PopupRating& rating() { return g.Get<PopupRating>(); }
  void Open() { MessageBroker::Default().Publish(PopupRating::Message{}); }
  ScreensGame g;
};

TEST_F(Rating, OpensOnItsMessage) {
  EXPECT_FALSE(rating().IsShown());
  Open();
  EXPECT_TRUE(rating().IsShown());
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::rating);
}

TEST_F(Rating, FiveStarsAskForOneReviewAndTheScreenGoesForGood) {
  Open();
  ASSERT_TRUE(g.Click("PopupRating/Panel/FiveStar"));
  EXPECT_EQ(rating().reviewRequests(), 1);
  EXPECT_FALSE(g.Find("PopupRating").activeSelf());
  // The object is inactive by now, so the second message must not bring the screen back.
  Open();
  EXPECT_FALSE(rating().IsShown());
  EXPECT_FALSE(g.Click("PopupRating/Panel/FiveStar"));
  EXPECT_EQ(rating().reviewRequests(), 1);
}

TEST_F(Rating, FewerStarsPutTheScreenAwayWithoutAReview) {
  Open();
  ASSERT_TRUE(g.Click("PopupRating/Panel/LowerFourStar"));
  EXPECT_EQ(rating().reviewRequests(), 0);
  EXPECT_FALSE(g.Find("PopupRating").activeSelf());
}

TEST(RatingStars, FourConfirmsAtOnceAndFiveAsksForAReviewOnConfirm) {
  struct Case {
    int stars;
    bool confirm;
    int reviews;
    bool staysActive;
  };
  // Four stars put the screen away on the pick alone, while three and five leave it up. On
  // confirm, five asks for the review and stays active, and two goes away with no request.
  for (Case c : {Case{3, false, 0, true}, Case{4, false, 0, false}, Case{5, false, 0, true}, Case{5, true, 1, true},
                 Case{2, true, 0, false}}) {
    ScreensGame game;
    MessageBroker::Default().Publish(PopupRating::Message{});
    PopupRating& screen = game.Get<PopupRating>();
    screen.BtnSlectStar(c.stars);
    if (c.confirm) screen.BtnConfirmRate();
    EXPECT_EQ(screen.starSlect, c.stars);
    EXPECT_EQ(screen.reviewRequests(), c.reviews) << c.stars;
    EXPECT_EQ(game.Find("PopupRating").activeSelf(), c.staysActive) << c.stars;
  }
}

}  // namespace
}  // namespace rb
