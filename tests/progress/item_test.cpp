/*
 * Covers the life and magnet items: their stock, buying with coins, earning by videos, and loading
 * through GameData. The stock is read from the store the first time it is asked for and every
 * change is written through, so saved values are seeded before that first read. Buying changes the
 * stock but leaves the coin balance to the caller.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/base/log_capture.h"
#include "platform/store/key_value_store.h"
#include "progress/game_storage.h"
#include "progress/item.h"
#include "progress_fixture.h"

namespace rb {
namespace {

using testing::ProgressTest;

using ItemTest = ProgressTest;

TEST_F(ItemTest, ShippedItemsLoadThroughGameData) {
  auto life = GameData::Instance().Life();
  auto magnet = GameData::Instance().Magnet();
  ASSERT_TRUE(life);
  ASSERT_TRUE(magnet);
  EXPECT_EQ(life->Type(), Item::ItemType::Life);
  EXPECT_EQ(magnet->Type(), Item::ItemType::Magnet);
  for (auto& item : {life, magnet}) {
    EXPECT_GT(item->Price(), 0);
    EXPECT_GT(item->PriceAds(), 0);
    EXPECT_FALSE(item->Name().empty());
  }
}

TEST_F(ItemTest, FirstUseWritesTheDefaultStock) {
  auto life = GameData::Instance().Life();
  auto magnet = GameData::Instance().Magnet();
  // Loading an item writes nothing; the default of 2 is stored by the first Amount() call.
  EXPECT_FALSE(store.HasKey("amount_item_Life"));
  EXPECT_EQ(life->Amount().Value(), 2);
  EXPECT_EQ(magnet->Amount().Value(), 2);
  EXPECT_EQ(store.GetInt("amount_item_Life", -9), 2);
  EXPECT_EQ(store.GetInt("amount_item_Magnet", -9), 2);
  EXPECT_EQ(life->AmountAds(), 0);

  magnet->Amount().SetValue(0);  // spent
  EXPECT_EQ(store.GetInt("amount_item_Magnet", -9), 0);
  EXPECT_EQ(store.GetInt("amount_item_Life", -9), 2);
}

TEST_F(ItemTest, ASavedStockIsReadBack) {
  store.SetInt("amount_item_Life", 7);
  EXPECT_EQ(GameData::Instance().Life()->Amount().Value(), 7);
  EXPECT_EQ(GameData::Instance().Magnet()->Amount().Value(), 2);
}

TEST_F(ItemTest, AbsurdSavedStocksReadZeroAndNeverOverflow) {
  // One value below zero and two at the top of the int range, so that adding a unit or a video
  // would overflow if it were not bounded.
  store.SetInt("amount_item_Life", -5);
  store.SetInt("amount_item_Magnet", INT_MAX);
  store.SetInt("amount_ads_item_Magnet", INT_MAX);
  testing::LogCapture log;
  auto life = GameData::Instance().Life();
  auto magnet = GameData::Instance().Magnet();
  EXPECT_EQ(life->Amount().Value(), 0);
  EXPECT_EQ(store.GetInt("amount_item_Life", -9), 0);
  int left = -1;
  // The purchase succeeds although the stock is full: it stays at INT_MAX instead of wrapping to a
  // negative number.
  EXPECT_TRUE(magnet->BuyCoin(INT_MAX, left));
  EXPECT_EQ(magnet->Amount().Value(), INT_MAX);
  magnet->BuyAds();
  EXPECT_EQ(magnet->Amount().Value(), INT_MAX);
}

TEST_F(ItemTest, BuyingWithCoinsNeedsTheWholePrice) {
  struct Case {
    int coin;
    int left;
    int stock;
  };
  // One coin short of 200 buys nothing and hands back all 199. With 450, one unit is bought, not
  // two, and 250 is left.
  for (const Case& c : {Case{199, 199, 2}, Case{200, 0, 3}, Case{450, 250, 3}}) {
    SCOPED_TRACE(c.coin);
    store.DeleteAll();
    auto item = FromJson<Item>(R"({"_itemType": "Life", "_price": 200})");
    // Starts at a value no case expects, so a refused purchase must also fill in what is left.
    int left = -1;
    EXPECT_EQ(item->BuyCoin(c.coin, left), c.coin >= 200);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(item->Amount().Value(), c.stock);
    EXPECT_EQ(store.GetInt("amount_item_Life", -9), c.stock);
    EXPECT_FALSE(store.HasKey("Coin"));  // the caller pays
  }
}

TEST_F(ItemTest, EveryFewVideosEarnAUnit) {
  // With a goal of 2, the first video shows 1/2, the second resets the count to 0 and lifts the
  // stock from 2 to 3, and the third starts again at 1.
  auto item = FromJson<Item>(R"({"_itemType": "Magnet", "_priceAds": 2})");
  item->BuyAds();
  EXPECT_EQ(item->AdsTxt(), "1/2");
  EXPECT_EQ(item->Amount().Value(), 2);
  item->BuyAds();
  EXPECT_EQ(item->AdsTxt(), "0/2");
  EXPECT_EQ(item->Amount().Value(), 3);
  EXPECT_EQ(store.GetInt("amount_ads_item_Magnet", -9), 0);
  item->BuyAds();
  EXPECT_EQ(store.GetInt("amount_ads_item_Magnet", -9), 1);
}

TEST_F(ItemTest, AMissingAssetIsRetriedOnTheNextRead) {
  testing::LogCapture log;
  GameStorage::BindResources(nullptr);
  // A failed load must not be remembered as the answer, otherwise the read after binding would
  // still give null.
  EXPECT_FALSE(GameData::Instance().Life());
  GameStorage::BindResources(&assets);
  EXPECT_TRUE(GameData::Instance().Life());
  EXPECT_NE(log.Text(LogLevel::Log).find("Get Life False\nGet Life True\n"), std::string::npos);
}

}  // namespace
}  // namespace rb
