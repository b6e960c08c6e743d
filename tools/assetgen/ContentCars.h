#pragma once
// What a ride type's cars must show: the pitch and bank codes its track puts them at (the
// motion runs of every track type its painters draw) and the image groups of the standard
// vehicle program those codes reach, so a ride object's entry names every group its cars
// are drawn from and no more.
#include <cstdint>
#include <vector>

struct ContentCarCode {
    uint8_t m_Pitch;
    uint8_t m_Bank;
    bool operator<(const ContentCarCode& o) const {
        return m_Pitch != o.m_Pitch ? m_Pitch < o.m_Pitch : m_Bank < o.m_Bank;
    }
    bool operator==(const ContentCarCode& o) const { return m_Pitch == o.m_Pitch && m_Bank == o.m_Bank; }
};

// Every (pitch, bank) the cars of `ride_type` meet on the track types its painters draw, in
// all four directions, sorted, each once. Empty for a ride type without painters.
std::vector<ContentCarCode> content_car_codes(int ride_type);

// The group (1-13) the vehicle painter takes for a car at `code` when its entry names every
// group; 0 for the level base images.
int content_car_group_of(const ContentCarCode& code);

// The groups word (bits 1-13) the codes of `ride_type` reach.
uint16_t content_car_groups(int ride_type);
