/*
 * Supplies the building blocks of the info windows: raising or opening one for a subject, and its
 * frame, tabs, title, lists, preview, buttons and warnings. Widgets are spawned and then dressed,
 * often by the shared HudTemplates object, whose settings persist between calls; functions that
 * set its options therefore reset it first. Touches on the frame pass through info_frame_event,
 * which plays the sounds and returns an action for the window to carry out. The HUD and session
 * globals may be null, and the functions that use them then do nothing or return an empty result.
 */
#include "hud/screens/info/InfoWindowCommon.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator_preview_types.h"
#include "game/core/locator_types.h"
#include "game/paint/sprite_preview_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/Hud3DView.h"
#include "hud/HudGame.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/common/ScreenFrames.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

namespace {

constexpr float TAB_X = 14.0f;
constexpr float TAB_STEP = 22.0f;
constexpr float TAB_Y = -30.0f;
constexpr size_t NAME_BYTES = 64;

}  // namespace

bool info_make_room() { return g_HudLayoutManager != nullptr && g_HudLayoutManager->MakeRoomForInfoWindow(); }

HudLayout* info_raise_or_open(uint64_t subject, InfoWindowOpener open, void* context) {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr || open == nullptr)
        return nullptr;
    HudLayout* window = layouts->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, subject);
    // A finished window can still be found by its subject. It is treated as gone, so a new one is
    // opened instead of raising one that is closing.
    if (window != nullptr && !window->IsFinished()) {
        window->Raise();
        window->Highlight();
        return window;
    }
    // The opener runs only once there is room, so null can mean either that no room was made or
    // that the opener itself gave nothing.
    return info_make_room() ? open(context) : nullptr;
}

uint64_t info_locator_subject(const Locator& locator) {
    // Rides and people already carry an id to tell windows apart; other kinds ask the session for
    // one, and get 0 when there is no session.
    if (locator_kind(locator) == LOCATOR_KIND_RIDE || locator_kind(locator) == LOCATOR_KIND_PERSON)
        return locator.m_Id;
    return g_GameSession != nullptr ? uint64_t(g_GameSession->GetLocatorUniqueId(locator)) : 0;
}

// Writes the subject into a name, all or nothing: on failure the output is an empty string,
// provided it has any room at all.
bool info_subject_name(char* out, size_t capacity, const char* format, uint64_t subject) {
    if (out == nullptr || capacity == 0)
        return false;
    out[0] = '\0';
    if (format == nullptr)
        return false;
    // The cast fixes the argument's type, so the format must take an unsigned long long.
    const int n = std::snprintf(out, capacity, format, static_cast<unsigned long long>(subject));
    // snprintf returns the length it wanted, so a cut name shows as n >= capacity: nine characters
    // need a buffer of ten. A cut name is refused because it could lose digits of the id and match
    // another subject.
    if (n < 0 || size_t(n) >= capacity) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool info_is_own_name(const char* name, const char* format, uint64_t subject) {
    char own[NAME_BYTES];
    // The expected name is built afresh and compared whole, so a name with the right prefix but
    // another subject does not match. One that would not fit the buffer never matches.
    return name != nullptr && info_subject_name(own, sizeof own, format, subject) && std::strcmp(name, own) == 0;
}

// Turns a selector's answer into an index that can be used on the list: the result is 0 to count -
// 1, or one of the two negative answers passed through.
int info_list_answer(GUIObject* sender, const char* name, int count, const char* what) {
    const int n = HudLayoutManager::GetTextSelectorIndex(sender, name);
    if (n == -1 || n == -2)
        return n;
    // The count is the caller's present one, so an answer picked from a list that has since shrunk
    // is caught: index 5 of 5 rows becomes -2.
    if (n < 0 || n >= count) {
        engine_log("%s %d is not in the list", what != nullptr ? what : "row", n);
        return -2;
    }
    return n;
}

namespace {

// An image the group places by its anchor (a person's feet, at the middle of the tab's box) is
// not centred in its own box: the button stretches the box over the tab, so the picture is
// widened to sit evenly about the anchor, or the person stands right of the tab's middle.
void centre_on_anchor(const SpriteGroup& group, SpritePreviewRecord& picture) {
    // Only a single image with a horizontal offset and one image per frame is adjusted; the sums
    // below use the first image alone.
    if (group.m_Count != 1 || group.m_OffsetX[0] == 0 || picture.m_ImagesPerFrame != 1)
        return;
    const int anchor = -picture.m_OwnX[0][0];
    // The wider side of the anchor sets half the new width. With the anchor 10 into a picture 30
    // wide, the sides are 10 and 20, so half is 20.
    const int half = std::max(anchor, picture.m_Width[0] - anchor);
    // An anchor left of the picture is not handled, and the doubled width must fit the 16-bit
    // field it is stored in.
    if (anchor < 0 || half <= 0 || 2 * half > INT16_MAX)
        return;
    // The image moves right by what the narrow side lacked: in the same example by 20 - 10 = 10,
    // which puts the anchor at 20 in a width of 40.
    picture.m_PlacedX[0][0] = int16_t(picture.m_PlacedX[0][0] + half - anchor);
    picture.m_Width[0] = int16_t(2 * half);
}

}  // namespace

void info_tab_pictures(const ObjectPreviewRecord* records, int count, void* pictures, size_t stride) {
    // The stride may be larger than a picture, for entries with more in them, but not smaller, or
    // each copy would overwrite the end of the one before.
    if (records == nullptr || pictures == nullptr || stride < sizeof(SpritePreviewRecord))
        return;
    for (int i = 0; i < count; ++i) {
        // Worked on as a copy, since filling in the button image writes to the record and the
        // caller's records are const.
        ObjectPreviewRecord record = records[i];
        GameSession::FillObjectButtonImage(&record, 0, 0);
        SpritePreviewRecord picture;
        GameSession::SpritePreviewFromGroup(record.m_Group, record.m_Category, record.m_Kind, &picture);
        centre_on_anchor(record.m_Group, picture);
        // The game's tab images name their colours (a uniform, a guest's shirt) themselves.
        picture.m_OwnColours = 1;
        // Copied as bytes, because the destination is an untyped buffer with the caller's own
        // spacing.
        std::memcpy(static_cast<uint8_t*>(pictures) + size_t(i) * stride, &picture, sizeof picture);
    }
}

// Makes pictures for kinds 0 to count - 1 of one category, each from an otherwise zeroed record
// sent alone through info_tab_pictures. The kind is stored in eight bits, so a count over 256
// would start again at kind 0.
void info_tab_pictures_by_kind(uint8_t category, int count, void* pictures, size_t stride) {
    for (int i = 0; i < count; ++i) {
        ObjectPreviewRecord record{};
        record.m_Category = category;
        record.m_Kind = uint8_t(i);
        info_tab_pictures(&record, 1, static_cast<uint8_t*>(pictures) + size_t(i) * stride, stride);
    }
}

void info_follow_layer(GUIObject* root, GUIObject* object) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || root == nullptr || object == nullptr)
        return;
    const int layer = engine->GetGUIObjectLayer(root);
    // A negative layer for the root leaves the object where it is, and one already on the right
    // layer is not moved.
    if (layer >= 0 && engine->GetGUIObjectLayer(object) != layer)
        engine->MoveGUIObjectToLayer(object, layer);
}

GUIText* info_page_text(int layer, GUIObject* parent, int horz, int vert, float x, float y, float size,
                        const float ink[4], int justify) {
    GUIText* text = screen_text(layer, parent, horz, vert, x, y, size, ink, justify);
    if (text != nullptr)
        text->SetPremultipliedAlpha(true);
    return text;
}

GUIText* info_page_label(int layer, GUIObject* parent, float x, float y, float size, const float ink[4],
                         int vertJustify) {
    GUIText* text =
        info_page_text(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, x, y, size, ink, GUIText::JUSTIFY_LEFT);
    if (text != nullptr)
        text->SetVertJustify(vertJustify);
    return text;
}

// The strip's slot is written even when no view was made, but the text's slot only on success, so
// the caller should have it at null beforehand.
void info_status_strip(int layer, GUIObject* body, float y, float w, float room, GUIObject** strip, GUIObject** text) {
    *strip = info_make_view(layer, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, 0.0f, y, w, INFO_STRIP_HEIGHT,
                            SCREEN_INK_SHADE);
    if (GUIText* status = screen_text(layer, body, GUI_ANCHOR_CENTER, GUI_ANCHOR_BOTTOM, -10.0f, y, 0.6f,
                                      SCREEN_INK_DIM, GUIText::JUSTIFY_CENTER)) {
        status->SetMaxWidth(true, room);
        status->SetCanCollide(true);
        *text = status;
    }
}

// Gives the height of the text as laid out, in layout units, and 0 for a missing or empty text so
// that a page can stack the next item without a gap.
float info_text_height(GUIText* text) {
    if (text == nullptr || text->GetText().empty())
        return 0.0f;
    // The layout is brought up to date first, as the bounds may otherwise belong to an earlier
    // text or width.
    text->RefreshLayout(true);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    text->GetBounds(&min, &max, false);
    HelixEngine* engine = HelixEngine::GetInstance();
    // The bounds are divided by the interface scale to match the units widgets are placed in: 60
    // at scale 2 is a height of 30. A missing engine or a scale of zero counts as 1, which also
    // avoids a division by zero.
    const float scale = engine != nullptr && engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
    return (max.y - min.y) / scale;
}

GUIView* info_make_view(int layer, GUIObject* parent, int horz, int vert, float x, float y, float w, float h,
                        const float colour[4]) {
    return screen_view(layer, parent, horz, vert, x, y, w, h, colour);
}

int info_list_scroll_row(const GUIContentView* content, float rowHeight) {
    if (content == nullptr || rowHeight <= 0.0f)
        return 0;
    // The content's offset is in layout units, as the rows are placed.
    MthVector2 at{0.0f, 0.0f};
    content->GetPosition(&at);
    // Whole rows scrolled past: an offset of 70 with rows of 20 gives 3. A negative offset, with
    // the content pulled beyond its top, counts as row 0.
    return at.y > 0.0f ? int(at.y / rowHeight) : 0;
}

int info_list_first_row(int scrollRow, int shown, int total, bool* pulled) {
    // Starts two rows above the scroll row: scroll rows 0 to 2 start at 0, row 3 starts at 1.
    int first = scrollRow < 3 ? 0 : scrollRow - 2;
    // With 12 rows shown of 20, scroll row 10 starts at 8 and ends exactly at 20, so it stays.
    // Scroll row 11 would start at 9 and end at 21, so it is pulled back to 8.
    const bool past = first + shown > total;
    if (past)
        first = total - shown;
    if (pulled != nullptr)
        *pulled = past;
    // If more rows are asked for than exist, the pull gives a negative start; it is raised to 0
    // here while the flag still says pulled.
    return first > 0 ? first : 0;
}

// Makes a bare row under the content, with no size, position or colour: PrepareRow sets those on
// each fill. The id format must take one int, the pool index.
GUIView* info_list_row_view(int layer, GUIObject* content, const char* idFormat, int index) {
    GUIView* view = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
    if (view == nullptr)
        return nullptr;
    view->SetParent(content);
    view->SetHorzAnchor(GUI_ANCHOR_CENTER);
    view->SetVertAnchor(GUI_ANCHOR_TOP);
    // Without this the row would take no touches, and so could not be selected.
    view->SetCanCollide(true);
    char name[64];
    std::snprintf(name, sizeof name, idFormat, index);
    view->SetId(name);
    return view;
}

bool info_destroy_located(const Locator& locator) {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return false;
    const ToolResult result = g_GameSession->DestroyLocatedObject(locator, 0);
    // Only a negative code is a failure. The player is then told why in a dialog, whereas a
    // missing session or manager returns false in silence.
    if (result.m_Code < 0) {
        char message[512] = {};
        session_error_text(message, sizeof message, result.m_Code, result.m_Message);
        g_HudManager->ShowDialog(message);
        return false;
    }
    int32_t x = 0, y = 0, z = 0;
    // The cost is shown where the game says its last command took place, so this is read right
    // after the destroy, before another command can replace it.
    if (GameInterface* game = g_GameSession->GetGameInterface())
        game->GetLastCommandPosition(&x, &y, &z);
    if (g_HudGame != nullptr && g_HudGame->GetParkView() != nullptr)
        g_HudGame->GetParkView()->ShowFloatingCost(0, int32_t(result.m_Cost), x, y, z);
    return true;
}

// True only if a warning was really put up, so a caller can tell an empty text from one that was
// shown.
bool info_warn(const char* text) {
    if (g_HudManager == nullptr || text == nullptr || text[0] == '\0')
        return false;
    g_HudManager->ShowWarning(text, INFO_WARNING_SECONDS);
    return true;
}

// Gives a plain button its sounds and returns true on the release alone, so the caller can act on
// the result without looking at the event type. Events other than press and release are ignored.
bool info_button_released(int eventType) {
    if (eventType == GUI_EVENT_PRESS) {
        if (g_HudManager != nullptr)
            g_HudManager->PlayClickSound();
        return false;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return false;
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    return true;
}

void info_ask_about(const char* questionKey, const char* name, const char* prefixFormat, uint64_t subject, int kind) {
    if (g_HudManager == nullptr)
        return;
    // Open popups are closed even if the dialog below is then not shown.
    g_HudManager->ClosePopups();
    char question[512];
    std::snprintf(question, sizeof question, "%s %s?", hud_text(questionKey), name);
    char prefix[64];
    // A long question may be cut to its buffer, but the prefix must fit whole because it carries
    // the subject; if it does not, nothing is asked.
    if (info_subject_name(prefix, sizeof prefix, prefixFormat, subject))
        g_HudManager->ShowYesNoDialog(question, prefix, kind);
}

bool info_show_change_error() {
    if (g_GameSession == nullptr || g_HudManager == nullptr)
        return false;
    const uint16_t id = g_GameSession->GetWindowChange().m_Result;
    // Zero means that the last window change left no message, so there is nothing to show.
    if (id == 0)
        return false;
    const char* text = GameSession::GetGameText(id);
    return info_warn(text);
}

void InfoTitleTap::Moved(const MthVector2& to) {
    // Measured from where the press began and not from the last move, so a slow drag adds up. Once
    // disarmed, moving back to the start does not arm the tap again.
    if (m_Armed && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(m_PressedAt, to))
        m_Armed = false;
}

// Call once a frame: it returns the held widget on each frame where its action should repeat, and
// null otherwise.
GUIObject* InfoHoldRepeat::Update(float dt) {
    if (!m_Holding)
        return nullptr;
    m_HoldTime += dt;
    // Nothing fires until the hold has outlasted the delay, and the countdown does not run before
    // then, so a short tap causes no repeat.
    if (m_HoldTime <= DELAY)
        return nullptr;
    m_Countdown -= dt;
    if (m_Countdown >= 0.0f)
        return nullptr;
    // Restarted at the full interval instead of carrying the overshoot, so one long frame gives
    // one repeat and not a burst.
    m_Countdown = INTERVAL;
    m_Fired = true;
    return m_Held;
}

// Fills the row with up to INFO_TAB_MAX buttons. A button's index stays its tab number even when
// others are left out, while m_Count holds how many were made and so where the next one goes.
void InfoTabRow::Build(int layer, GUIObject* parent, int count, const char* nameFormat, const void* pictures,
                       size_t stride, uint32_t skip) {
    Forget();
    if (g_HudTemplates == nullptr || nameFormat == nullptr)
        return;
    const auto* entry = static_cast<const uint8_t*>(pictures);
    for (int i = 0; i < count && i < INFO_TAB_MAX; ++i) {
        // Bit i leaves out tab i: a mask of 4 leaves out tab 2.
        if ((skip >> i) & 1u)
            continue;
        GUIObject* object = lo_box_spawn(GUITYPE_BUTTON_BASALT_DRAW, layer);
        if (object == nullptr)
            continue;
        char name[NAME_BYTES];
        std::snprintf(name, sizeof name, nameFormat, i);
        // Placed by the number made so far, so a tab left out leaves no gap: without tab 1, tab 2
        // stands at 14 + 22 = 36 instead of 58. Its name and picture still go by i.
        m_Buttons[i] = g_HudTemplates->MakeBasaltDrawButton(object, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP,
                                                            entry != nullptr ? entry + size_t(i) * stride : nullptr,
                                                            name, TAB_X + TAB_STEP * float(m_Count), TAB_Y);
        if (m_Buttons[i] == nullptr) {
            // The template gave no button, so nothing else holds the spawned object and it has to
            // be destroyed here.
            lo_box_destroy(object);
            continue;
        }
        ++m_Count;
    }
}

// Sets every button and not just the two that changed, so the same call also puts right the toggle
// that a tap on the current tab has flipped.
void InfoTabRow::Apply(int current) const {
    for (int i = 0; i < INFO_TAB_MAX; ++i) {
        if (GUIButtonBasaltDraw* button = m_Buttons[i]) {
            // The toggle runs the other way round from what one might expect: it is off for the
            // current tab and on for the rest.
            button->SetToggleState(i != current);
            button->SetAnimate(i == current);
        }
    }
}

int InfoTabRow::TabOf(const GUIObject* object) const {
    if (object == nullptr)
        return -1;
    for (int i = 0; i < INFO_TAB_MAX; ++i)
        if (m_Buttons[i] != nullptr && static_cast<const GUIObject*>(m_Buttons[i]) == object)
            return i;
    return -1;
}

// Drops the pointers without destroying the buttons, so it is right only when there are none or
// when their parent frame is going too, as in info_release_frame.
void InfoTabRow::Forget() {
    for (GUIButtonBasaltDraw*& button : m_Buttons)
        button = nullptr;
    m_Count = 0;
}

// Sorts one event on the frame into an action. Presses only give feedback and arm the title;
// Close, Rename and the tab actions come from the release. The tab output is written for SwitchTab
// alone.
InfoFrameAction info_frame_event(const DragLayoutParts& frame, const InfoTabRow& tabs, int currentTab, GUIObject* title,
                                 InfoTitleTap* titleTap, GUIObject* sender, int eventType, int* tab) {
    if (sender == nullptr || g_HudManager == nullptr)
        return InfoFrameAction::None;
    GUIObject* close = frame.m_Close;
    GUIObject* closeHit = frame.m_CloseHit;
    // With a pointer the title bar names the title and shows its tip, but it takes no touches:
    // a press and release reach the movable root under it, and count as the title's there.
    const bool underTitleBar = title != nullptr && title == frame.m_TitleBar && sender == frame.m_Root &&
                               hud_widget_covers(title, g_HudManager->GetPointerPosition());
    // The title counts only when the caller passes both it and a tap tracker, so a window that
    // cannot be renamed passes null for either.
    const bool onTitle = title != nullptr && titleTap != nullptr && (sender == title || underTitleBar);
    const int hit = tabs.TabOf(sender);
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        // A press on the hit area shows the close button pressed, so leaving that area has to let
        // it up again.
        if (sender == closeHit)
            g_HudManager->ReleaseButton(close);
    } else if (eventType == GUI_EVENT_PRESS) {
        if (sender == close)
            g_HudManager->PlayClickSound();
        else if (onTitle)
            titleTap->Press(g_HudManager->GetPointerPosition());
        else if (sender == closeHit)
            g_HudManager->PressButton(close);
        else if (hit >= 0 && hit != currentTab)
            g_HudManager->PlayClickSound();
    } else if (eventType == GUI_EVENT_RELEASE) {
        if (sender == close || sender == closeHit) {
            g_HudManager->PlayReleaseSoundPanned();
            // Disabled at once, so the button is not left live between this release and the
            // window's closing.
            if (frame.m_Close != nullptr)
                frame.m_Close->SetEnabled(false);
            return InfoFrameAction::Close;
        }
        if (onTitle) {
            // A press that became a drag has been disarmed by now, so moving the window by its
            // title does not start a rename.
            if (!titleTap->TakeActivation())
                return InfoFrameAction::None;
            g_HudManager->PlayReleaseSoundPanned();
            return InfoFrameAction::Rename;
        }
        if (hit >= 0 && hit != currentTab) {
            g_HudManager->PlayReleaseSoundPanned();
            if (tab != nullptr)
                *tab = hit;
            return InfoFrameAction::SwitchTab;
        }
        // A tap on the current tab flipped its toggle: the window puts the row back.
        if (hit >= 0)
            return InfoFrameAction::CurrentTabTapped;
    } else if (eventType == GUI_EVENT_RELEASE_OUTSIDE) {
        // The press ended elsewhere, so a later release on the title must not find the tap still
        // armed.
        if (onTitle)
            titleTap->Disarm();
    }
    return InfoFrameAction::None;
}

// ---- List views and frames ------------------------------------------------------------------------

namespace {}  // namespace

// Makes the scrolling list with its bar and arrows, hung from the top middle of the parent. Pooled
// lists pass their row height as the arrow step.
GUIMultiView* info_list_make_view(int layer, GUIObject* parent, float w, float h, float y, float arrowSize,
                                  float arrowStep) {
    GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, layer));
    if (list == nullptr)
        return nullptr;
    screen_place(list, parent, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, y, w, h);
    list->SetOrderType(GUIMultiView::ORDER_TOP);
    if (GUIContentView* content = list->GetContentView())
        content->SetColorV(SCREEN_INK_NONE);
    list->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, GUI_ANCHOR_RIGHT, 4.0f, -5.0f);
    list->AddVerticalScrollArrows(hud_ui_item(HUD_ITEM_UI), SCREEN_ARROW_REGION, SCREEN_INK_ARROW, arrowSize, 0.0f,
                                  arrowStep);
    return list;
}

GUIText* info_list_row_text(int layer, GUIObject* parent, const char* id, int horz, float x, int justify,
                            const float colour[4], const char* shown) {
    constexpr float size = 0.65f;
    GUIText* text = screen_text(layer, parent, horz, GUI_ANCHOR_CENTER, x, 0.0f, size, colour, justify);
    if (text == nullptr)
        return nullptr;
    text->SetId(id);
    text->SetText(shown);
    return text;
}

void info_frame_slots(const DragLayoutParts& frame, GUIObject** widgets) { drag_frame_parts(frame, widgets); }

// Copies the buttons by tab number, so a tab that was left out puts null in its slot.
void info_tab_slots(const InfoTabRow& tabs, int count, GUIObject** slots) {
    for (int i = 0; i < count && i < INFO_TAB_MAX; ++i)
        slots[i] = tabs.m_Buttons[i];
}

void info_release_frame(DragLayoutParts& frame, InfoTabRow& tabs, GUIObject** widgets, int count) {
    // The shadow and the root are destroyed separately; the other pointers of the frame are only
    // cleared.
    lo_box_destroy(frame.m_Shadow);
    lo_box_destroy(frame.m_Root);
    // The slots point at widgets of the frame just destroyed, so they are cleared before anything
    // can use them again.
    for (int i = 0; i < count; ++i)
        widgets[i] = nullptr;
    frame = DragLayoutParts{};
    tabs.Forget();
}

// Gives the widget that carries the title's id and tip: the title bar with a mouse, the root
// otherwise. With the title bar, info_frame_event has to recognise touches that land on the root
// beneath it.
GUIObject* info_title_object(const DragLayoutParts& frame) {
    const bool pointer = g_HudManager != nullptr && g_HudManager->IsMouseUI();
    return pointer ? static_cast<GUIObject*>(frame.m_TitleBar) : static_cast<GUIObject*>(frame.m_Root);
}

void info_show_title(GUIText* title, const char* text, size_t capacity, float width) {
    if (title == nullptr)
        return;
    char shown[512];
    // Held to the local buffer, whatever capacity the caller names.
    capacity = capacity < sizeof shown ? capacity : sizeof shown;
    utf8_copy_bounded(shown, capacity, text != nullptr ? text : "");
    title->SetText(shown);
    // Fitting works on the local copy, so the caller's text is left as it was.
    if (g_HudTemplates != nullptr)
        g_HudTemplates->FitText(shown, capacity, title, width);
}

GUIObject* info_preview_view(int layer, GUIObject* parent, float w, float h) {
    static constexpr float NO_TINT[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GUIObject* object = lo_box_spawn(GUITYPE_MINI_VIEW, layer);
    if (object == nullptr)
        return nullptr;
    screen_place(object, parent, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, w, h);
    object->SetColorV(NO_TINT);
    // Lets the preview take taps, which info_forward_preview_tap can then send on to the view it
    // shows.
    object->SetCanCollide(true);
    return object;
}

GUIFrameView* info_preview_border(int layer, GUIObject* preview, float w, float h) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // Clears what an earlier user of the shared templates set, which would otherwise show up in
    // this border.
    t.Reset();
    t.SetPanelFrame(SCREEN_FRAME_BORDER);
    t.SetPanelColour(1.0f, 1.0f, 1.0f, 1.0f);
    GUIFrameView* border = screen_make(GUITYPE_FRAME_VIEW, layer, [&](GUIObject* made) {
        return t.MakePanel(made, preview, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, nullptr, 0.0f, 0.0f, w, h);
    });
    if (border == nullptr)
        return nullptr;
    border->SetColorV(SCREEN_INK_CLEAR);
    // The border lies over the preview, so it must let touches through to it.
    border->SetCanCollide(false);
    return border;
}

void info_toggle_sound_link(bool& linked, GUIObject* icon) {
    linked = !linked;
    // The icon is hidden and not destroyed when the link is off, so the next toggle can bring it
    // back.
    if (icon != nullptr)
        icon->SetCanDraw(linked);
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->FindTopMiniView();
}

// True when the top mini view is not this one. A window without a view counts as having lost it,
// but with no layout manager nothing is reported lost.
bool info_lost_listener(const GUIMiniView* view) {
    return g_HudLayoutManager != nullptr &&
           (view == nullptr || g_HudLayoutManager->FindTopMiniView() != view->GetDrawViewIndex());
}

void info_sound_link(int layer, GUIObject* parent, bool linked, GUIObject** area, GUIObject** icon) {
    static constexpr float LINK_TINT[4] = {0.75f, 1.0f, 0.25f, 1.0f};
    // An area of 24 units takes the touches and the 20-unit picture is a separate view, so the
    // link can still be tapped while its icon is hidden.
    if (GUIView* view = info_make_view(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 16.0f, -16.0f, 24.0f, 24.0f,
                                       SCREEN_INK_CLEAR)) {
        view->SetCanCollide(true);
        *area = view;
    }
    if (GUIView* view =
            info_make_view(layer, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, 14.0f, -14.0f, 20.0f, 20.0f, LINK_TINT)) {
        view->SetTexture(hud_ui_item(HUD_ITEM_UI), SCREEN_FRAME_LINK, false, true);
        view->SetColorV(LINK_TINT);
        view->SetCanDraw(linked);
        *icon = view;
    }
}

bool info_named_frame(DragLayoutParts& frame, GUIObject** widgets, int layer, int placement, bool tallHeader,
                      float width, float height) {
    if (g_HudTemplates == nullptr)
        return false;
    g_HudTemplates->BuildDragLayoutFrame(frame, layer, placement, tallHeader, false, true, false, width, height);
    info_frame_slots(frame, widgets);
    // Auto scaling is turned off because info_show_title fits the text to a width itself.
    if (frame.m_Title != nullptr)
        frame.m_Title->SetAutoScale(false, 0.0f);
    if (GUIObject* title = info_title_object(frame)) {
        title->SetId("DragLayoutTitleName");
        title->SetHasToolTip(true);
    }
    return true;
}

GUIButtonBar* info_list_button(int layer, GUIObject* parent, const char* name, float x, float y, float width,
                               float height, const float* label) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // The reset also means that a null label leaves the template's default colour, not that of the
    // button made before.
    t.Reset();
    t.SetListButtonSize(width, height);
    if (label != nullptr)
        t.SetListButtonLabelColourNormal(label[0], label[1], label[2], label[3]);
    return screen_make(GUITYPE_BUTTON_BAR, layer, [&](GUIObject* made) {
        return t.MakeListButton(made, parent, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, "", name, true, x, y);
    });
}

GUIMiniView* info_mini_view(GUIObject* object) {
    // The type is checked before the cast, so an object of another kind gives null instead of a
    // wrong pointer.
    return object != nullptr && object->GetTypeId() == GUITYPE_MINI_VIEW ? static_cast<GUIMiniView*>(object) : nullptr;
}

void info_forward_preview_tap(GUIMiniView* preview) {
    // The tap goes on only while the preview is being drawn and the layout manager reports no
    // collected flags. It is sent to the view by its draw index, at the pointer's present
    // position.
    if (preview != nullptr && preview->GetDrawEnabled() && g_HudManager != nullptr && g_HudLayoutManager != nullptr &&
        !g_HudLayoutManager->GetCollectedLayoutFlags())
        g_HudManager->ForwardPoint(g_HudManager->GetPointerPosition(), preview->GetDrawViewIndex());
}

GUIButtonIcon* info_icon_button(int layer, GUIObject* parent, int horz, int vert, const char* id, float x, float y,
                                int picture, const int (&backs)[4], float size) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    // A size of zero or less keeps the template's own button size.
    if (size > 0.0f)
        t.SetButtonSize(size, size);
    // One picture serves all four states, so only the backs show the change of state.
    t.SetButtonFrames(picture, picture, picture, picture, backs[0], backs[1], backs[2], backs[3]);
    return screen_make(GUITYPE_BUTTON_ICON, layer,
                       [&](GUIObject* made) { return t.MakeButton(made, parent, horz, vert, id, x, y); });
}

GUIButtonIcon* info_button_icon(GUIObject* object) {
    return object != nullptr && object->GetTypeId() == GUITYPE_BUTTON_ICON ? static_cast<GUIButtonIcon*>(object)
                                                                           : nullptr;
}

void info_fit_preview(GUIObject* preview, GUIObject* border, float w, float h) {
    if (border != nullptr && border->GetTypeId() == GUITYPE_FRAME_VIEW)
        static_cast<GUIFrameView*>(border)->SetFrameSize(w, h);
    if (GUIMiniView* view = info_mini_view(preview)) {
        view->SetSize(w, h);
        // Must follow SetSize, so that the view is resized to the new measures.
        view->ResizeView();
    }
}
