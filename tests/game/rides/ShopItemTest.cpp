/*
 * Looks up shop items by number and checks the temperature bands, known rows and the zeros for
 * items that have no row.
 */
#include <gtest/gtest.h>

#include "game/rides/shop_item.h"

TEST(RideShopItems, RowsBandsAndItemsWithoutARow) {
    // Both sides of each edge: 12 and 21 are still mild.
    EXPECT_EQ(shop_item_temperature_band(11), SHOP_ITEM_BAND_COLD);
    EXPECT_EQ(shop_item_temperature_band(12), SHOP_ITEM_BAND_MILD);
    EXPECT_EQ(shop_item_temperature_band(21), SHOP_ITEM_BAND_MILD);
    EXPECT_EQ(shop_item_temperature_band(22), SHOP_ITEM_BAND_HOT);
    // The umbrella's value follows the weather.
    EXPECT_EQ(shop_item_cost(4), 20);
    EXPECT_EQ(shop_item_value(4, SHOP_ITEM_BAND_MILD), 35);
    EXPECT_EQ(shop_item_value(4, SHOP_ITEM_BAND_HOT), 25);
    EXPECT_EQ(shop_item_value(4, SHOP_ITEM_BAND_COLD), 50);
    EXPECT_EQ(shop_item_default_price(4), 35);
    EXPECT_EQ(shop_item_consume_time(24), 170);
    EXPECT_EQ(shop_item_cost(52), 5);
    // Covers a negative number, gaps such as 10 and numbers past the last row.
    for (int item : {-1, 10, 14, 53, 63, 64, 255}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(shop_item_cost(item), 0);
        EXPECT_EQ(shop_item_value(item, SHOP_ITEM_BAND_MILD), 0);
        EXPECT_EQ(shop_item_consume_time(item), 0);
        EXPECT_EQ(shop_item_default_price(item), 0);
    }
    // Item 4 has a row, so the 0 comes from band 3.
    EXPECT_EQ(shop_item_value(4, 3), 0);
}
