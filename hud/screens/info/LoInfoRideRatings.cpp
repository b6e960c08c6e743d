// Tab 6 of the ride window: the test results (ratings, speeds, times, lengths, G-forces, drops,
// inversions or golf holes), and the design save with the page that picks the nearby scenery
// saved with it.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/core/game_session.h"
#include "game/rides/ride_types.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUITallpineView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/LoInfoRide.h"

namespace {

// Switches one tab between two pages: the test results and the choice of scenery for a design
// save. BuildRatingsTab makes rows by option bit and ShowRatings fills them; a refresh rebuilds
// the page when its layout no longer fits the record. Saving clears the tab, builds the scenery
// page and begins a selection in the session, during which taps in the park add or remove items.
// BeginScenerySelect and EndScenerySelect must stay paired, because the HUD manager's flag keeps
// other windows from starting a save meanwhile.
constexpr float VALUE_WIDTH = 220.0f;
constexpr float BESIDE_BADGE_WIDTH = 189.0f;
constexpr float ROW_STEP = 10.0f;
constexpr float FIRST_ROW_Y = -9.0f;
constexpr float RATINGS_GAP = 5.0f;
constexpr float ROW_CHAR_SIZE = 0.6f;
constexpr float BADGE_WIDTH = 25.0f;
constexpr float BADGE_HEIGHT = 35.0f;
constexpr float BUTTON_WIDTH = 110.0f;
constexpr float BUTTON_HEIGHT = 20.0f;
// Covers the save button's 20 units and the 2 below it, with 2 to spare.
constexpr float SAVE_ROOM = 24.0f;
constexpr float PAGE_HEIGHT = 74.0f;
constexpr int TEXT_BYTES = 160;
// Scenery: small and large items, walls and footpaths; the pick plays no sound.
constexpr uint32_t SCENERY_PICK_MASK = 0x80330;
constexpr int PARK_VIEW = 0;  // the main park view (the class has its own MAIN_VIEW slot)

// Red above these (G-forces x 100, the intensity x 100); the negative G below its own.
constexpr int INTENSITY_ALARM = 1000;
constexpr int POSITIVE_G_ALARM = 500;
constexpr int NEGATIVE_G_ALARM = -200;
constexpr int LATERAL_G_ALARM = 280;

// The values stand on the window's dark body: pale gold as the captions' pairs elsewhere (dark
// brown read at 2.6 : 1), and past a limit a light red in the outlined font (the dark red read
// at 1 : 1; a red light enough for the body is pale, and the rim sets it apart).
constexpr float LINE_INK[4] = {1.0f, 0.95f, 0.9f, 1.0f};
constexpr float VALUE_INK[4] = {1.0f, 0.9f, 0.55f, 1.0f};
constexpr float ALARM_INK[4] = {1.0f, 0.75f, 0.72f, 1.0f};

// The rows by their control bit, in the order they stand.
struct RowDef {
    // A RATING_ number and not a slot: RatingsCaptionSlot and RatingsValueSlot turn it into the
    // two slots of the row.
    int m_Row;
    const char* m_Key;
};
constexpr RowDef RATING_ROWS[] = {{LoInfoRide::RATING_EXCITEMENT, "HUD_RIDE_EXCITEMENT_RATING"},
                                  {LoInfoRide::RATING_INTENSITY, "HUD_RIDE_INTENSITY_RATING"},
                                  {LoInfoRide::RATING_NAUSEA, "HUD_RIDE_NAUSEA_RATING"}};
constexpr RowDef SPEED_ROWS[] = {{LoInfoRide::RATING_MAX_SPEED, "HUD_RIDE_MAX_SPEED"},
                                 {LoInfoRide::RATING_AVERAGE_SPEED, "HUD_RIDE_AVERAGE_SPEED"},
                                 {LoInfoRide::RATING_RIDE_TIME, "HUD_RIDE_RIDE_TIME"}};
constexpr RowDef G_ROWS[] = {{LoInfoRide::RATING_POSITIVE_G, "HUD_RIDE_MAX_POSITIVE_VERTICAL_G"},
                             {LoInfoRide::RATING_NEGATIVE_G, "HUD_RIDE_MAX_NEGATIVE_VERTICAL_G"},
                             {LoInfoRide::RATING_LATERAL_G, "HUD_RIDE_MAX_LATERAL_G"},
                             {LoInfoRide::RATING_AIR_TIME, "HUD_RIDE_TOTAL_AIR_TIME"}};
constexpr RowDef DROP_ROWS[] = {{LoInfoRide::RATING_DROPS, "HUD_RIDE_DROPS"},
                                {LoInfoRide::RATING_HIGHEST_DROP, "HUD_RIDE_HIGHEST_DROP_HEIGHT"}};

// The record's design-save bytes: tested, saveable here, the type has designs.
bool has_test_data(const RideWindowData& d) { return d.m_DesignSave[0] != 0; }
bool can_save_design(const RideWindowData& d) { return d.m_DesignSave[1] != 0; }
bool supports_designs(const RideWindowData& d) { return d.m_DesignSave[2] != 0; }
bool branded(const RideWindowData& d) { return d.m_Locked != 0; }

// The font is chosen by comparing the address of ink with ALARM_INK, not its numbers. Callers have
// to pass that very array, since a copy with the same colour would get the plain font.
void set_ink(GUIObject* object, const float ink[4]) {
    if (GUIText* text = GUIText::FromObject(object)) {
        text->SetColorV(ink);
        text->SetFont(hud_ui_item(ink == ALARM_INK ? HUD_ITEM_FONT_OUTLINED : HUD_ITEM_FONT));
    }
}

void show(GUIObject* object, bool shown) {
    if (object != nullptr)
        object->SetCanDraw(shown);
}

// "%.2f (%s)" of a rating and its word; the not-yet text for an unknown one.
void format_rating(char* out, size_t capacity, uint16_t rating, int level) {
    // The marker for an unknown rating has to be caught before the division, or it would be
    // printed as a rating. A known 684 becomes "6.84" with its word in brackets.
    if (rating == RIDE_RATING_NONE) {
        std::snprintf(out, capacity, "%s", hud_text("HUD_RIDE_NOT_YET_AVAILABLE"));
        return;
    }
    char word[64];
    intensity_word(word, sizeof word, level);
    std::snprintf(out, capacity, "%.2f (%s)", double(rating) / 100.0, word);
}

// The non-zero values of the stations joined by "/", each formatted.
template <typename Format>
void join_stations(char* out, size_t capacity, const int32_t* values, int count, Format format) {
    // Makes the result an empty string when all the stations are zero or the count is 0.
    out[0] = '\0';
    // At most four values are read, whatever count the record gives.
    if (count > 4)
        count = 4;
    size_t used = 0;
    for (int i = 0; i < count; ++i) {
        if (values[i] == 0)
            continue;
        char one[48];
        format(one, sizeof one, values[i]);
        // The slash depends on text already written, not on the index, so a skipped first station
        // leaves no leading slash: 0, 95, 120 gives two entries with one slash between them.
        const int n = std::snprintf(out + used, capacity - used, "%s%s", used == 0 ? "" : "/", one);
        // snprintf returns the length it wanted to write, so a result as large as the room left
        // means the text was cut. The loop stops there, with the output still terminated.
        if (n < 0 || size_t(n) >= capacity - used)
            return;
        used += size_t(n);
    }
}

}  // namespace

// Lays the page out from the top with y as the centre of the next row, and derives the window
// height from where y ends. Both the first showing and the return from the scenery page come
// through here.
void LoInfoRide::BuildRatingsTab() {
    m_ScenerySelectPage = false;
    const RideWindowData& d = m_Info.m_Ride;
    // Remembers which of the two layouts was built, rows or the single line, so that
    // RefreshRatingsTab can tell when the record calls for the other.
    m_ResultsShown = (d.m_OptionMask & RIDE_OPTION_RESULTS) != 0;
    GUIObject* body = GetBody();
    if (branded(d)) {
        if (GUITallpineView* badge = GUITallpineView::FromObject(lo_box_spawn(GUITYPE_TALLPINE_VIEW, m_Layer))) {
            badge->SetDrawEnabled(true);
            screen_place(badge, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, -2.0f - BADGE_WIDTH / 2.0f,
                         -2.0f - BADGE_HEIGHT / 2.0f, BADGE_WIDTH, BADGE_HEIGHT);
            Slot(RT_BADGE) = badge;
        }
    }
    float y = FIRST_ROW_Y;
    if (m_ResultsShown) {
        const uint32_t f = d.m_OptionMask;
        // y is captured by reference and moves on only after a row was made, so the rows close up
        // whatever options are missing.
        auto add_row = [&](const RowDef& row) {
            if (g_HudTemplates == nullptr)
                return;
            char caption[TEXT_BYTES];
            std::snprintf(caption, sizeof caption, "%s:", hud_text(row.m_Key));
            GUIText* parts[2] = {nullptr, nullptr};
            g_HudTemplates->MakeShadowText(parts, m_Layer, body, caption, 4.0f, y, VALUE_WIDTH, ROW_CHAR_SIZE);
            Slot(RatingsCaptionSlot(row.m_Row)) = parts[0];
            Slot(RatingsValueSlot(row.m_Row)) = parts[1];
            y -= ROW_STEP;
        };
        if (f & RIDE_OPTION_RATINGS) {
            for (const RowDef& row : RATING_ROWS)
                add_row(row);
            y -= RATINGS_GAP;
        }
        if (f & RIDE_OPTION_SPEEDS)
            for (const RowDef& row : SPEED_ROWS)
                add_row(row);
        // Either option brings the ride length, and testing them together keeps it to one row when
        // both are set.
        if (f & (RIDE_OPTION_SPEEDS | RIDE_OPTION_HOLES))
            add_row({RATING_RIDE_LENGTH, "HUD_RIDE_RIDE_LENGTH"});
        if (f & RIDE_OPTION_HOLES)
            add_row({RATING_GOLF_HOLES, "HUD_RIDE_GOLF_HOLES"});
        if (f & RIDE_OPTION_G_FORCES)
            for (const RowDef& row : G_ROWS)
                add_row(row);
        if (f & RIDE_OPTION_DROPS)
            for (const RowDef& row : DROP_ROWS)
                add_row(row);
        if (f & RIDE_OPTION_INVERSIONS)
            add_row({RATING_INVERSIONS, "HUD_RIDE_INVERSIONS"});
    } else if (GUIText* line = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, m_Layer))) {
        // A branded ride has its badge in the top right corner, so the line is kept shorter there.
        const float width = branded(d) ? BESIDE_BADGE_WIDTH : VALUE_WIDTH;
        line->SetParent(body);
        line->SetHorzAnchor(GUI_ANCHOR_LEFT);
        line->SetVertAnchor(GUI_ANCHOR_TOP);
        line->SetPositionXY(4.0f, y);
        line->SetCharSize(ROW_CHAR_SIZE, ROW_CHAR_SIZE);
        line->SetColorV(LINE_INK);
        line->SetFont(hud_ui_item(HUD_ITEM_FONT));
        line->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        line->SetVertJustify(GUIText::JUSTIFY_CENTER);
        line->SetMaxWidth(true, width);
        line->SetAutoScale(true, 0.3f);
        line->SetPremultipliedAlpha(true);
        Slot(RT_NO_RESULTS) = line;
        // Counts the line as one row, which the height calculation below relies on.
        y -= ROW_STEP;
    }
    if (can_save_design(d) && g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        t.Reset();
        t.UseKeyButtonStyle();
        t.SetTextButtonSize(BUTTON_WIDTH, BUTTON_HEIGHT);
        // Anchored to the bottom right corner, so its place follows the window height that is set
        // further down.
        GUIButtonFrame* save = screen_make(GUITYPE_BUTTON_FRAME, m_Layer, [&](GUIObject* made) {
            return screen_centre_label(t.MakeTextButton(
                made, body, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, hud_text("HUD_RIDE_SAVE_WITH_SCENERY"),
                "RideInfoSaveRideDesign", -2.0f - BUTTON_WIDTH / 2.0f, 2.0f + BUTTON_HEIGHT / 2.0f));
        });
        Slot(RT_SAVE) = save;
    }
    ShowRatings();
    UpdateDesignButtons();
    // y already stands one step past the last row, so that step is added back, followed by half a
    // row and 8 units of margin. With just the line for no results, y is -19 and the height is 9 +
    // 5 + 8 = 22.
    float height = -(y + ROW_STEP) + ROW_STEP / 2.0f + 8.0f;
    // Room is also kept for a tested ride whose type has designs but which cannot be saved at
    // present.
    if (has_test_data(d) && (can_save_design(d) || supports_designs(d)))
        height += SAVE_ROOM;
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(height);
}

// Writes every value without asking which rows exist; the slots decide what is reached. One buffer
// serves them all, so each text is handed over before the next is formatted.
void LoInfoRide::ShowRatings() {
    const RideWindowData& d = m_Info.m_Ride;
    char shown[TEXT_BYTES];
    screen_set_text(GetWidget(RT_NO_RESULTS), hud_text("HUD_RIDE_NO_TEST_RESULTS_YET"));
    // The ink is set on each call, also when it is the normal one, so a value that drops back
    // below its limit loses the alarm colour and font.
    auto value = [&](int row, const char* text, const float ink[4] = VALUE_INK) {
        screen_set_text(GetWidget(RatingsValueSlot(row)), text);
        set_ink(GetWidget(RatingsValueSlot(row)), ink);
    };
    // Relies on the RATING_ numbers of excitement, intensity and nausea being consecutive and in
    // the order of m_Ratings. Index 1 is the intensity, the only one of the three with a limit.
    for (int i = 0; i < 3; ++i) {
        format_rating(shown, sizeof shown, d.m_Ratings[i], d.m_RatingLevels[i]);
        // An unknown rating is excluded first, so that its marker is not compared with the limit.
        // The limit itself still passes: 1000 is plain and 1001 is in the alarm ink.
        const bool alarm = i == 1 && d.m_Ratings[i] != RIDE_RATING_NONE && d.m_Ratings[i] > INTENSITY_ALARM;
        value(RATING_EXCITEMENT + i, shown, alarm ? ALARM_INK : VALUE_INK);
    }
    format_speed(shown, sizeof shown, d.m_MaxSpeed);
    value(RATING_MAX_SPEED, shown);
    format_speed(shown, sizeof shown, d.m_AverageSpeed);
    value(RATING_AVERAGE_SPEED, shown);
    join_stations(shown, sizeof shown, d.m_RideTimes, d.m_TimeCount,
                  [](char* out, size_t n, int32_t v) { format_duration(out, n, uint32_t(v)); });
    value(RATING_RIDE_TIME, shown);
    join_stations(shown, sizeof shown, d.m_RideLengths, d.m_LengthCount,
                  [](char* out, size_t n, int32_t v) { format_length(out, n, v); });
    value(RATING_RIDE_LENGTH, shown);
    std::snprintf(shown, sizeof shown, "%d", d.m_Holes);
    value(RATING_GOLF_HOLES, shown);
    format_g_force(shown, sizeof shown, d.m_PositiveG);
    value(RATING_POSITIVE_G, shown, d.m_PositiveG > POSITIVE_G_ALARM ? ALARM_INK : VALUE_INK);
    format_g_force(shown, sizeof shown, d.m_NegativeG);
    // The negative side is compared the other way round: -200 stays plain and -201 raises the
    // alarm.
    value(RATING_NEGATIVE_G, shown, d.m_NegativeG < NEGATIVE_G_ALARM ? ALARM_INK : VALUE_INK);
    format_g_force(shown, sizeof shown, d.m_LateralG);
    value(RATING_LATERAL_G, shown, d.m_LateralG > LATERAL_G_ALARM ? ALARM_INK : VALUE_INK);
    // A negative time is raised to 0 before the unsigned conversion, which would turn -1 into more
    // than four thousand million.
    format_seconds_hundredths(shown, sizeof shown, uint32_t(d.m_AirTime > 0 ? d.m_AirTime : 0));
    value(RATING_AIR_TIME, shown);
    std::snprintf(shown, sizeof shown, "%d", d.m_Drops);
    value(RATING_DROPS, shown);
    format_length(shown, sizeof shown, d.m_HighestDrop);
    value(RATING_HIGHEST_DROP, shown);
    std::snprintf(shown, sizeof shown, "%d", d.m_Inversions);
    value(RATING_INVERSIONS, shown);
}

void LoInfoRide::RefreshRatingsTab() {
    // The scenery page has no result rows, and rebuilding it here would throw away the selection
    // in progress, so only its buttons are brought up to date.
    if (m_ScenerySelectPage) {
        UpdateDesignButtons();
        return;
    }
    const RideWindowData& d = m_Info.m_Ride;
    const bool results = (d.m_OptionMask & RIDE_OPTION_RESULTS) != 0;
    GUIObject* save = GetWidget(RT_SAVE);
    // Two changes need a new layout instead of new texts: results that appear or vanish, and test
    // data that arrives while the save button is hidden. In the second case the height was
    // computed without SAVE_ROOM.
    if (results != m_ResultsShown || (save != nullptr && !save->GetCanDraw() && has_test_data(d))) {
        ClearTab();
        BuildTab();
        return;
    }
    ShowRatings();
}

// Serves both pages: the save button belongs to one and the reset button to the other, and show
// passes over the one that is absent. Reset is visible only while something is selected.
void LoInfoRide::UpdateDesignButtons() {
    show(GetWidget(RT_SAVE), has_test_data(m_Info.m_Ride));
    show(GetWidget(SC_RESET), m_DesignSceneryCount != 0);
}

void LoInfoRide::TickRatingsTab(float) { UpdateDesignButtons(); }

// ---- Design save ----------------------------------------------------------------------------------

bool LoInfoRide::RefuseBrandedSave() {
    // True means the save was refused and the player has been told, so callers simply return.
    if (!branded(m_Info.m_Ride))
        return false;
    info_warn(hud_text("HUD_RIDE_TALLPINE_RIDE_CANT_SAVE"));
    return true;
}

void LoInfoRide::PressSaveDesign() {
    // Another window (or this one) is already choosing scenery: one design save at a time.
    if (g_HudManager == nullptr || g_HudManager->IsDesignScenerySelecting() || g_GameSession == nullptr)
        return;
    // Kept until the scenery page's save button passes it to OpenSaveTrack as 1.
    m_WithScenery = true;
    if (RefuseBrandedSave())
        return;
    g_GameSession->SetTrackDesignSourceRide(m_Info.m_Ride.m_RideIndex);
    // The order matters. Clearing the tab ends a selection, so the new one has to begin
    // afterwards, and BeginScenerySelect updates the reset button, so the page must already be
    // built.
    ClearTab();
    BuildScenerySelectPage();
    BeginScenerySelect();
}

void LoInfoRide::BuildScenerySelectPage() {
    m_ScenerySelectPage = true;
    GUIObject* body = GetBody();
    if (GUIText* title = screen_text(m_Layer, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, -12.0f, ROW_CHAR_SIZE,
                                     LINE_INK, GUIText::JUSTIFY_CENTER)) {
        title->SetMaxWidth(true, 224.0f);
        title->SetMaxHeight(true, 24.0f);
        title->SetAutoScale(true, 0.3f);
        title->SetPremultipliedAlpha(true);
        title->SetText(hud_text("HUD_RIDE_CHOOSE_ITEMS_OF_SCENERY"));
        Slot(SC_TITLE) = title;
    }
    if (g_HudTemplates != nullptr) {
        HudTemplates& t = *g_HudTemplates;
        const struct {
            int m_Slot;
            // The text key serves both as the label's key and as the button's name.
            const char* m_Key;
            // Button centres, measured from the top middle of the body. At 57 to either side and
            // 110 wide, the two columns are 4 units apart; the rows at -36 and -60 also leave 4
            // units between buttons 20 high.
            float m_X, m_Y;
            bool m_Highlight;
        } buttons[] = {
            {SC_NEARBY, "HUD_RIDE_SELECT_NEARBY_SCENERY", -57.0f, -36.0f, false},
            {SC_RESET, "HUD_RIDE_RESET_SELECTION", 57.0f, -36.0f, false},
            {SC_CANCEL, "HUD_CANCEL", -57.0f, -60.0f, false},
            {SC_SAVE_DESIGN, "HUD_RIDE_SAVE_DESIGN", 57.0f, -60.0f, true},
        };
        for (const auto& b : buttons) {
            // Reset for each button, so the style of the one before does not carry over.
            t.Reset();
            if (b.m_Highlight)
                t.UseCampaignButtonStyle();
            else
                t.UseKeyButtonStyle();
            t.SetTextButtonSize(BUTTON_WIDTH, BUTTON_HEIGHT);
            GUIButtonFrame* button = screen_make(GUITYPE_BUTTON_FRAME, m_Layer, [&](GUIObject* made) {
                return screen_centre_label(t.MakeTextButton(made, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP,
                                                            hud_text(b.m_Key), b.m_Key, b.m_X, b.m_Y));
            });
            Slot(b.m_Slot) = button;
        }
    }
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(PAGE_HEIGHT);
    UpdateDesignButtons();
}

void LoInfoRide::BeginScenerySelect() {
    // A second call while a selection runs is ignored, so the session is not asked to begin twice.
    if (m_SelectingScenery || g_GameSession == nullptr)
        return;
    if (g_HudManager != nullptr)
        g_HudManager->SetDesignScenerySelecting(true);
    g_GameSession->BeginTrackDesignScenerySelect(m_Info.m_Ride.m_RideIndex);
    // The count is read from the session after the start instead of being assumed to be zero.
    m_DesignSceneryCount = g_GameSession->GetTrackDesignSceneryCount();
    m_SelectingScenery = true;
    m_SceneryTapCandidate = false;
    UpdateDesignButtons();
}

void LoInfoRide::EndScenerySelect() {
    // Without a selection of its own this window must not go on, as it would clear the flag that
    // another window had set in the HUD manager.
    if (!m_SelectingScenery)
        return;
    if (g_HudManager != nullptr)
        g_HudManager->SetDesignScenerySelecting(false);
    if (g_GameSession != nullptr)
        g_GameSession->EndTrackDesignScenerySelect();
    m_DesignSceneryCount = 0;
    m_SelectingScenery = false;
    m_SceneryTapCandidate = false;
}

// Drops both the selection and the page flag, so the session and the HUD manager are not left in
// selection mode.
void LoInfoRide::LeaveRatingsTab() {
    EndScenerySelect();
    m_ScenerySelectPage = false;
}

// ---- Events ---------------------------------------------------------------------------------------

void LoInfoRide::OnRatingsTabEvent(GUIObject* sender, int eventType) {
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    const int slots[] = {RT_SAVE, SC_NEARBY, SC_RESET, SC_CANCEL, SC_SAVE_DESIGN};
    int slot = -1;
    // The sender is not null here, so the empty slots of the page that is not showing can never
    // match it.
    for (int s : slots)
        if (GetWidget(s) == sender)
            slot = s;
    if (slot < 0)
        return;
    if (!info_button_released(eventType))
        return;
    switch (slot) {
    case RT_SAVE: PressSaveDesign(); return;
    case SC_NEARBY:
        if (m_SelectingScenery && g_GameSession != nullptr) {
            g_GameSession->SelectNearbyTrackDesignScenery();
            // The session decides what counts as nearby, so the number is read back. The update
            // after the switch then shows or hides the reset button by it.
            m_DesignSceneryCount = g_GameSession->GetTrackDesignSceneryCount();
        }
        break;
    case SC_RESET:
        if (m_SelectingScenery && g_GameSession != nullptr) {
            g_GameSession->ClearTrackDesignScenery();
            m_DesignSceneryCount = g_GameSession->GetTrackDesignSceneryCount();
        }
        break;
    case SC_CANCEL:
        // ClearTab ends the selection.
        ClearTab();
        BuildTab();
        return;
    case SC_SAVE_DESIGN:
        // Checked again here because the record may have been read anew since the page was opened.
        if (RefuseBrandedSave() || g_GameSession == nullptr)
            return;
        g_GameSession->SetTrackDesignSourceRide(m_Info.m_Ride.m_RideIndex);
        // The scenery page and its selection stay up behind the save window. They go when the
        // saved event arrives or the player cancels.
        g_HudManager->OpenSaveTrack(m_WithScenery ? 1 : 0);
        return;
    default: break;
    }
    UpdateDesignButtons();
}

void LoInfoRide::OnRatingsNotify(int kind, const char*, const char*) {
    if (kind != HUD_EVENT_DESIGN_SAVED)
        return;
    // The design was saved: back to the results, the selection over.
    ClearTab();
    BuildTab();
}

// ---- Scenery taps in the park ---------------------------------------------------------------------

void LoInfoRide::OnRatingsTouchBegan(int, const MthVector2&) {
    // A touch is only a candidate until it ends; moving too far in between turns it into a drag of
    // the view.
    if (m_SelectingScenery)
        m_SceneryTapCandidate = true;
}

void LoInfoRide::OnRatingsTouchMoved(int, const MthVector2& from, const MthVector2& to) {
    // Once dropped, the candidate does not come back, even if the finger returns to where it
    // started.
    if (m_SceneryTapCandidate && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_SceneryTapCandidate = false;
}

void LoInfoRide::OnRatingsTouchEnded(int, const MthVector2& at) {
    // The flag is copied and cleared before the pick, so it is down whether or not the touch
    // counts as a tap.
    const bool tap = m_SceneryTapCandidate;
    m_SceneryTapCandidate = false;
    if (tap && m_SelectingScenery)
        PickDesignScenery(at);
}

void LoInfoRide::PickDesignScenery(const MthVector2& at) {
    // A tap on any HUD layout, this window's buttons among them, must not pick the scenery behind
    // it.
    if (g_GameSession == nullptr || (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsPointOverLayout(at)))
        return;
    // The coordinates are rounded to the nearest whole pixel, so 12.6 becomes 13.
    const PickResult& pick = g_GameSession->LocateAtScreenPoint(PARK_VIEW, int32_t(std::lround(at.x)),
                                                                int32_t(std::lround(at.y)), SCENERY_PICK_MASK);
    // A negative hit type means that nothing the mask allows was under the point.
    if (pick.m_HitType < 0)
        return;
    // The session's pick record is overwritten by the next call.
    const Locator picked = pick.m_Locator;
    const uint8_t* result = g_GameSession->ToggleTrackDesignScenery(picked);
    // The first byte of the answer tells whether the item was accepted. When it is 0, the text of
    // the refusal starts at the next byte.
    if (result != nullptr && result[0] == 0)
        info_warn(reinterpret_cast<const char*>(result + 1));
    // Read again after a refusal too, so the count and the reset button follow the session and not
    // the tap.
    m_DesignSceneryCount = g_GameSession->GetTrackDesignSceneryCount();
    UpdateDesignButtons();
}
