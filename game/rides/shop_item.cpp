// The shop item table.
#include "game/rides/shop_item.h"

namespace {

// Answers what an item costs, what it is worth in a temperature band and how long it takes to
// consume, from a constant table keyed by item number. The cost, value and time getters share one
// linear search and turn a missing row into 0, so their callers never handle a null row. The
// default price is the value getter asked for the mild band.
struct ShopItemRow {
    uint8_t m_Item;
    uint8_t m_Cost;
    uint8_t m_Value[3];  // by temperature band
    uint8_t m_ConsumeTime;
};

// Items 28 to 31 are eaten as items 32 to 35 are: their consume times are those rows'.
constexpr ShopItemRow ROWS[] = {
    {0, 3, {14, 14, 14}, 0},    {1, 15, {30, 30, 30}, 0},    {2, 1, {7, 7, 8}, 0},       {3, 2, {30, 30, 30}, 0},
    {4, 20, {35, 25, 50}, 0},   {5, 3, {12, 20, 10}, 100},   {6, 5, {19, 19, 22}, 150},  {7, 4, {16, 16, 18}, 120},
    {8, 4, {10, 15, 6}, 60},    {9, 3, {9, 9, 6}, 50},       {13, 6, {21, 21, 25}, 150}, {15, 5, {13, 13, 11}, 75},
    {16, 5, {17, 17, 20}, 133}, {17, 11, {22, 20, 18}, 110}, {18, 9, {27, 32, 24}, 0},   {19, 4, {10, 10, 10}, 50},
    {20, 20, {37, 37, 37}, 0},  {21, 4, {8, 7, 10}, 80},     {22, 3, {11, 15, 20}, 90},  {24, 5, {19, 19, 22}, 170},
    {25, 4, {11, 21, 10}, 115}, {28, 2, {30, 30, 30}, 0},    {29, 2, {30, 30, 30}, 0},   {30, 2, {30, 30, 30}, 0},
    {31, 5, {11, 11, 11}, 70},  {32, 2, {30, 30, 30}, 0},    {33, 2, {30, 30, 30}, 0},   {34, 2, {30, 30, 30}, 0},
    {35, 5, {11, 11, 11}, 70},  {36, 4, {13, 13, 20}, 85},   {37, 3, {10, 20, 10}, 95},  {38, 5, {13, 11, 14}, 90},
    {39, 8, {15, 20, 12}, 0},   {40, 7, {17, 17, 20}, 130},  {41, 6, {17, 17, 20}, 120}, {42, 4, {13, 13, 15}, 100},
    {43, 5, {14, 14, 16}, 110}, {44, 4, {11, 19, 11}, 110},  {45, 4, {10, 14, 10}, 90},  {46, 3, {11, 14, 11}, 100},
    {47, 5, {19, 19, 17}, 130}, {48, 4, {8, 8, 8}, 75},      {52, 5, {16, 16, 20}, 115},
};

// Item numbers have gaps (9 is followed by 13), so a row's position is not its item number and the
// table has to be searched.
const ShopItemRow* row_of(int item) {
    for (const ShopItemRow& r : ROWS)
        if (r.m_Item == item)
            return &r;
    return nullptr;
}

}  // namespace

int shop_item_temperature_band(int temperature) {
    if (temperature > 21)
        return SHOP_ITEM_BAND_HOT;
    return temperature >= 12 ? SHOP_ITEM_BAND_MILD : SHOP_ITEM_BAND_COLD;
}

uint16_t shop_item_cost(int item) {
    const ShopItemRow* r = row_of(item);
    return r ? r->m_Cost : 0;
}

// The band indexes m_Value directly, so it is range-checked first: item 4 gives 35 in band 0 and
// 50 in band 2, but 0 for band 3 or -1.
uint16_t shop_item_value(int item, int band) {
    const ShopItemRow* r = row_of(item);
    return r && band >= 0 && band < 3 ? r->m_Value[band] : 0;
}

uint8_t shop_item_consume_time(int item) {
    // Item 30 reads row 34; cost and value still come from the item's own row.
    const ShopItemRow* r = row_of(item >= 28 && item <= 31 ? item + 4 : item);
    return r ? r->m_ConsumeTime : 0;
}

uint16_t shop_item_default_price(int item) { return shop_item_value(item, SHOP_ITEM_BAND_MILD); }
