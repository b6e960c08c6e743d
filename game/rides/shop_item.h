#pragma once
// The items stalls sell: what each costs the park, what a guest thinks it is worth in
// each temperature band, how long it takes to eat or drink, and the price a new stall
// asks for it. Items without a row cost nothing and are worth nothing.
#include <cstdint>

constexpr int SHOP_ITEM_COUNT = 64;

enum : uint8_t {
    SHOP_ITEM_BAND_MILD = 0,  // park temperature 12 to 21
    SHOP_ITEM_BAND_HOT = 1,   // above 21
    SHOP_ITEM_BAND_COLD = 2,  // 11 or below
};

// The band of a park temperature (degrees of the climate).
int shop_item_temperature_band(int temperature);
// Money units; 0 for an item outside 0-63 or without a row.
uint16_t shop_item_cost(int item);
uint16_t shop_item_value(int item, int band);
uint8_t shop_item_consume_time(int item);
// A new stall's price: the value on a mild day, where a guest finds the price fair.
uint16_t shop_item_default_price(int item);
