// The guest window's pages after the overview: statistics (six bars and three texts), rides
// been on (a list; a row opens its ride's window), money, thoughts (wrapped, the window's height
// fitted) and carrying (a picture and a text per item). Each only shows the window's copy of
// the person record; the rides rows are the only control.
#include "hud/screens/info/LoInfoVisitorPages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/peeps/peep_info_types.h"
#include "game/peeps/peep_types.h"
#include "gui/GUICarryingView.h"
#include "gui/GUIContentView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudGame.h"
#include "hud/HudLayout.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/InfoWindowCommon.h"

namespace {

// Longer captions and lines are cut by snprintf at 255 bytes plus the terminator.
constexpr int TEXT_BYTES = 256;

// ---- Statistics slots -----------------------------------------------------------------------------
constexpr int BARS = PEEP_WINDOW_BARS;
// Slots count from the start of the page's part of the widget table. Each block is six wide, so a
// larger PEEP_WINDOW_BARS would make tracks overwrite fills and fills overwrite labels unless
// these numbers move too.
constexpr int STAT_TRACK = 0;   // six tracks
constexpr int STAT_FILL = 6;    // six fills over them
constexpr int STAT_LABEL = 12;  // six labels
constexpr int STAT_PAIRS = 18;  // three label and value pairs
constexpr float BAR_HEIGHT = 6.0f;
constexpr float TRACK_INK[4] = {0.0f, 0.0f, 0.0f, 0.35f};
// Alpha starts at zero, so a fill stays unseen until step_statistics gives it its colour.
constexpr float FILL_START[4] = {0.25f, 0.25f, 0.25f, 0.0f};
constexpr float STATS_HEIGHT = 114.0f;
constexpr float BLINK_HIDDEN_BELOW = 0.25f;
// A bar's 16-bit word holds the level in its low byte, a colour index in bits 8 to 14 and the
// blink flag in bit 15.
constexpr uint16_t BAR_FILL = 0x00FF;
constexpr uint16_t BAR_BLINK = 0x8000;
constexpr int BAR_COLOUR_SHIFT = 8;
constexpr int PALETTE_MASK = 31;  // the ride palette has 32 entries
// The order must follow r.m_Bars, because one index picks the label, the track and the fill.
constexpr const char* BAR_KEYS[BARS] = {"HUD_GUEST_HAPPINESS", "HUD_GUEST_ENERGY", "HUD_GUEST_HUNGER",
                                        "HUD_GUEST_THIRST",    "HUD_GUEST_NAUSEA", "HUD_GUEST_TOILET"};
// A maximum of exactly 15 is shown as having no upper limit.
constexpr int NO_UPPER_INTENSITY = 15;

// ---- Rides slots ----------------------------------------------------------------------------------
constexpr int RIDES_LABEL = 0;
constexpr int RIDES_LIST = 1;
constexpr float RIDES_HEIGHT = 91.0f;
constexpr float ROW_HEIGHT = 12.0f;
constexpr int FAVOURITE_REGION = 266;
// row_of spells this pattern out again for sscanf, so the two must be changed together or rows
// stop answering touches.
constexpr const char* ROW_ID = "VisitorRidesView%d";
constexpr const char* ROW_TEXT_ID = "VisitorRidesText";

// ---- Money slots ----------------------------------------------------------------------------------
constexpr int MONEY_PAIRS = 0;  // two pairs
// The two pairs take slots 0 to 3, so the lines use 4 to 8.
constexpr int MONEY_LINES = 4;  // five lines
constexpr int MONEY_LINE_COUNT = 5;
constexpr float MONEY_HEIGHT = 90.0f;

// ---- Thoughts slots -------------------------------------------------------------------------------
constexpr int THOUGHT_LABEL = 0;
constexpr int THOUGHT_TEXTS = 1;
constexpr int THOUGHTS = PEEP_THOUGHT_SLOTS;

// ---- Carrying slots -------------------------------------------------------------------------------
constexpr int CARRY_LABEL = 0;
constexpr int CARRY_PICTURES = 1;
// Pictures and texts are two blocks of equal length: item k has its picture at CARRY_PICTURES + k
// and its text at CARRY_TEXTS + k.
constexpr int CARRY_TEXTS = CARRY_PICTURES + PEEP_WINDOW_ITEMS_MAX;
constexpr int ITEMS = PEEP_WINDOW_ITEMS_MAX;
constexpr float PICTURE_SIZE = 9.0f;

DataTexture* ui_sheet() {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_UI) : nullptr;
}

// Falls back to 1 for a missing engine or a scale of zero or less, so add_ride_row can divide by
// the result.
float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
}

// A record's text field, never read past its end.
template <size_t N>
std::string field(const char (&text)[N]) {
    // A field filled to its last byte without a terminator gives all N characters.
    return std::string(text, strnlen(text, N));
}

// The text hangs from the top of its parent, so y is negative going down. A null result is passed
// on, and callers store it as an empty slot.
GUIText* make_text(const VisitorPage& page, GUIObject* parent, int horz, float x, float y, float size,
                   const float ink[4], int vertJustify) {
    GUIText* text = screen_text(page.m_Layer, parent, horz, GUI_ANCHOR_TOP, x, y, size, ink, GUIText::JUSTIFY_LEFT);
    if (text == nullptr)
        return nullptr;
    text->SetVertJustify(vertJustify);
    return text;
}

// "<key>:" as a heading that shrinks to `maxWidth` (down to `minScale`).
GUIText* make_heading(const VisitorPage& page, const char* key, float x, float y, float maxWidth, float minScale) {
    GUIText* heading =
        make_text(page, page.m_Body, GUI_ANCHOR_LEFT, x, y, INFO_TEXT_SIZE, SCREEN_INK_PALE, GUIText::JUSTIFY_CENTER);
    if (heading == nullptr)
        return nullptr;
    char caption[TEXT_BYTES];
    std::snprintf(caption, sizeof caption, "%s:", hud_text(key));
    heading->SetMaxWidth(true, maxWidth);
    heading->SetAutoScale(true, minScale);
    heading->SetText(caption);
    return heading;
}

// A label/value pair ("<key>:" then the value after it) into slots k and k + 1.
void make_pair(VisitorPage& page, int k, const char* key, float y) {
    // Without the templates neither slot is written.
    if (g_HudTemplates == nullptr)
        return;
    char caption[TEXT_BYTES];
    std::snprintf(caption, sizeof caption, "%s:", hud_text(key));
    // Both start null, so a part that is not made is stored as an empty slot and not as a stray
    // pointer.
    GUIText* parts[2] = {nullptr, nullptr};
    g_HudTemplates->MakeShadowText(parts, page.m_Layer, page.m_Body, caption, 4.0f, y, page.m_Width - 8.0f,
                                   INFO_TEXT_SIZE);
    page.SetSlot(k, parts[0]);
    // The value always goes in the second slot, which is why the refresh functions write to the
    // odd offsets 1, 3 and 5 from the first pair.
    page.SetSlot(k + 1, parts[1]);
}

// The amount is in tenths of the currency unit, so 125 stands for 12.5. The result is a string of
// its own because the buffer ends with the call.
std::string money(int64_t tenths) {
    char shown[64];
    format_money(shown, sizeof shown, tenths);
    return shown;
}

// ---- Statistics -----------------------------------------------------------------------------------

GUILoadingBar* make_bar(const VisitorPage& page, int row, const float ink[4]) {
    GUILoadingBar* bar = GUILoadingBar::FromObject(lo_box_spawn(GUITYPE_LOADING_BAR, page.m_Layer));
    if (bar == nullptr)
        return nullptr;
    // The bar takes the right half of the page, its middle set so that its right edge is 4 units
    // in. Rows lie 12 units apart, from -8 for the first to -68 for the sixth. Track and fill
    // share this placement, which is what makes them line up.
    const float width = page.m_Width / 2.0f;
    if (page.m_Body != nullptr)
        screen_place(bar, page.m_Body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -4.0f - width / 2.0f,
                     -8.0f - 12.0f * float(row), width, BAR_HEIGHT);
    bar->SetSegmentTexture(ui_sheet(), 30, 31, 32);
    bar->SetColorV(SCREEN_INK_NONE);
    bar->SetBarColor(ink);
    return bar;
}

// Writes only the three value texts; the bars belong to step_statistics. It serves both as the
// page's refresh function and as the once-a-second update.
void refresh_statistics(VisitorPage& page, const PersonWindowRecord& r) {
    char shown[TEXT_BYTES];
    // Time in the park.
    const int minutes = uint16_t(r.m_TimeInPark);
    const int h = minutes / 60, m = minutes % 60;
    const char* minuteWord = hud_text(m == 1 ? "HUD_MIN" : "HUD_MINS");
    if (h > 0)
        std::snprintf(shown, sizeof shown, "%d%s %d%s", h, hud_text(h == 1 ? "HUD_HOUR" : "HUD_HOURS"), m, minuteWord);
    else
        std::snprintf(shown, sizeof shown, "%d%s", m, minuteWord);
    screen_set_text(page.Slot(STAT_PAIRS + 1), shown);
    // Preferred intensity.
    if (r.m_IntensityMin == 0)
        std::snprintf(shown, sizeof shown, "< %d", int(r.m_IntensityMax));
    else if (r.m_IntensityMax == NO_UPPER_INTENSITY)
        std::snprintf(shown, sizeof shown, "> %d", int(r.m_IntensityMin));
    else
        std::snprintf(shown, sizeof shown, "%d %s %d", int(r.m_IntensityMin), hud_text("HUD_GUEST_TO"),
                      int(r.m_IntensityMax));
    // A minimum of 0 is tested first, so 0 with 5 shows "< 5" and 0 with 15 shows "< 15". 7 with
    // 15 shows "> 7", and 4 with 8 shows both numbers with the word between them.
    screen_set_text(page.Slot(STAT_PAIRS + 3), shown);
    // Nausea tolerance.
    static constexpr const char* TOLERANCE[] = {"HUD_NONE", "HUD_LOW", "HUD_AVERAGE", "HUD_HIGH"};
    // Values 0 to 2 pick their own word, and everything else, negative values included, reads as
    // the last one. This keeps the index inside the table.
    const int tolerance = int(int8_t(r.m_NauseaTolerance));
    screen_set_text(page.Slot(STAT_PAIRS + 5), hud_text(TOLERANCE[tolerance >= 0 && tolerance < 3 ? tolerance : 3]));
}

// The texts are rewritten about once a second, while the bars are repainted on every step so that
// blinking runs smoothly.
void step_statistics(VisitorPage& page, const PersonWindowRecord& r, float dt) {
    page.m_StatsTimer += dt;
    if (page.m_StatsTimer > 1.0f) {
        page.m_StatsTimer = 0.0f;
        refresh_statistics(page, r);
    }
    // Without a HUD manager the timer counts as 0, which keeps blinking bars hidden.
    const float blink = g_HudManager != nullptr ? g_HudManager->GetBlinkTimer() : 0.0f;
    for (int k = 0; k < BARS; ++k) {
        GUILoadingBar* fill = GUILoadingBar::FromObject(page.Slot(STAT_FILL + k));
        if (fill == nullptr)
            continue;
        // For example, 0x8580 has the blink flag set, colour index 5 and level 128, which fills
        // the bar to about 0.50.
        const uint16_t word = uint16_t(r.m_Bars[k]);
        fill->SetProgress(float(word & BAR_FILL) / 255.0f);
        // The record's colour index is masked into the palette before it is looked up.
        HudColour colour{};
        // The index can reach 127 but the palette ends at 31, so it wraps: 40 becomes 8.
        hud_palette_colour(int((word >> BAR_COLOUR_SHIFT) & 127) & PALETTE_MASK, &colour);
        // Hiding works through alpha alone, so a blinking bar keeps its progress and colour while
        // unseen, and its track stays in view.
        colour.m_Rgba[3] = (word & BAR_BLINK) != 0 && blink < BLINK_HIDDEN_BELOW ? 0.0f : 1.0f;
        fill->SetBarColor(colour.m_Rgba);
    }
}

void build_statistics(VisitorPage& page, const PersonWindowRecord& r) {
    page.m_Width = VISITOR_PAGE_WIDTH;
    const float barWidth = page.m_Width / 2.0f;
    for (int k = 0; k < BARS; ++k) {
        page.SetSlot(STAT_TRACK + k, make_bar(page, k, TRACK_INK));
        // The track is always full, as it is only the background against which the fill is read.
        if (GUILoadingBar* track = GUILoadingBar::FromObject(page.Slot(STAT_TRACK + k)))
            track->SetProgress(1.0f);
        GUILoadingBar* fill = make_bar(page, k, FILL_START);
        if (fill != nullptr)
            fill->SetObjectAnimSet(hud_anim_set());
        page.SetSlot(STAT_FILL + k, fill);
        // With a page width of 180 the label may take 82 units from 4, ending at 86, exactly where
        // the bar begins.
        page.SetSlot(STAT_LABEL + k, make_heading(page, BAR_KEYS[k], 4.0f, -8.0f - 12.0f * float(k),
                                                  page.m_Width - barWidth - 8.0f, 0.2f));
    }
    make_pair(page, STAT_PAIRS, "HUD_GUEST_TIME_IN_PARK", -80.0f);
    make_pair(page, STAT_PAIRS + 2, "HUD_GUEST_PREFERRED_RIDE_INTENSITY", -94.0f);
    make_pair(page, STAT_PAIRS + 4, "HUD_GUEST_NAUSEA_TOLERANCE", -106.0f);
    page.m_StatsTimer = 0.0f;
    refresh_statistics(page, r);
    page.m_Height = STATS_HEIGHT;
    // A step of zero time paints the bars at once. The timer stays at 0, so the texts just written
    // are not written again.
    step_statistics(page, r, 0.0f);
}

// ---- Rides been on ---------------------------------------------------------------------------------

GUIObject* ride_row(const VisitorPage& page, int j) {
    // Rows are looked up by id each time instead of being kept as pointers. A negative row gives
    // null, which paint_row ignores.
    if (page.m_RideList == nullptr || j < 0)
        return nullptr;
    char id[32];
    std::snprintf(id, sizeof id, ROW_ID, j);
    return page.m_RideList->FindChildById(id, true);
}

void paint_row(GUIObject* object, const float back[4], const float ink[4]) {
    GUIView* row = GUIView::FromObject(object);
    if (row == nullptr)
        return;
    row->SetColorV(back);
    if (GUIText* text = GUIText::FromObject(row->FindChildById(ROW_TEXT_ID, false)))
        text->SetColorV(ink);
}

// Every row gets its stripe back before the chosen one turns gold, so the row chosen earlier needs
// no separate clearing. Even rows use one stripe colour and odd rows the other, as when they were
// added.
void highlight_row(VisitorPage& page, int n) {
    for (int j = 0; j < page.m_RideRowCount; ++j)
        paint_row(ride_row(page, j), j % 2 == 0 ? SCREEN_INK_ROW_EVEN : SCREEN_INK_ROW_ODD, SCREEN_INK_PALE);
    paint_row(ride_row(page, n), SCREEN_INK_GOLD, SCREEN_INK_DARK);
}

// Row j sits with its middle at -6 - 12 * j, so row 0 covers the first 12 units and row 3 is
// centred at -42. The id and the collision flag are what let row_of recognise a touched row later.
void add_ride_row(VisitorPage& page, GUIContentView* content, int j, int ride, const std::string& favourite) {
    GUIView* row = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, page.m_Layer));
    if (row == nullptr)
        return;
    const float w = page.m_Width - 4.0f;
    screen_place(row, content, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -6.0f - ROW_HEIGHT * float(j), w, ROW_HEIGHT);
    row->SetColorV(j % 2 == 0 ? SCREEN_INK_ROW_EVEN : SCREEN_INK_ROW_ODD);
    row->SetCanCollide(true);
    char id[32];
    std::snprintf(id, sizeof id, ROW_ID, j);
    row->SetId(id);
    const char* name = g_GameSession != nullptr ? g_GameSession->GetCachedRideName(ride) : "";
    GUIText* text = make_text(page, row, GUI_ANCHOR_LEFT, 2.0f, 0.0f, 0.6f, SCREEN_INK_DIM, GUIText::JUSTIFY_CENTER);
    if (text != nullptr) {
        text->SetVertAnchor(GUI_ANCHOR_CENTER);
        text->SetId(ROW_TEXT_ID);
        // A ride without a name still gets a row, with blank text.
        text->SetText(name != nullptr ? name : "");
    }
    // Marked by name: two rides of the favourite's name both carry it.
    if (text == nullptr || favourite.empty() || name == nullptr || favourite != name)
        return;
    // The text was set only just now, so it is laid out before its bounds are read; otherwise the
    // marker could be placed by an old width.
    text->RefreshLayout(true);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    text->GetBounds(&min, &max, false);
    // The bounds are divided by the UI scale to give layout units. A name 120 wide at scale 2 is
    // 60 units, so it ends at 62 and the marker is centred at 70, its left edge at 64.
    GUIView* marker =
        screen_view(page.m_Layer, row, GUI_ANCHOR_LEFT, GUI_ANCHOR_CENTER, 2.0f + (max.x - min.x) / ui_scale() + 8.0f,
                    0.0f, ROW_HEIGHT, ROW_HEIGHT, SCREEN_INK_GOLD);
    if (marker == nullptr)
        return;
    marker->SetTexture(ui_sheet(), FAVOURITE_REGION, false, true);
    // Touches must reach the row underneath, since row_of accepts only the row itself as sender.
    marker->SetCanCollide(false);
    marker->SetId("VisitorRidesFavourite");
}

void build_rides(VisitorPage& page, const PersonWindowRecord& r) {
    page.m_Width = VISITOR_PAGE_WIDTH;
    page.m_SelectedRideRow = -1;
    page.SetSlot(RIDES_LABEL, make_heading(page, "HUD_GUEST_RIDES_BEEN_ON", 4.0f, -8.0f, page.m_Width - 8.0f, 0.2f));
    GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, page.m_Layer));
    // The list is kept twice: in its slot for release, and here for row lookup and for the
    // window's layer check.
    page.m_RideList = list;
    page.SetSlot(RIDES_LIST, list);
    page.m_Height = RIDES_HEIGHT;
    // Set before the early returns below, so a page whose list could not be made has no rows to
    // match or paint.
    page.m_RideRowCount = 0;
    if (list == nullptr)
        return;
    // A middle at -52 and a height of 72 cover 16 to 88 units below the top of the body, just
    // under the heading.
    if (page.m_Body != nullptr)
        screen_place(list, page.m_Body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -52.0f, page.m_Width - 4.0f, 72.0f);
    list->SetOrderType(GUIMultiView::ORDER_TOP);
    GUIContentView* content = list->GetContentView();
    if (content == nullptr)
        return;
    content->SetColorV(SCREEN_INK_ROW_ODD);
    // Rides beyond VISITOR_RIDE_ROWS_MAX are not listed, which also keeps the writes to
    // m_RideRowIndex in bounds.
    const int count = r.m_RidesCount <= VISITOR_RIDE_ROWS_MAX ? int(r.m_RidesCount) : VISITOR_RIDE_ROWS_MAX;
    const std::string favourite = field(r.m_FavouriteRide);
    for (int j = 0; j < count; ++j) {
        // The page keeps its own ride index for each row. A touch then opens the ride the row
        // shows, even if the record's list has changed since the page was built.
        page.m_RideRowIndex[j] = r.m_Rides[j];
        add_ride_row(page, content, j, r.m_Rides[j], favourite);
    }
    page.m_RideRowCount = count;
    list->SetAutoContentSize(true);
    list->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, 2, 4.0f, -5.0f);
    list->AddVerticalScrollArrows(ui_sheet(), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, 12.0f, 0.0f, 12.0f);
}

// The row a sender is, by its id and its place in this page's list; -1 for none.
int row_of(const VisitorPage& page, GUIObject* sender) {
    if (sender == nullptr || sender->GetId() == nullptr || page.m_RideList == nullptr)
        return -1;
    int j = -1;
    char tail = 0;
    // The extra %c rejects ids with something after the number: "VisitorRidesView12" converts one
    // item and passes, "VisitorRidesView12x" converts two and fails, and an unrelated id converts
    // none.
    if (std::sscanf(sender->GetId(), "VisitorRidesView%d%c", &j, &tail) != 1)
        return -1;
    // Rows in two guest windows can carry the same id, so the pointer must also match this page's
    // own row.
    return j >= 0 && j < page.m_RideRowCount && ride_row(page, j) == sender ? j : -1;
}

// The context must point to a live Locator for the length of the call; event_rides passes the
// address of a local one.
HudLayout* open_ride(void* context) { return HudGame::OpenRideInfoForObject(*static_cast<const Locator*>(context)); }

// A press only selects the row and raises the window, and the release opens the ride. Other
// events, and senders that are not rows, return false so that the window's frame can handle them.
bool event_rides(VisitorPage& page, const PersonWindowRecord&, GUIObject* sender, int eventType) {
    const int j = row_of(page, sender);
    if (j < 0)
        return false;
    if (eventType == GUI_EVENT_PRESS) {
        highlight_row(page, j);
        page.m_SelectedRideRow = j;
        if (page.m_Window != nullptr)
            page.m_Window->BringToFront();
        return true;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return false;
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSound();
    highlight_row(page, j);
    page.m_SelectedRideRow = j;
    if (g_GameSession == nullptr)
        return true;
    // A ride demolished since the page was built gives no locator and opens nothing.
    const PickResult& found = g_GameSession->LocatorFromTypeAndIndex(LOCATOR_INFO_RIDE, page.m_RideRowIndex[j]);
    if (found.m_HitType < 0)
        return true;
    // Copied because the lookup result is const, while the opening callback takes a plain pointer.
    Locator locator = found.m_Locator;
    info_raise_or_open(info_locator_subject(locator), open_ride, &locator);
    return true;
}

// ---- Money ----------------------------------------------------------------------------------------

void refresh_money(VisitorPage& page, const PersonWindowRecord& r) {
    // The cast reads the cash as unsigned 16-bit, so amounts above 32767 tenths do not show as
    // negative. The total spent is passed as it stands.
    screen_set_text(page.Slot(MONEY_PAIRS + 1), money(uint16_t(r.m_Cash)).c_str());
    screen_set_text(page.Slot(MONEY_PAIRS + 3), money(r.m_CashSpent).c_str());
    char shown[TEXT_BYTES];
    std::snprintf(shown, sizeof shown, "%s %s", money(uint16_t(r.m_EntrySpending)).c_str(),
                  hud_text("HUD_GUEST_PAID_TO_ENTER_PARK"));
    screen_set_text(page.Slot(MONEY_LINES), shown);
    struct Line {
        // Stored signed but printed through uint16_t: 40000 tenths is held as -25536 and comes
        // back as 40000.
        int16_t m_Amount;
        uint8_t m_Count;
        const char* m_Word;
    };
    // The order here fixes the order of the lines on the page. The singular word is used for
    // exactly 1, so a count of 0 takes the plural.
    const Line lines[] = {
        {r.m_RideSpending, r.m_RidesRidden, r.m_RidesRidden == 1 ? "HUD_GUEST_RIDE" : "HUD_GUEST_RIDES"},
        {r.m_FoodSpending, r.m_FoodCount, r.m_FoodCount == 1 ? "HUD_GUEST_ITEM_OF_FOOD" : "HUD_GUEST_ITEMS_OF_FOOD"},
        {r.m_DrinkSpending, r.m_DrinkCount, r.m_DrinkCount == 1 ? "HUD_GUEST_DRINK" : "HUD_GUEST_DRINKS"},
        {r.m_OtherSpending, r.m_SouvenirCount, r.m_SouvenirCount == 1 ? "HUD_GUEST_SOUVENIR" : "HUD_GUEST_SOUVENIRS"}};
    // These four follow the entry fee line and fill the rest of MONEY_LINE_COUNT. Adding an entry
    // means raising this bound, that count and the page height together.
    for (int i = 0; i < 4; ++i) {
        std::snprintf(shown, sizeof shown, "%s %s %d %s", money(uint16_t(lines[i].m_Amount)).c_str(),
                      hud_text("HUD_GUEST_SPENT_ON"), int(lines[i].m_Count), hud_text(lines[i].m_Word));
        screen_set_text(page.Slot(MONEY_LINES + 1 + i), shown);
    }
}

void build_money(VisitorPage& page, const PersonWindowRecord& r) {
    page.m_Width = VISITOR_PAGE_WIDTH;
    make_pair(page, MONEY_PAIRS, "HUD_GUEST_CASH_IN_POCKET", -8.0f);
    make_pair(page, MONEY_PAIRS + 2, "HUD_GUEST_CASH_SPENT", -20.0f);
    for (int i = 0; i < MONEY_LINE_COUNT; ++i) {
        GUIText* line = make_text(page, page.m_Body, GUI_ANCHOR_LEFT, 10.0f, -34.0f - 12.0f * float(i), INFO_TEXT_SIZE,
                                  SCREEN_INK_DIM, GUIText::JUSTIFY_CENTER);
        if (line != nullptr) {
            // The line starts at 10, so this width leaves 4 units free at the right edge; longer
            // text shrinks, down to a scale of 0.2.
            line->SetMaxWidth(true, page.m_Width - 14.0f);
            line->SetAutoScale(true, 0.2f);
        }
        page.SetSlot(MONEY_LINES + i, line);
    }
    refresh_money(page, r);
    page.m_Height = MONEY_HEIGHT;
}

// ---- Thoughts -------------------------------------------------------------------------------------

void refresh_thoughts(VisitorPage& page, const PersonWindowRecord& r) {
    float y = page.m_ThoughtTop;
    float h = 14.0f;
    int shown = 0;
    for (int i = 0; i < THOUGHTS; ++i) {
        GUIText* text = GUIText::FromObject(page.Slot(THOUGHT_TEXTS + i));
        if (text == nullptr)
            continue;
        text->SetText(field(r.m_Thoughts[i]).c_str());
        text->SetPositionXY(4.0f, y);
        // Measured after the text is set, as the height depends on how it wraps. A text of no
        // height leaves y alone, so the next thought closes the gap.
        const float t = info_text_height(text);
        if (t > 0.0f) {
            y -= t;
            h += t;
            ++shown;
        }
    }
    page.m_Height = shown > 0 ? h + 4.0f : h + 2.0f;
}

void build_thoughts(VisitorPage& page, const PersonWindowRecord& r) {
    page.m_Width = VISITOR_PAGE_WIDTH;
    page.SetSlot(THOUGHT_LABEL,
                 make_heading(page, "HUD_GUEST_RECENT_THOUGHTS", 4.0f, -8.0f, page.m_Width - 8.0f, 0.2f));
    for (int i = 0; i < THOUGHTS; ++i) {
        // These positions only last until refresh_thoughts below moves each text to its measured
        // place.
        GUIText* text = make_text(page, page.m_Body, GUI_ANCHOR_LEFT, 4.0f, -16.0f - 12.0f * float(i), INFO_TEXT_SIZE,
                                  SCREEN_INK_DIM, GUIText::JUSTIFY_TOP);
        if (text != nullptr)
            text->SetMaxWidth(true, page.m_Width - 4.0f);
        page.SetSlot(THOUGHT_TEXTS + i, text);
    }
    // Must be set before the refresh, which starts stacking from it.
    page.m_ThoughtTop = -16.0f;
    page.m_Height = 14.0f;
    refresh_thoughts(page, r);
}

// ---- Carrying -------------------------------------------------------------------------------------

void show_item(const VisitorPage& page, int k, const char* text, bool picture, int sprite, int index, int group) {
    // An empty text hides the line. The picture has its own switch, so the "nothing" message can
    // appear without one.
    if (GUIText* line = GUIText::FromObject(page.Slot(CARRY_TEXTS + k))) {
        line->SetText(text);
        line->SetCanDraw(text[0] != '\0');
    }
    if (GUICarryingView* view = GUICarryingView::FromObject(page.Slot(CARRY_PICTURES + k))) {
        view->SetCarrying(sprite, index, group);
        view->SetDrawEnabled(picture);
        view->SetCanDraw(picture);
    }
}

// Each item adds one row to the height: with a top and step of 12, three items give 12 + 6 + 36 =
// 54. Rows keep their fixed places, so the height fits when items fill the slots from 0 upwards.
void refresh_carrying(VisitorPage& page, const PersonWindowRecord& r) {
    float h = page.m_RowTop + 6.0f;
    bool any = false;
    for (int k = 0; k < ITEMS; ++k) {
        const std::string text = field(r.m_Items[k]);
        if (text.empty()) {
            // An emptied slot is cleared as well as skipped, so an item the guest no longer
            // carries disappears on the next refresh.
            show_item(page, k, "", false, -1, -1, -1);
            continue;
        }
        show_item(page, k, text.c_str(), true, int(r.m_Sprite), int(r.m_ItemNumber[k]), r.m_ItemLow[k] != 0 ? 1 : 0);
        h += page.m_RowStep;
        any = true;
    }
    if (!any) {
        // The message borrows the first row, which the loop has just cleared, and counts as one
        // row: 18 + 12 = 30.
        show_item(page, 0, hud_text("HUD_INFO_CARRYING_NOTHING"), false, -1, -1, -1);
        h += page.m_RowStep;
    }
    page.m_Height = h;
}

void build_carrying(VisitorPage& page, const PersonWindowRecord& r) {
    page.m_Width = VISITOR_PAGE_WIDTH;
    // refresh_carrying works out the height from these two, so they are set before it is called.
    // The step must match the 12 units used to place the rows below.
    page.m_RowTop = 12.0f;
    page.m_RowStep = 12.0f;
    page.SetSlot(CARRY_LABEL, make_heading(page, "HUD_GUEST_CARRYING", 4.0f, -8.0f, page.m_Width - 4.0f, 0.4f));
    for (int k = 0; k < ITEMS; ++k) {
        const float y = -16.0f - 12.0f * float(k);
        GUICarryingView* picture = GUICarryingView::FromObject(lo_box_spawn(GUITYPE_CARRYING_VIEW, page.m_Layer));
        if (picture != nullptr) {
            // A picture 9 wide centred at 6.5 covers 2 to 11, clear of the text that starts at 18.
            if (page.m_Body != nullptr)
                screen_place(picture, page.m_Body, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 6.5f, y - 3.5f, PICTURE_SIZE,
                             PICTURE_SIZE);
            picture->SetColorV(SCREEN_INK_NONE);
            // Picture and text both start hidden; show_item turns on the ones that have something
            // to show.
            picture->SetCanDraw(false);
        }
        page.SetSlot(CARRY_PICTURES + k, picture);
        GUIText* text = make_text(page, page.m_Body, GUI_ANCHOR_LEFT, 18.0f, y - 4.0f, INFO_TEXT_SIZE, SCREEN_INK_DIM,
                                  GUIText::JUSTIFY_CENTER);
        if (text != nullptr) {
            text->SetMaxWidth(true, page.m_Width - 19.0f);
            text->SetAutoScale(true, 0.2f);
            text->SetCanDraw(false);
        }
        page.SetSlot(CARRY_TEXTS + k, text);
    }
    page.m_Height = 14.0f + 12.0f * float(ITEMS) + 4.0f;
    refresh_carrying(page, r);
}

// The entries are the build, refresh, step and event functions, in that order. A null means the
// page has no such step, and the window tests for it before calling.
constexpr VisitorPageSteps STATISTICS_PAGE = {build_statistics, refresh_statistics, step_statistics, nullptr};
// With no refresh function the list keeps the rides it was built with until the page is built
// again.
constexpr VisitorPageSteps RIDES_PAGE = {build_rides, nullptr, nullptr, event_rides};
constexpr VisitorPageSteps MONEY_PAGE = {build_money, refresh_money, nullptr, nullptr};
constexpr VisitorPageSteps THOUGHTS_PAGE = {build_thoughts, refresh_thoughts, nullptr, nullptr};
constexpr VisitorPageSteps CARRYING_PAGE = {build_carrying, refresh_carrying, nullptr, nullptr};

}  // namespace

// The result points to a constant table that the caller must not free. The overview and unknown
// tabs give null, so callers check before using it. A new tab needs a case here, or its page stays
// empty.
const VisitorPageSteps* visitor_page_steps(int tab) {
    switch (tab) {
    case VISITOR_TAB_STATISTICS: return &STATISTICS_PAGE;
    case VISITOR_TAB_RIDES: return &RIDES_PAGE;
    case VISITOR_TAB_MONEY: return &MONEY_PAGE;
    case VISITOR_TAB_THOUGHTS: return &THOUGHTS_PAGE;
    case VISITOR_TAB_CARRYING: return &CARRYING_PAGE;
    default: return nullptr;
    }
}
