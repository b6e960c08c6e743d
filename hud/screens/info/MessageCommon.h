#pragma once
// What the message bar (type 45) and the recent messages window (type 46) share: which buttons
// a news message offers, how they are made, and what they open.
//
// A message offers at most two buttons at the right end of its bar or row: first the show-info
// button of its kind (kinds 1 to 3 only with a subject in the world), then the locate button
// when the subject has a place. Windows opened from a message obey the seven-window rule:
// nothing opens when no window can be closed.

#include <cstdint>

class GUIButton;
class GUIObject;
struct NewsDisplayRecord;

constexpr float MESSAGE_BUTTON_WIDTH = 20.0f;

// The message kinds the buttons tell apart.
enum : uint8_t {
    MESSAGE_KIND_RIDE = 1,
    MESSAGE_KIND_GUEST = 2,
    MESSAGE_KIND_PERSON = 3,
    MESSAGE_KIND_FINANCE = 4,
    MESSAGE_KIND_POSITION = 5,
    MESSAGE_KIND_RESEARCH = 6,
    MESSAGE_KIND_THOUGHTS = 7,
    MESSAGE_KIND_AWARD = 8,
    MESSAGE_KIND_RATING = 9,
};

// The record names a subject in the world.
bool message_has_locator(const NewsDisplayRecord& record);
// The kind's show-info button is offered (kinds 1 to 3: with a locator and show info; 4 and 6
// to 9: always, disabled in the list when read).
bool message_has_show_info(const NewsDisplayRecord& record);
bool message_has_locate(const NewsDisplayRecord& record);

// The buttons of one bar or row; null where not offered or not made.
struct MessageButtons {
    GUIButton* m_ShowInfo = nullptr;
    GUIButton* m_Locate = nullptr;
    // The width they take at the right end (20 per button offered).
    float m_Width = 0.0f;
};

// Makes the record's buttons on the layer as children of `parent`, anchored right-centre: the
// only button or the locate button at x -12, a show-info button beside it at x -32.
MessageButtons message_make_buttons(const NewsDisplayRecord& record, int layer, GUIObject* parent,
                                    const char* showInfoName, const char* locateName);

// The record's show-info action (nothing for kinds without one). A research item re-arranges
// the information windows afterwards: always with `arrangeAlways`, else only when no
// construction tool was active before and a selector had to be opened.
void message_show_info(const NewsDisplayRecord& record, bool arrangeAlways);
// The main view zoomed to the record's subject (nothing without one).
void message_locate(const NewsDisplayRecord& record);

// The finance tab a kind-4 subject names: 0 to 5, else 0.
int message_finance_tab(uint32_t subject);
