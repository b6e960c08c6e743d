/*
 * Decides which buttons a news item gets, makes them, and carries out what they do. The
 * message_has_ tests read the record's kind, flags and locator; they govern both the making of a
 * button and its action, so the two cannot disagree about the same record. message_show_info then
 * sends each kind to its window, raising one that is already open before it opens another.
 * message_locate moves the main view to the item's subject instead. No state is kept here:
 * everything comes from the record and the global managers.
 */
#include "hud/screens/info/MessageCommon.h"

#include <memory>

#include "engine/EngineLog.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "game/core/news_display_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "hud/HudGame.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/construction/LoRideSelector.h"
#include "hud/screens/info/InfoWindowCommon.h"

namespace {

// Valid tabs are 0 to 5; message_finance_tab turns anything else into 0.
constexpr int FINANCE_TABS = 6;
constexpr int PARK_TAB_AWARDS = 6;
constexpr int PARK_TAB_RATING = 1;
constexpr bool RIDE_TOOL_WITH_SELECTOR = true;
// Twenty units left of the other position, which is BUTTON_SIZE, so two buttons stand side by side
// without a gap.
constexpr float SHOW_INFO_X = -32.0f;
constexpr float ONLY_BUTTON_X = -12.0f;
constexpr float BUTTON_SIZE = 20.0f;

// The show-info picture of a kind (UI sheet frames); -1 for none.
int show_info_picture(const NewsDisplayRecord& record) {
    // Also serves message_has_show_info as its test for the kinds without a subject: a kind given
    // no picture here gets no button and no action.
    switch (record.m_Type) {
    case MESSAGE_KIND_RIDE:
    case MESSAGE_KIND_GUEST:
    case MESSAGE_KIND_PERSON: return 47;
    case MESSAGE_KIND_FINANCE: return 50;
    // Research items have two pictures, one for a ride and one for scenery.
    case MESSAGE_KIND_RESEARCH: return record.m_ResearchRideFlag != 0 ? 104 : 64;
    case MESSAGE_KIND_THOUGHTS: return 77;
    case MESSAGE_KIND_AWARD: return 177;
    case MESSAGE_KIND_RATING: return 38;
    default: return -1;
    }
}

// True for rides as well as people: these are the kinds whose button opens the window of the
// record's locator.
bool is_person_kind(uint8_t kind) {
    return kind == MESSAGE_KIND_RIDE || kind == MESSAGE_KIND_GUEST || kind == MESSAGE_KIND_PERSON;
}

GUIButtonIcon* make_icon_button(GUIObject* parent, int layer, const char* name, float x, int picture,
                                const int backing[4]) {
    // The parameter is really a pointer, whatever its declared size; the copy makes a true array
    // of four.
    const int backs[4] = {backing[0], backing[1], backing[2], backing[3]};
    return info_icon_button(layer, parent, 2, 1, name, x, 0.0f, picture, backs, BUTTON_SIZE);
}

// Callers ask this last, right before opening a window, so that no room is made for a request that
// ends early. False also when there is no layout manager.
bool make_room() { return g_HudLayoutManager != nullptr && g_HudLayoutManager->MakeRoomForInfoWindow(); }

// An open window gets the tab (or filter) and is highlighted; otherwise, room made, one opens
// and gets it, not highlighted.
template <typename Choose>
void raise_or_open_type(int type, Choose choose) {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr)
        return;
    // A window that is finished may still be found while it goes; it is treated as absent and a
    // new one is opened.
    if (HudLayout* open = layouts->FindLayout(type); open != nullptr && !open->IsFinished()) {
        choose(*open);
        open->Highlight();
        return;
    }
    if (!make_room())
        return;
    if (HudLayout* opened = layouts->OpenLayout(type, true))
        choose(*opened);
}

// Kinds 1 to 3: the subject's window raised, or one opened by what the person is.
void show_subject(const NewsDisplayRecord& record) {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr || g_GameSession == nullptr || !message_has_locator(record))
        return;
    // From here the locator decides, not the message's kind: a ride message whose locator names a
    // person opens that person's window.
    const Locator locator = record.m_Locator;
    if (HudLayout* open = layouts->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, locator.m_Id);
        open != nullptr && !open->IsFinished()) {
        open->Highlight();
        return;
    }
    if (locator_kind(locator) == LOCATOR_KIND_RIDE) {
        if (make_room())
            HudGame::OpenRideInfoForObject(locator);
        return;
    }
    // A locator that is neither a ride nor a person opens nothing.
    if (locator_kind(locator) != LOCATOR_KIND_PERSON)
        return;
    // Kind 3 may name a guest as well as a staff member: the person's own window opens.
    bool guest = record.m_Type == MESSAGE_KIND_GUEST;
    // A guest message is taken at its word; for the others the session is asked what the person
    // is.
    if (!guest) {
        auto info = std::make_unique<WorldInfoRecord>();
        g_GameSession->GetWorldInfo(locator, info.get());
        guest = info->m_Person.m_IsGuest != 0;
    }
    if (!make_room())
        return;
    if (guest)
        HudGame::OpenGuestInfoForObject(locator);
    else
        HudGame::OpenStaffInfoForObject(locator);
}

// Raises the park's window or opens it, and selects the tab in both cases. Does nothing when the
// session has no park to name.
void show_park(int tab) {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr || g_GameSession == nullptr || g_HudGame == nullptr)
        return;
    // A copy: the session's record is overwritten by the next look-up.
    const Locator park = g_GameSession->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator;
    if (locator_kind(park) == LOCATOR_KIND_NONE)
        return;
    // The search takes the park's unique id, so it has to be looked up from the locator first.
    const uint64_t id = uint64_t(g_GameSession->GetLocatorUniqueId(park));
    if (HudLayout* open = layouts->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, id);
        open != nullptr && !open->IsFinished()) {
        open->SelectTab(tab);
        open->Highlight();
        return;
    }
    if (make_room())
        if (HudLayout* opened = g_HudGame->OpenParkInfo(park, 1))
            opened->SelectTab(tab);
}

void show_research(const NewsDisplayRecord& record, bool arrangeAlways) {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr || g_HudGame == nullptr)
        return;
    const bool ride = record.m_ResearchRideFlag != 0;
    const int type = ride ? LAYOUT_RIDE_SELECTOR : LAYOUT_SCENERY_SELECTOR;
    // The ride selector takes the item's two bytes in one: first | second << 8.
    const int tab = ride ? int(record.m_ResearchItem) | int(record.m_ResearchRideType) << 8 : record.m_ResearchItem;
    // The ride selector shows the ride itself; any other window takes the bytes as its tab.
    auto show_item = [&](HudLayout* window) {
        // Only a ride selector showing a ride takes the two bytes apart. Any other window gets the
        // packed tab: item 5 with ride type 2 gives 5 + 2 * 256 = 517, while for scenery it is the
        // item alone.
        if (auto* rides = dynamic_cast<LoRideSelector*>(window); rides != nullptr && ride)
            rides->SelectRide(record.m_ResearchItem, record.m_ResearchRideType);
        else
            window->SelectTab(tab);
    };
    HudLayout* selector = layouts->FindLayout(type);
    if (selector != nullptr && !selector->IsFinished()) {
        show_item(selector);
        // With the selector already open no tool is started, so the windows are arranged only if
        // the caller insists.
        if (arrangeAlways)
            layouts->ArrangeInfoLayouts(-1);
        return;
    }
    // No tool is started for a selector that cannot open: the player would be left in a
    // construction mode with nothing on screen to end it.
    if (HudLayoutRegistry::Find(type) == nullptr) {
        engine_log("Message: no %s selector (layout type %d) to show the research item", ride ? "ride" : "scenery",
                   type);
        return;
    }
    // Read before the tool is opened, since opening it may change the mode and the answer is
    // needed at the end.
    const bool toolWasActive = g_HudManager != nullptr && g_HudManager->GetConstructionMode() != HUD_CONSTRUCTION_NONE;
    if (ride)
        g_HudGame->OpenRideTool(RIDE_TOOL_WITH_SELECTOR);
    else
        g_HudGame->OpenSceneryTool();
    // Looked up again because opening the tool may have brought the selector with it; opening one
    // without looking could give two.
    selector = layouts->FindLayout(type);
    if (selector == nullptr)
        selector = layouts->OpenLayout(type, true);
    if (selector != nullptr)
        show_item(selector);
    // Windows are arranged when a tool has just been started from nothing. If one was running
    // already, only a caller passing true, as the message bar does, has them arranged.
    if (arrangeAlways || !toolWasActive)
        layouts->ArrangeInfoLayouts(-1);
}

}  // namespace

bool message_has_locator(const NewsDisplayRecord& record) {
    return locator_kind(record.m_Locator) != LOCATOR_KIND_NONE;
}

// Ride, guest and person messages need both a subject flag and a locator to open; the other kinds
// need only a picture.
bool message_has_show_info(const NewsDisplayRecord& record) {
    if (is_person_kind(record.m_Type))
        return message_has_locator(record) && record.m_SubjectFlag != 0;
    return show_info_picture(record) >= 0;
}

// Both are needed: the flag alone gives the view nowhere to go.
bool message_has_locate(const NewsDisplayRecord& record) {
    return record.m_LocateFlag != 0 && message_has_locator(record);
}

// The comparison is unsigned, so large values fall back as well: 5 stays 5, 6 becomes 0.
int message_finance_tab(uint32_t subject) { return subject < uint32_t(FINANCE_TABS) ? int(subject) : 0; }

// Buttons the item does not call for stay null, and m_Width tells the caller how much room to keep
// from the text: none, one or two button widths.
MessageButtons message_make_buttons(const NewsDisplayRecord& record, int layer, GUIObject* parent,
                                    const char* showInfoName, const char* locateName) {
    MessageButtons buttons;
    const bool showInfo = message_has_show_info(record);
    const bool locate = message_has_locate(record);
    if (showInfo) {
        // The locate button keeps the outer place, and show-info moves inward only when both are
        // present.
        const float x = locate ? SHOW_INFO_X : ONLY_BUTTON_X;
        // A guest's message shows the person picture too: the news record's preview entry is
        // not a picture the picture button can draw (read as one it runs past its end).
        static constexpr int PERSON_BACKING[4] = {6, 7, 7, 7};
        static constexpr int OTHER_BACKING[4] = {1, 2, 2, 2};
        buttons.m_ShowInfo = make_icon_button(parent, layer, showInfoName, x, show_info_picture(record),
                                              is_person_kind(record.m_Type) ? PERSON_BACKING : OTHER_BACKING);
        buttons.m_Width += MESSAGE_BUTTON_WIDTH;
    }
    if (locate) {
        static constexpr int ALONE[4] = {1, 2, 2, 2};
        static constexpr int BESIDE[4] = {8, 9, 9, 9};
        // The backing differs beside a show-info button from that of a button standing alone.
        buttons.m_Locate = make_icon_button(parent, layer, locateName, ONLY_BUTTON_X, 60, showInfo ? BESIDE : ALONE);
        buttons.m_Width += MESSAGE_BUTTON_WIDTH;
    }
    return buttons;
}

void message_show_info(const NewsDisplayRecord& record, bool arrangeAlways) {
    // Asked again although a button was there to tap: the recent messages window passes a record
    // read afresh, which may differ from the one its row was made from.
    if (!message_has_show_info(record))
        return;
    switch (record.m_Type) {
    case MESSAGE_KIND_RIDE:
    case MESSAGE_KIND_GUEST:
    case MESSAGE_KIND_PERSON: show_subject(record); break;
    case MESSAGE_KIND_FINANCE: {
        const int tab = message_finance_tab(record.m_Subject);
        // The tab is captured by value and applied whether the window was open or has just been
        // opened.
        raise_or_open_type(LAYOUT_FINANCE, [tab](HudLayout& window) { window.SelectTab(tab); });
        break;
    }
    case MESSAGE_KIND_RESEARCH: show_research(record, arrangeAlways); break;
    case MESSAGE_KIND_THOUGHTS: {
        const int thought = int(record.m_Subject);
        // CancelModes is the call through which the guest list receives the number of the thought.
        raise_or_open_type(LAYOUT_LIST_GUEST, [thought](HudLayout& list) { list.CancelModes(thought); });
        break;
    }
    case MESSAGE_KIND_AWARD: show_park(PARK_TAB_AWARDS); break;
    case MESSAGE_KIND_RATING: show_park(PARK_TAB_RATING); break;
    default: break;
    }
}

void message_locate(const NewsDisplayRecord& record) {
    // Tests the same condition that made the button, so a record without a place to show leaves
    // the view where it is.
    if (g_GameSession == nullptr || !message_has_locate(record))
        return;
    const Locator locator = record.m_Locator;
    g_GameSession->ZoomMainViewToObject(locator, 0, 2);
}
