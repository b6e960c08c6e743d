/*
 * Draws one person's recent path over the main view: event markers joined by beams, with a last
 * beam and a ring at the person. ShowTrail selects the session's record, Rebuild copies its ring
 * of entries into markers of the same slots, LayoutMarkers projects them to the screen, and
 * LayoutHead runs after it because it starts from the last marker's position. Update repeats the
 * layout and rebuilds only when the record has changed. Widgets and beams are made on first need,
 * put out of sight by Clear and destroyed by Release. Positions count from m_FirstIndex; position
 * m_EventCount stands for the person.
 */
#include "hud/HudPersonTrails.h"

#include <cmath>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUITrailView.h"
#include "gui/GameObject.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"

namespace {

constexpr int MAIN_VIEW = 0;
constexpr int MARKER_LAYER = 0;
constexpr int OPEN_LAYER = 1;
// Beam layers go to MoveObjectToLayer and marker layers to MoveGUIObjectToLayer, so OPEN_LAYER and
// BEAM_LAYER sharing the value 1 does not tie them together.
constexpr int BEAM_LAYER = 1;
constexpr int HIGHLIGHT_LAYER = 2;
constexpr int FOLLOW_SMOOTHING = 2;
// Size factor of the ring and of the gap before it, used whenever the view is not at one of the
// magnified steps.
constexpr float HEAD_K = 0.58f;
constexpr float PANEL_TINT[4] = {0.75f, 0.7f, 0.65f, 1.0f};
constexpr float TEXT_COLOUR[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float ICON_NORMAL[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float ICON_DOWN[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float NO_COLOUR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr float BACK_NORMAL[4] = {0.75f, 0.7f, 0.65f, 1.0f};
constexpr float BACK_DOWN[4] = {0.55f, 0.5f, 0.45f, 1.0f};
constexpr float PARKED_POINT[3] = {HudPersonTrails::PARKED, HudPersonTrails::PARKED, 0.0f};

HelixEngine* engine() { return HelixEngine::GetInstance(); }

// Falls back to 1 and not 0 without an engine, because callers divide by the result.
float ui_scale() {
    HelixEngine* e = engine();
    return e != nullptr ? e->GetUIScale() : 1.0f;
}

float screen_height() {
    HelixEngine* e = engine();
    return e != nullptr ? float(e->GetConfig().m_ScreenHeight) : 0.0f;
}

DataTexture* ui_item(int item) {
    return g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(item) : nullptr;
}

// A missing engine or GUI manager gives null, which the callers pass on or test, so a trail can
// exist with some or all of its widgets absent.
GUIObject* spawn(int32_t type, int32_t layer) {
    HelixEngine* e = engine();
    GUIManager* gui = e != nullptr ? e->GetGUIManager() : nullptr;
    return gui != nullptr ? gui->SpawnObject(type, layer) : nullptr;
}

void destroy_widget(GUIObject* widget) {
    if (widget != nullptr && engine() != nullptr)
        engine()->DestroyGUIObject(widget);
}

void to_layer(GUIObject* widget, int layer) {
    if (widget != nullptr && engine() != nullptr)
        engine()->MoveGUIObjectToLayer(widget, layer);
}

void show(GUIObject* widget, bool on) {
    if (widget != nullptr)
        widget->SetCanDraw(on);
}

// Hidden and out of reach of every touch.
void park(GUIObject* widget) {
    if (widget == nullptr)
        return;
    widget->SetCanDraw(false);
    widget->SetPositionXYScaled(HudPersonTrails::PARKED, HudPersonTrails::PARKED, false, false);
}

// The trail view has a draw flag of its own besides the common one; both are cleared here, and
// LayoutMarkers turns the view on again through SetTrail and SetCanDraw.
void hide_trail_view(GUITrailView* view) {
    if (view == nullptr)
        return;
    view->SetCanDraw(false);
    view->SetDrawEnabled(false);
}

// Hides a beam by making it transparent and bringing both ends to the same parked point. Region
// and layer stay as they were, so whoever shows the beam again must set them.
void collapse(GameObjectBeam* beam) {
    if (beam == nullptr)
        return;
    beam->SetColor(1.0f, 1.0f, 1.0f, 0.0f);
    beam->SetStart(PARKED_POINT);
    beam->SetEnd(PARKED_POINT);
}

void beam_to_layer(GameObjectBeam* beam, int layer) {
    if (beam != nullptr && engine() != nullptr)
        engine()->MoveObjectToLayer(beam, layer);
}

// Accepts null, which lets HighlightOpenBeams pass "no beam" without a branch. The effect lasts
// until the next LayoutMarkers pass puts region and layer back.
void highlight(GameObjectBeam* beam) {
    if (beam == nullptr)
        return;
    beam->SetRegion(1);
    beam->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    beam_to_layer(beam, HIGHLIGHT_LAYER);
}

struct MarkerIcon {
    int32_t m_Region;
    float m_Width, m_Height, m_OffsetY;
};

// Picks the sheet region, size and vertical offset of the icon. Kind 7 and unknown kinds take the
// default, so a result is there for each value of the low byte.
MarkerIcon marker_icon(int kind) {
    switch (kind) {
    case 1: return {47, 30.0f, 25.0f, 2.0f};
    case 2: return {263, 20.0f, 20.0f, 0.0f};
    case 3: return {262, 20.0f, 20.0f, 0.0f};
    case 4: return {50, 20.0f, 20.0f, 0.0f};
    case 5: return {38, 24.0f, 24.0f, 1.0f};
    case 6: return {264, 20.0f, 20.0f, 0.0f};
    // These three share one icon and differ only in the back colour that marker_back gives them.
    case 8:
    case 9:
    case 10: return {261, 20.0f, 20.0f, 0.0f};
    default: return {22, 20.0f, 20.0f, 0.0f};
    }
}

// Thoughts and lost rides carry their mood on the button's back.
void marker_back(int kind, const float** normal, const float** down) {
    // Each pair holds the normal colour, then the pressed one at half strength. They must be
    // static, since the caller receives pointers that are used after this function has returned.
    static constexpr float GREEN[2][4] = {{0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.5f, 0.0f, 1.0f}};
    static constexpr float RED[2][4] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.0f, 1.0f}};
    static constexpr float YELLOW[2][4] = {{1.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.0f, 1.0f}};
    const float(*pair)[4] = kind == 8 ? GREEN : kind == 9 ? RED : kind == 10 ? YELLOW : nullptr;
    *normal = pair != nullptr ? pair[0] : BACK_NORMAL;
    *down = pair != nullptr ? pair[1] : BACK_DOWN;
}

}  // namespace

HudPersonTrails::HudPersonTrails() { MakeHead(); }

// Makes a beam that starts transparent with both ends parked, so nothing shows before a layout
// pass places it. Returns null without an engine; Rebuild and MakeHead try again on a later call
// while their pointer is still null.
GameObjectBeam* HudPersonTrails::MakeBeam() const {
    HelixEngine* e = engine();
    GameObjectBeam* beam =
        e != nullptr ? e->CreateBeamObject(GAMEOBJECT_TYPE_WORLD, ui_item(HUD_ITEM_BEAMS), BEAM_LAYER) : nullptr;
    if (beam == nullptr)
        return nullptr;
    beam->SetRegion(0);
    beam->SetWidth(3.0f * ui_scale());
    beam->SetTileByLength(true);
    beam->SetTextureRepeat(2.0f);
    beam->SetStart(PARKED_POINT);
    beam->SetEnd(PARKED_POINT);
    beam->SetScrollSpeed(-0.5f);
    beam->SetColor(1.0f, 1.0f, 1.0f, 0.0f);
    return beam;
}

// Makes only what is missing, so it can be called repeatedly: the constructor calls it, and
// ShowTrail calls it again in case the engine was not there yet or Release has run since.
void HudPersonTrails::MakeHead() {
    if (m_HeadBeam == nullptr)
        m_HeadBeam = MakeBeam();
    if (m_HeadRing != nullptr)
        return;
    m_HeadRing = GUIView::FromObject(spawn(GUITYPE_VIEW, MARKER_LAYER));
    if (m_HeadRing == nullptr)
        return;
    m_HeadRing->SetHorzAnchor(GUI_ANCHOR_LEFT);
    m_HeadRing->SetVertAnchor(GUI_ANCHOR_TOP);
    m_HeadRing->SetSize(RING_SIZE, RING_SIZE);
    m_HeadRing->SetTexture(ui_item(HUD_ITEM_UI), 273, false, true);
    m_HeadRing->SetColor(0.0f, 0.0f, 0.0f, 1.0f);
    park(m_HeadRing);
}

// ---- Showing and hiding ----------------------------------------------------------------------------

bool HudPersonTrails::PersonPresent() {
    // More than a test: when the person is gone, or there is no session, the trail is also hidden.
    // That clears m_Active, so Update stops before this check on later frames and the log line is
    // not repeated.
    if (g_GameSession != nullptr && g_GameSession->IsPersonPresent(m_Person))
        return true;
    engine_log("HudPersonTrails: person %d left the park, trail hidden", int(m_Person));
    HideTrail();
    return false;
}

void HudPersonTrails::ShowTrail(int person) {
    // Clearing comes before the checks, so a rejected person leaves no trail on screen, not the
    // previous one.
    Clear();
    m_Active = 0;
    // The range is tested before the narrowing cast. Without it 65537 would become 1 and the trail
    // of another person would be shown.
    if (g_GameSession == nullptr || person < 0 || person > 0xFFFF ||
        !g_GameSession->IsPersonPresent(uint16_t(person))) {
        engine_log("HudPersonTrails: sprite %d is no person, no trail", person);
        return;
    }
    MakeHead();
    // Points at the session's own record, not a copy; Update fetches the pointer again before it
    // reads from it.
    m_Record = &g_GameSession->SelectGuestTrail(uint16_t(person));
    m_EventCount = m_FirstIndex = 0;
    m_Active = 1;
    m_Person = uint16_t(person);
    // The order matters: Rebuild fills the markers and m_EventCount, LayoutMarkers finds the last
    // marker on screen, and LayoutHead draws the final beam from there.
    Rebuild();
    LayoutMarkers();
    LayoutHead();
}

void HudPersonTrails::HideTrail() {
    if (g_GameSession != nullptr)
        g_GameSession->ClearPersonSelection();
    m_Active = 0;
    m_EventCount = m_FirstIndex = 0;
    Clear();
}

// Puts everything out of sight but keeps the widgets and beams, so the next trail reuses them. It
// leaves m_Active and the event count to the caller.
void HudPersonTrails::Clear() {
    m_BubbleOpen = 0;
    m_OpenIndex = m_SelectedIndex = NONE;
    for (TrailMarker& marker : m_Markers) {
        marker.m_Active = 0;
        HideBubble(marker);
        park(marker.m_Button);
        hide_trail_view(marker.m_TrailView);
        collapse(marker.m_Beam);
        marker.m_BeamShown = 0;
    }
    collapse(m_HeadBeam);
    park(m_HeadRing);
}

void HudPersonTrails::Release() {
    m_Active = 0;
    HelixEngine* e = engine();
    if (m_HeadBeam != nullptr && e != nullptr)
        e->ObjectDestroy(m_HeadBeam);
    m_HeadBeam = nullptr;
    destroy_widget(m_HeadRing);
    m_HeadRing = nullptr;
    for (TrailMarker& marker : m_Markers) {
        // Children go before their parents: the text hangs on the bubble and the trail view on the
        // button, so neither pointer is used after its parent is gone.
        destroy_widget(marker.m_Text);
        destroy_widget(marker.m_Bubble);
        destroy_widget(marker.m_TrailView);
        destroy_widget(marker.m_Button);
        if (marker.m_Beam != nullptr && e != nullptr)
            e->ObjectDestroy(marker.m_Beam);
        // Dropping the pointers is what makes Rebuild create new widgets if a trail is shown
        // again.
        marker = TrailMarker{};
    }
    m_OpenIndex = m_SelectedIndex = NONE;
    m_BubbleOpen = 0;
}

// ---- Building the markers --------------------------------------------------------------------------

void HudPersonTrails::Rebuild() {
    if (m_Record == nullptr)
        return;
    // The template settings are shared state that MakeButton draws on later in the loop, so they
    // are reset and set up before any marker is made.
    if (HudTemplates* t = g_HudTemplates) {
        t->Reset();
        t->SetPanelColour(PANEL_TINT[0], PANEL_TINT[1], PANEL_TINT[2], PANEL_TINT[3]);
        t->SetPanelFrame(51);
        t->SetButtonFrames(47, 47, 47, 47, 3, 4, 4, 4);
    }
    m_FirstIndex = Wrap(m_Record->m_Oldest);
    m_LastEvent[0] = m_LastEvent[1] = m_LastEvent[2] = -1;
    m_LastEventIndex = NONE;
    int count = 0;
    // Ring order from the start cursor, so the last event found is the newest.
    for (int p = 0; p < MARKER_COUNT; ++p) {
        const int slot = Wrap(m_FirstIndex + p);
        const GuestTrailDisplayEntry& e = m_Record->m_Entries[slot];
        TrailMarker& marker = m_Markers[slot];
        const int type = e.m_Type;
        // Types below 2 and type 255 get no marker, and whatever the slot showed before is put
        // away. Type 0 still counts, so it holds its place on the trail: types 0, 5, 7 and then
        // 255s give m_EventCount 3, and positions 0 to 2 reach both markers.
        if (type < 2 || type == 255) {
            marker.m_Active = 0;
            HideBubble(marker);
            park(marker.m_Button);
            hide_trail_view(marker.m_TrailView);
            collapse(marker.m_Beam);
            count += type == 0;
            continue;
        }
        marker.m_Active = 1;
        // Must be worked out before the new type and parameter are stored below, or it would
        // compare the entry with itself and an open bubble would keep its old text.
        const bool changed = marker.m_Type != type || marker.m_Parameter != e.m_Parameter;
        marker.m_X = e.m_X, marker.m_Y = e.m_Y, marker.m_Z = e.m_Z;
        marker.m_Stack = e.m_Stack;
        marker.m_Type = type;
        marker.m_Parameter = e.m_Parameter;
        // The entry's kind carries the icon kind in its low byte and the trail-view mark above.
        marker.m_IconKind = e.m_Kind & 0xFF;
        // For example, 0x0105 gives icon kind 5 with the trail view on, and 0x0005 the same kind
        // without it.
        marker.m_WithTrailView = (e.m_Kind >> 8) != 0;
        m_LastEvent[0] = e.m_X, m_LastEvent[1] = e.m_Y, m_LastEvent[2] = e.m_Z;
        m_LastEventIndex = slot;
        if (marker.m_Bubble == nullptr && marker.m_Text == nullptr) {
            CreateMarkerInfo(slot);
            HideBubble(marker);
        }
        if (marker.m_Beam == nullptr)
            marker.m_Beam = MakeBeam();
        if (marker.m_Button == nullptr && g_HudTemplates != nullptr) {
            marker.m_Button =
                g_HudTemplates->MakeButton(engine() != nullptr ? engine()->SpawnGUIButtonIcon(MARKER_LAYER) : nullptr,
                                           nullptr, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, nullptr, 0.0f, 0.0f);
            park(marker.m_Button);
            // The trail view is made only together with its button, because it is parented to it
            // and centred on it.
            if (marker.m_Button != nullptr) {
                marker.m_TrailView = dynamic_cast<GUITrailView*>(spawn(GUITYPE_TRAIL_VIEW, MARKER_LAYER));
                if (GUITrailView* view = marker.m_TrailView) {
                    view->SetParent(marker.m_Button);
                    view->SetHorzAnchor(GUI_ANCHOR_CENTER);
                    view->SetVertAnchor(GUI_ANCHOR_CENTER);
                    view->SetSize(9.0f, 9.0f);
                    view->SetPositionXY(0.0f, 0.0f);
                    view->SetColor(0.0f, 0.0f, 0.0f, 0.0f);
                    hide_trail_view(view);
                }
            }
        }
        StyleMarker(slot);
        ++count;
        if (marker.m_Beam != nullptr) {
            marker.m_Beam->SetRegion(0);
            marker.m_Beam->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        }
        // A closed bubble can keep stale text, since OpenMarker refreshes it before showing it.
        if (changed && marker.m_BubbleShown)
            RefreshMarkerInfo(slot);
    }
    m_EventCount = count;
}

// Makes the bubble and its text, both hidden. All four button states get the same tint and frame,
// so the bubble looks the same although it is disabled. If templates or bubble are missing it
// leaves both pointers null, and the next Rebuild tries again.
void HudPersonTrails::CreateMarkerInfo(int slot) {
    TrailMarker& marker = m_Markers[Wrap(slot)];
    HudTemplates* t = g_HudTemplates;
    if (t == nullptr)
        return;
    t->SetTextButtonTintNormal(PANEL_TINT[0], PANEL_TINT[1], PANEL_TINT[2], PANEL_TINT[3]);
    t->SetTextButtonTintPressed(PANEL_TINT[0], PANEL_TINT[1], PANEL_TINT[2], PANEL_TINT[3]);
    t->SetTextButtonTintDisabled(PANEL_TINT[0], PANEL_TINT[1], PANEL_TINT[2], PANEL_TINT[3]);
    t->SetTextButtonTintToggled(PANEL_TINT[0], PANEL_TINT[1], PANEL_TINT[2], PANEL_TINT[3]);
    t->SetTextButtonFrames(51, 51, 51, 51);
    t->SetTextButtonBorder(10.0f, 8.0f);
    t->SetTextButtonSize(32.0f, 24.0f);
    marker.m_Bubble = t->MakeTextButton(spawn(GUITYPE_BUTTON_FRAME, MARKER_LAYER), nullptr, GUI_ANCHOR_LEFT,
                                        GUI_ANCHOR_TOP, nullptr, nullptr, 0.0f, 0.0f);
    if (marker.m_Bubble == nullptr)
        return;
    marker.m_Bubble->SetEnabled(false);
    marker.m_Text = GUIText::FromObject(engine()->SpawnGUIText(MARKER_LAYER));
    if (GUIText* text = marker.m_Text) {
        text->SetParent(marker.m_Bubble);
        // The text starts 23 units from the bubble's left edge; RefreshMarkerInfo counts this
        // margin in the width.
        text->SetPositionXY(23.0f, 0.0f);
        text->SetHorzAnchor(GUI_ANCHOR_LEFT);
        text->SetVertAnchor(GUI_ANCHOR_CENTER);
        text->SetCharSize(0.65f, 0.65f);
        text->SetColorV(TEXT_COLOUR);
        text->SetFont(ui_item(HUD_ITEM_FONT));
        text->SetHorzJustify(GUIText::JUSTIFY_LEFT);
        text->SetVertJustify(GUIText::JUSTIFY_CENTER);
        text->SetPremultipliedAlpha(true);
    }
    marker.m_BubbleOffset = 0.0f;
    HideBubble(marker);
}

// Applies the icon and back for the marker's kind to the normal and pressed states, and returns
// the button to normal. With a trail view the icon is drawn fully transparent, so that only the
// view is seen on the back.
void HudPersonTrails::StyleMarker(int slot) {
    TrailMarker& marker = m_Markers[Wrap(slot)];
    GUIButtonIcon* button = marker.m_Button;
    if (button == nullptr)
        return;
    const MarkerIcon icon = marker_icon(marker.m_IconKind);
    const float* backNormal = nullptr;
    const float* backDown = nullptr;
    marker_back(marker.m_IconKind, &backNormal, &backDown);
    const bool viewDrawn = marker.m_WithTrailView != 0;
    if (!viewDrawn)
        if (GUIView* part = button->GetIcon()) {
            part->SetSize(icon.m_Width, icon.m_Height);
            part->SetPositionXY(0.0f, icon.m_OffsetY);
        }
    DataTexture* sheet = ui_item(HUD_ITEM_UI);
    button->SetStateImage(GUI_BUTTON_STATE_NORMAL, sheet, icon.m_Region, false, viewDrawn ? NO_COLOUR : ICON_NORMAL,
                          backNormal, nullptr, sheet, 3, false, backNormal);
    button->SetStateImage(GUI_BUTTON_STATE_DOWN, sheet, icon.m_Region, false, viewDrawn ? NO_COLOUR : ICON_DOWN,
                          backDown, nullptr, sheet, 4, false, backDown);
    button->ShowState(GUI_BUTTON_STATE_NORMAL);
}

// Sets the event's text and fits the bubble around it. Needs the bubble's text widget and a
// session; without either the bubble keeps its size and offset.
void HudPersonTrails::RefreshMarkerInfo(int slot) {
    TrailMarker& marker = m_Markers[Wrap(slot)];
    if (marker.m_Text == nullptr || g_GameSession == nullptr)
        return;
    char text[TEXT_BYTES];
    // The session's text is bounded already; the copy keeps whole characters whatever comes.
    utf8_copy_bounded(text, sizeof text, g_GameSession->GetTrailEventText(m_Person, marker.m_Type, marker.m_Parameter));
    marker.m_Text->SetText(text);
    marker.m_Text->RefreshLayout(true);
    float cw = 0.0f, ch = 0.0f, width = 0.0f;
    marker.m_Text->GetCharSize(&cw, &ch);
    marker.m_Text->MeasureText(text, &width, nullptr, cw, ch);
    const float s = ui_scale();
    // The measured width is in scaled pixels, the bubble's size in unscaled units. At scale 2 a
    // text of 144 pixels gives 72 + 28 = 100 units: the 23 before the text and 5 after it.
    const float w = width / s + 28.0f;
    if (marker.m_Bubble != nullptr) {
        marker.m_Bubble->SetSize(w, 24.0f);
        if (GUIFrameView* frame = marker.m_Bubble->GetFrame())
            frame->SetFrameSize(w, 24.0f);
    }
    // Scaled pixels again, to be added to the marker's screen x. For the 100 units above it is 2 *
    // (50 - 12) = 76; half the width taken back off leaves 12 units to the left at any width.
    marker.m_BubbleOffset = s * (w / 2.0f - 12.0f);
}

void HudPersonTrails::HideBubble(TrailMarker& marker) {
    marker.m_BubbleShown = 0;
    park(marker.m_Bubble);
}

// Unlike HideBubble this leaves m_BubbleShown as it is; it only takes the widgets off the screen.
void HudPersonTrails::HideMarker(TrailMarker& marker) {
    show(marker.m_Bubble, false);
    park(marker.m_Button);
    hide_trail_view(marker.m_TrailView);
}

// Bubble and button move together or not at all, so a half-built marker cannot end up split over
// two layers.
void HudPersonTrails::MoveMarkerToLayer(TrailMarker& marker, int layer) {
    if (marker.m_Button == nullptr || marker.m_Bubble == nullptr)
        return;
    to_layer(marker.m_Bubble, layer);
    to_layer(marker.m_Button, layer);
}

// ---- Per-frame layout ------------------------------------------------------------------------------

void HudPersonTrails::LayoutMarkers() {
    const float s = ui_scale();
    const float H = screen_height();
    m_HasLastMarker = 0;
    // Cleared for the whole ring first, because several paths below skip a marker early and
    // HighlightOpenBeams must not see a flag from the last pass.
    for (TrailMarker& marker : m_Markers)
        marker.m_BeamShown = 0;
    for (int p = 0; p < m_EventCount; ++p) {
        const int slot = Wrap(m_FirstIndex + p);
        TrailMarker& marker = m_Markers[slot];
        if (!marker.m_Active) {
            HideMarker(marker);
            collapse(marker.m_Beam);
            continue;
        }
        if (marker.m_Button == nullptr)
            continue;
        int32_t sx = 0, sy = 0;
        if (g_GameSession != nullptr)
            g_GameSession->WorldToViewPoint(MAIN_VIEW, marker.m_X, marker.m_Y, marker.m_Z, &sx, &sy);
        const float x = float(sx), y = float(sy);
        // Raises the button by one step for each marker below it in the stack, so events at the
        // same place stay apart. Beams ignore the lift and meet at the true point.
        const float lift = STACK_STEP * s * float(marker.m_Stack);
        // Screen y grows downwards, widget y upwards from the top edge. With y = 300 and a lift of
        // 20 the button goes to -280, which is 20 pixels higher than -300.
        marker.m_Button->SetPositionXYScaled(x, lift - y, false, false);
        marker.m_Button->RefreshLayout(true);
        // Shown first: showing reaches the whole subtree, the trail view's own state comes after.
        show(marker.m_Button, true);
        if (GUITrailView* view = marker.m_TrailView) {
            if (marker.m_WithTrailView) {
                view->SetTrail(marker.m_Type, marker.m_Parameter, marker.m_IconKind);
                view->SetCanDraw(true);
            } else {
                hide_trail_view(view);
            }
        }
        marker.m_ScreenX = x;
        marker.m_RaisedY = y - lift;
        marker.m_ScreenY = y;
        // Overwritten by each marker placed, so after the loop it holds the newest one, where
        // LayoutHead starts the last beam.
        m_LastMarker[0] = x;
        m_LastMarker[1] = y;
        m_HasLastMarker = 1;
        if (marker.m_Bubble != nullptr) {
            marker.m_Bubble->SetPositionXYScaled(x + marker.m_BubbleOffset, lift - y, false, false);
            marker.m_Bubble->RefreshLayout(true);
            show(marker.m_Bubble, marker.m_BubbleShown != 0);
        }
        if (marker.m_Beam == nullptr)
            continue;
        // The segment from the previous marker along the ring; the trail's first has none.
        const TrailMarker& previous = m_Markers[Wrap(slot - 1)];
        // At position 0 the slot before it in the ring may hold the newest event when the ring is
        // full; a beam from there would join the trail's end to its start.
        if (p == 0 || !previous.m_Active) {
            collapse(marker.m_Beam);
            continue;
        }
        // Beam y runs upwards from the bottom, hence H - y: on a screen 1000 high, y = 300 becomes
        // 700. The previous marker's coordinates are from this pass already, because the loop goes
        // in ring order.
        const float start[3] = {previous.m_ScreenX, H - previous.m_ScreenY, 0.0f};
        const float end[3] = {x, H - y, 0.0f};
        marker.m_Beam->SetStart(start);
        marker.m_Beam->SetEnd(end);
        // Two events at one screen point leave a beam without length. It is made transparent and
        // not flagged as shown, so it is not highlighted either.
        const bool zero = start[0] == end[0] && start[1] == end[1];
        marker.m_Beam->SetColor(1.0f, 1.0f, 1.0f, zero ? 0.0f : 1.0f);
        marker.m_BeamShown = zero ? 0 : 1;
        // Undoes the highlight of the pass before; HighlightOpenBeams then marks the current beams
        // again, so it has to run after this loop.
        marker.m_Beam->SetRegion(0);
        beam_to_layer(marker.m_Beam, BEAM_LAYER);
    }
    HighlightOpenBeams();
}

void HudPersonTrails::LayoutHead() {
    if (m_Record == nullptr || g_GameSession == nullptr)
        return;
    const float s = ui_scale();
    const float H = screen_height();
    int zoom = 0, step = 0;
    g_GameSession->GetViewZoom(MAIN_VIEW, &zoom, &step);
    float k = HEAD_K;
    // The magnified steps draw the park larger, and the ring with it.
    if (zoom == 0 && step >= 1 && step <= 3) {
        // Follows the view's pixel scale with the UI scale taken out, as SetSize works in unscaled
        // units. A pixel scale of 60 at UI scale 2 gives 60 / (2 * 30) = 1, or 2 while riding.
        k = g_GameSession->GetViewPixelScale(MAIN_VIEW) / (s * 30.0f);
        if (m_Record->m_Riding)
            k *= 2.0f;
    }
    int32_t sx = 0, sy = 0;
    g_GameSession->WorldToViewPoint(MAIN_VIEW, m_Record->m_X, m_Record->m_Y, m_Record->m_Z, &sx, &sy);
    const float px = float(sx), py = float(sy);
    float ring = LONE_RING_SIZE * k;
    if (m_HasLastMarker) {
        const float x0 = m_LastMarker[0], y0 = H - m_LastMarker[1];
        // Angle of the direction from the last marker to the person, measured from straight up, so
        // (-sin a, cos a) is the unit vector along the beam.
        const float a = std::atan2(-(px - x0), (H - py) - y0);
        const float d = 16.0f * k * s;
        // The beam stops short of the ring.
        const float start[3] = {x0, y0, 0.0f};
        // Steps back d pixels along the beam and one pixel sideways. With the person straight
        // above the marker a is 0, and the end lies d below the person and 1 to the left; at k =
        // 0.58 and scale 2, d is 18.56.
        const float end[3] = {px - std::cos(a) + d * std::sin(a), (H - py) - std::sin(a) - d * std::cos(a), 0.0f};
        if (m_HeadBeam != nullptr) {
            m_HeadBeam->SetStart(start);
            m_HeadBeam->SetEnd(end);
            // Only the alpha is set, so the region and layer chosen by HighlightOpenBeams stay in
            // force.
            m_HeadBeam->SetAlpha(1.0f);
        }
        ring = RING_SIZE * k;
    } else {
        collapse(m_HeadBeam);
    }
    if (m_HeadRing != nullptr) {
        m_HeadRing->SetSize(ring, ring);
        m_HeadRing->SetPositionXYScaled(px, -py, false, false);
        show(m_HeadRing, true);
        m_HeadRing->RefreshLayout(true);
    }
}

// Marks the beam that leads into the open marker and the one that leads out of it. Each beam
// belongs to the marker at its newer end, so the second is the next marker's, or the head beam
// after the last. With three events and position 1 open, the beams of positions 1 and 2 are
// marked; with position 2 open, its own and the head beam.
void HudPersonTrails::HighlightOpenBeams() {
    if (m_HeadBeam != nullptr) {
        m_HeadBeam->SetRegion(0);
        m_HeadBeam->SetColor(1.0f, 1.0f, 1.0f, m_HasLastMarker ? 1.0f : 0.0f);
        beam_to_layer(m_HeadBeam, BEAM_LAYER);
    }
    if (m_OpenIndex == NONE)
        return;
    const TrailMarker& open = m_Markers[Wrap(m_OpenIndex)];
    const int end = m_EventCount;
    if (!open.m_Active && m_EventCount > 1 && Position(m_SelectedIndex) < end)
        return;
    const int at = Position(m_OpenIndex);
    if (at == end)
        highlight(m_HasLastMarker ? m_HeadBeam : nullptr);
    else if (open.m_BeamShown)
        highlight(open.m_Beam);
    const int next = Wrap(m_OpenIndex + 1);
    if (at + 1 == end)
        highlight(m_HasLastMarker ? m_HeadBeam : nullptr);
    else if (at + 1 < end && m_Markers[next].m_Active && m_Markers[next].m_BeamShown)
        highlight(m_Markers[next].m_Beam);
}

bool HudPersonTrails::Update(float dt) {
    (void)dt;
    // m_Active is tested first because PersonPresent hides the trail and logs when it fails, which
    // must not happen while no trail is shown.
    if (!m_Active || !PersonPresent() || g_GameSession == nullptr)
        return false;
    m_Record = &g_GameSession->RefreshGuestTrail();
    if (m_Record->m_Changed) {
        const int before = m_LastEventIndex;
        Rebuild();
        // Keeps a selection that stood on the person there. With events in slots 0 to 2 the person
        // is at slot 3; a new event fills slot 3, now the newest and equal to the selection, so
        // the selection moves on to the new head index.
        if (m_LastEventIndex != before && (m_LastEventIndex == m_SelectedIndex || before == NONE))
            m_OpenIndex = m_SelectedIndex = GetHeadIndex();
    }
    // Runs even without new events, since the view may have moved and the person walks on.
    LayoutMarkers();
    LayoutHead();
    return false;
}

// ---- Selection and bubbles -------------------------------------------------------------------------

void HudPersonTrails::OnEvent(GUIObject* sender, int eventType) {
    // Only the release of an active marker's button selects; events from other widgets fall
    // through the loop without effect.
    if (!m_Active || eventType != GUI_EVENT_RELEASE || sender == nullptr)
        return;
    for (int p = 0; p < m_EventCount; ++p) {
        const int slot = Wrap(m_FirstIndex + p);
        const TrailMarker& marker = m_Markers[slot];
        if (marker.m_Active && marker.m_Button == sender) {
            SelectMarker(slot);
            return;
        }
    }
}

// Works as a toggle. A marker whose bubble is shown is closed but stays selected, so previous and
// next go on from it; otherwise another open bubble is closed first, which keeps at most one open.
void HudPersonTrails::SelectMarker(int slot) {
    slot = Wrap(slot);
    if (m_Markers[slot].m_BubbleShown) {
        CloseMarker(slot);
        m_OpenIndex = NONE;
        m_SelectedIndex = slot;
        return;
    }
    if (m_OpenIndex != NONE && m_OpenIndex != slot) {
        TrailMarker& open = m_Markers[Wrap(m_OpenIndex)];
        if (open.m_Button != nullptr && open.m_Bubble != nullptr) {
            HideBubble(open);
            MoveMarkerToLayer(open, MARKER_LAYER);
            StyleMarker(m_OpenIndex);
        }
        m_OpenIndex = NONE;
    }
    OpenMarker(slot);
    m_OpenIndex = m_SelectedIndex = slot;
}

// Also resets m_OpenIndex, whichever slot is given, so callers that open another marker must do so
// after this call. NONE is ignored.
void HudPersonTrails::CloseMarker(int slot) {
    if (slot == NONE)
        return;
    TrailMarker& marker = m_Markers[Wrap(slot)];
    m_BubbleOpen = 0;
    MoveMarkerToLayer(marker, MARKER_LAYER);
    m_OpenIndex = NONE;
    HideBubble(marker);
    StyleMarker(slot);
}

void HudPersonTrails::OpenMarker(int slot) {
    if (slot == NONE)
        return;
    TrailMarker& marker = m_Markers[Wrap(slot)];
    m_BubbleOpen = 1;
    // The head and the start have no bubble of their own.
    if (marker.m_Active) {
        RefreshMarkerInfo(slot);
        show(marker.m_Bubble, true);
        // Set before LayoutMarkers, which shows or hides each bubble by this flag and also uses
        // the offset that RefreshMarkerInfo has just worked out.
        marker.m_BubbleShown = marker.m_Bubble != nullptr ? 1 : 0;
    }
    // LayoutMarkers ends by highlighting the beams around m_OpenIndex, so the index has to be in
    // place before it.
    m_OpenIndex = Wrap(slot);
    LayoutMarkers();
    if (marker.m_Active) {
        MoveMarkerToLayer(marker, OPEN_LAYER);
        StyleMarker(slot);
    }
}

// ---- Navigation ------------------------------------------------------------------------------------

bool HudPersonTrails::HasPrevious() const {
    // Position 1 is the earliest that SelectPrevious goes to, so there must be at least position 2
    // to come from.
    return m_Active && m_EventCount >= 2 && m_SelectedIndex != NONE && Position(m_SelectedIndex) >= 2;
}

bool HudPersonTrails::HasNext() const {
    // The last marker still has a next one, the person. With three events positions 1 and 2 have a
    // next, position 3 has none.
    return m_Active && m_EventCount > 1 && m_SelectedIndex != NONE && Position(m_SelectedIndex) < m_EventCount;
}

void HudPersonTrails::SelectPrevious() {
    if (!m_Active || m_EventCount <= 1 || m_SelectedIndex == NONE)
        return;
    const int at = Position(m_SelectedIndex);
    // Used when the search finds no active marker between position 1 and the current one.
    int target = 1;
    for (int p = at - 1; p >= 1; --p)
        if (m_Markers[Wrap(m_FirstIndex + p)].m_Active) {
            target = p;
            break;
        }
    const int slot = Wrap(m_FirstIndex + target);
    const TrailMarker& marker = m_Markers[slot];
    if (g_GameSession != nullptr)
        g_GameSession->SetViewCentre(MAIN_VIEW, marker.m_X, marker.m_Y, marker.m_Z, FOLLOW_SMOOTHING);
    // m_SelectedIndex must still name the old marker here; it takes the new slot only after the
    // old one is closed and the new one opened.
    CloseMarker(m_SelectedIndex);
    OpenMarker(slot);
    m_OpenIndex = m_SelectedIndex = slot;
}

void HudPersonTrails::SelectNext() {
    if (!m_Active || m_EventCount <= 1 || m_SelectedIndex == NONE)
        return;
    for (int p = Position(m_SelectedIndex) + 1; p < m_EventCount; ++p) {
        const int slot = Wrap(m_FirstIndex + p);
        const TrailMarker& marker = m_Markers[slot];
        // Slots without a marker are passed over, so one step may cross several positions.
        if (!marker.m_Active)
            continue;
        if (g_GameSession != nullptr) {
            g_GameSession->SetViewFollowTarget(MAIN_VIEW, -1, FOLLOW_SMOOTHING);
            g_GameSession->SetViewCentre(MAIN_VIEW, marker.m_X, marker.m_Y, marker.m_Z, FOLLOW_SMOOTHING);
        }
        CloseMarker(m_SelectedIndex);
        OpenMarker(slot);
        m_OpenIndex = m_SelectedIndex = slot;
        return;
    }
    // Past the last marker: the person again.
    if (g_GameSession != nullptr && g_HudManager != nullptr)
        g_GameSession->SetViewFollowTarget(MAIN_VIEW, g_HudManager->GetFocusObject(), FOLLOW_SMOOTHING);
    CloseMarker(m_SelectedIndex);
    // Opening the head index shows no bubble where that slot has no active marker, but it lays out
    // the trail again with the head beam highlighted.
    OpenMarker(GetHeadIndex());
    m_OpenIndex = m_SelectedIndex = GetHeadIndex();
}

void HudPersonTrails::SelectLast() {
    if (!m_Active)
        return;
    if (g_GameSession != nullptr && g_HudManager != nullptr)
        g_GameSession->SetViewFollowTarget(MAIN_VIEW, g_HudManager->GetFocusObject(), FOLLOW_SMOOTHING);
    // Ignored when nothing is selected, as is the case right after ShowTrail. Nothing is laid out
    // here; the next Update moves the highlight to the head beam.
    CloseMarker(m_SelectedIndex);
    m_OpenIndex = m_SelectedIndex = GetHeadIndex();
}

// Tells whether a point lies on a visible marker button, edges included. Bubbles and the head ring
// do not count as hits.
bool HudPersonTrails::HitTest(const MthVector2& point) const {
    if (!m_Active)
        return false;
    for (int p = 0; p < m_EventCount; ++p) {
        GUIButtonIcon* button = m_Markers[Wrap(m_FirstIndex + p)].m_Button;
        if (button == nullptr || !button->GetCanDraw())
            continue;
        MthVector2 lo{0.0f, 0.0f}, hi{0.0f, 0.0f};
        button->GetClipBounds(&lo, &hi);
        if (point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y)
            return true;
    }
    return false;
}
