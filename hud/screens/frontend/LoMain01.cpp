/*
 * Builds and runs the in-park HUD: a top bar of park, guest, staff, rides and finance controls, a
 * date bar with weather and pause, and a corner with rotation, map and zoom. BuildWidgets makes
 * the widgets from shared templates, then Update calls RefreshBars, which pulls the figures from
 * the session's status record. In OnEvent a press gives sound and look while the release runs the
 * action; keys come through OnInputPressed. Two info panels slide in on hover or click and share
 * one hover timer. Widgets built without a parent are roots, which ReleaseWidgets destroys itself.
 */
#include "hud/screens/frontend/LoMain01.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudColour.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudScenery.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoSpeedSelector.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_MAIN01, HUD_OPEN_LAYOUT, lo_main01_create) { return new LoMain01(); }

namespace {

constexpr int LAYER = 15;
constexpr float RED[4] = {1.0f, 0.25f, 0.0f, 1.0f};
// The bars are drawn light: their texts are dark to be read (light inks gave less than 2 : 1).
constexpr float BAR_INK[4] = {0.12f, 0.08f, 0.04f, 1.0f};
constexpr float FALLING[4] = {1.0f, 0.25f, 0.25f, 1.0f};
constexpr float RISING[4] = {0.85f, 1.0f, 0.25f, 1.0f};
constexpr int TEXT_BYTES = 128;
// Centres measured from the main bar's left end. Staff, 30 wide at 157, spans 142 to 172; rides,
// 30 wide at 187, spans 172 to 202, so the two just meet. Moving one means moving the other and
// checking the bar width in BuildWidgets.
constexpr float STAFF_X = 157.0f;
constexpr float RIDES_X = 187.0f;
constexpr const char* SPEED_PREFIX = "GameSpeedPopUp";

// An undrawn touch target laid around a smaller button. Collision is turned on here because the
// view exists just to receive touches; OnEvent then passes them to the button that ButtonOfArea
// pairs with it.
GUIView* make_area(GUIObject* parent, int horz, int vert, float x, float y, float w, float h) {
    GUIView* area = screen_view(LAYER, parent, horz, vert, x, y, w, h, SCREEN_INK_CLEAR);
    if (area == nullptr)
        return nullptr;
    area->SetCanCollide(true);
    return area;
}

// Plain pictures do not get collision here; a caller that wants touches turns it on itself, as the
// speed indicator does.
GUIView* make_icon(GUIObject* parent, int horz, int vert, float x, float y, float w, float h, int region) {
    GUIView* view = screen_view(LAYER, parent, horz, vert, x, y, w, h, nullptr);
    if (view == nullptr)
        return nullptr;
    view->SetTexture(hud_ui_item(HUD_ITEM_UI), region, false, true);
    return view;
}

GUIText* make_text(GUIObject* parent, int horz, int vert, float x, float y, float size, const float colour[4],
                   int justify, float maxWidth) {
    GUIText* label = screen_text(LAYER, parent, horz, vert, x, y, size, colour, justify);
    if (label == nullptr)
        return nullptr;
    label->SetMaxWidth(true, maxWidth);
    return label;
}

// An icon button: the picture over backing frames normal / pressed (and the other two).
GUIButtonIcon* make_button(GUIObject* parent, int horz, int vert, const char* id, float x, float y, float w, float h,
                           int image, int normal, int pressed, int other) {
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    // The template object is shared and keeps its settings from one widget to the next, so a
    // builder that skips the reset inherits whatever the last one set.
    t.Reset();
    t.SetButtonSize(w, h);
    t.SetButtonFrames(image, image, image, image, normal, pressed, other, other);
    return t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), parent, horz, vert, id, x, y);
}

// A bar: a text-button frame drawn in its disabled look whose touches still collide.
GUIButtonFrame* make_bar(GUIObject* parent, int horz, int vert, const char* id, float x, float y, float w, float h,
                         bool clearPressed) {
    // Only the tints are set here. The disabled state itself comes from show_disabled_look, which
    // the main and finance bars go through and the park info bar does not.
    if (g_HudTemplates == nullptr)
        return nullptr;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetTextButtonSize(w, h);
    t.SetTextButtonBorder(10.0f, 8.0f);
    t.SetTextButtonFrames(51, 51, 51, 51);
    t.SetTextButtonTintDisabled(0.5f, 0.45f, 0.4f, 1.0f);
    // With both tints clear, the frame vanishes in its normal and pressed states and just its
    // children are seen. The park info bar relies on this: it lies over the main bar as a touch
    // and hover target without a second frame being drawn.
    if (clearPressed) {
        t.SetTextButtonTintNormal(SCREEN_INK_CLEAR[0], SCREEN_INK_CLEAR[1], SCREEN_INK_CLEAR[2], SCREEN_INK_CLEAR[3]);
        t.SetTextButtonTintPressed(SCREEN_INK_CLEAR[0], SCREEN_INK_CLEAR[1], SCREEN_INK_CLEAR[2], SCREEN_INK_CLEAR[3]);
    }
    GUIButtonFrame* bar =
        t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), parent, horz, vert, nullptr, id, x, y);
    return bar;
}

void show_disabled_look(GUIButton* button) {
    if (button == nullptr)
        return;
    button->SetState(GUI_BUTTON_STATE_DISABLED);
    // Set after the state, so the bar keeps taking touches whatever the disabled state does to
    // collision.
    button->SetCanCollide(true);
}

// Sets both colour and font on each call, not just when the sign turns, so a figure that climbs
// back to zero or more loses the red and the outlined font again.
void set_colour_and_font(GUIText* label, bool negative, const float light[4]) {
    if (label == nullptr)
        return;
    label->SetColorV(negative ? RED : light);
    label->SetFont(hud_ui_item(negative ? HUD_ITEM_FONT_OUTLINED : HUD_ITEM_FONT));
}

// Tests a point against the widget's clip box, grown outwards by the four margins. Y grows
// upwards: "up" is added to the maximum and "down" taken from the minimum. Edges count as inside,
// and a missing or undrawn widget contains nothing. A box from 100 to 200 in x with a left margin
// of 10 takes 90 but not 89.
bool contains(GUIObject* widget, const MthVector2& p, float left = 0.0f, float up = 0.0f, float right = 0.0f,
              float down = 0.0f) {
    if (widget == nullptr || !widget->GetCanDraw())
        return false;
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    widget->GetClipBounds(&min, &max);
    return p.x >= min.x - left && p.x <= max.x + right && p.y >= min.y - down && p.y <= max.y + up;
}

float ui_scale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    const float s = engine != nullptr ? engine->GetUIScale() : 1.0f;
    // A zero scale would shrink the touch margins in HitTest to nothing, so it counts as 1, as
    // does a missing engine.
    return s != 0.0f ? s : 1.0f;
}

}  // namespace

// The refresh fills in real figures before the first frame is drawn. Its step of zero moves no
// hover timer on.
LoMain01::LoMain01() {
    BuildWidgets();
    RefreshBars(0.0f);
}

LoMain01::~LoMain01() { ReleaseWidgets(); }

// Parents are made before their children, as each child is anchored to its parent's pointer. The
// two numbers after the parent pick the anchor across and down (0, 1 or 2 for near end, middle,
// far end), and x and y are offsets of the widget's centre from it, with y growing upwards.
void LoMain01::BuildWidgets() {
    if (g_HudTemplates == nullptr)
        return;
    // Read once: the bars are rebuilt only when the screen opens again.
    const bool noMoney = g_GameSession != nullptr && g_GameSession->GetStatus().m_NoMoney != 0;
    // The guests, staff and rides buttons side by side without covering each other (at the
    // steps first given their icons overlapped); the bar is as much wider, so the finance bar
    // at its right end stays clear of them.
    const float barWidth = noMoney ? 204.0f : 300.0f;
    HudTemplates& t = *g_HudTemplates;

    // The position is that of the centre, so half the width is added to keep the left edge at 4
    // for either width: 204 gives a centre of 106 and 300 gives 154.
    m_MainBar = make_bar(nullptr, 0, 0, nullptr, 4.0f + barWidth / 2.0f, -18.0f, barWidth, 24.0f, false);
    show_disabled_look(m_MainBar);
    // Spans 22 to 118 along the main bar, between the park and guests buttons. It is also the
    // source whose hover or click brings in the rating panel.
    m_ParkInfoBar = make_bar(m_MainBar, 0, 1, "Main01ParkInfoBar", 70.0f, 0.0f, 96.0f, 24.0f, true);
    if ((m_RatingBar = GUILoadingBar::FromObject(lo_box_spawn(GUITYPE_LOADING_BAR, LAYER))) != nullptr) {
        if (m_ParkInfoBar != nullptr)
            screen_place(m_RatingBar, m_ParkInfoBar, 1, 1, 0.0f, 5.0f, 66.0f, 6.0f);
        m_RatingBar->SetSegmentTexture(hud_ui_item(HUD_ITEM_UI), 30, 31, 32);
        const float back[4] = {0.0f, 0.0f, 0.0f, 0.5f}, fill[4] = {0.75f, 1.0f, 0.25f, 1.0f};
        m_RatingBar->SetColorV(back);
        m_RatingBar->SetBarColor(fill);
        const float cap[4] = {0.8f, 0.5f, 0.3f, 1.0f};
        // One cap for each end of the rating bar: the first hangs 7 in from the left end, the
        // second 7 in from the right.
        for (int i = 0; i < 2; ++i)
            if ((m_RatingCaps[i] = make_icon(m_RatingBar, i == 0 ? 0 : 2, 1, i == 0 ? 7.0f : -7.0f, 0.0f, 10.0f, 10.0f,
                                             i == 0 ? 175 : 28)) != nullptr)
                m_RatingCaps[i]->SetColorV(cap);
    }
    t.Reset();
    t.SetPanelFrame(13);
    // 24 high with its centre 12 below the top, so its top edge lies exactly on the screen's. The
    // finance panel keeps the same rule with 42 and 21.
    m_RatingPanel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 0, 0, nullptr, 72.0f, -12.0f, 80.0f, 24.0f);
    char line[TEXT_BYTES];
    if (m_RatingPanel != nullptr) {
        std::snprintf(line, sizeof line, "%s:", hud_text("HUD_MAIN_PARK_RATING"));
        if ((m_RatingLabel = make_text(m_RatingPanel, 1, 1, 0.0f, 5.0f, 0.65f, SCREEN_INK_GOLD, GUIText::JUSTIFY_CENTER,
                                       76.0f)) != nullptr) {
            m_RatingLabel->SetAutoScale(true, 0.5f);
            m_RatingLabel->SetText(line);
        }
        m_RatingText =
            make_text(m_RatingPanel, 1, 1, 0.0f, -5.0f, 0.6f, SCREEN_INK_CREAM, GUIText::JUSTIFY_CENTER, 76.0f);
        // Hidden until it slides in; set last, as the alpha reaches only the children made.
        m_RatingPanel->SetMasterAlpha(0.0f);
    }
    // Covers -22 to 26 along the bar while the button covers 0 to 24, so a touch in the gap
    // between the bar and the screen's left edge still counts as the park button. At 40 high it
    // also reaches 8 above and below the bar.
    m_ParkArea = make_area(m_MainBar, 0, 1, 2.0f, 0.0f, 48.0f, 40.0f);
    m_Park = make_button(m_MainBar, 0, 1, "Main01Park", 12.0f, 0.0f, 24.0f, 24.0f, 38, 3, 4, 4);
    m_GuestsArea = make_area(m_MainBar, 0, 1, 126.0f, 0.0f, 24.0f, 40.0f);
    m_Guests = make_button(m_MainBar, 0, 1, "Main01Guests", 128.0f, 0.0f, 25.0f, 25.0f, 77, 127, 128, 128);
    // The icon takes the last 14 units of the info bar, and the guest count is right-justified to
    // end at -15, so a long count grows leftwards and never runs under the arrow.
    m_Trend = make_icon(m_ParkInfoBar, 2, 1, -7.0f, -6.0f, 14.0f, 14.0f, 195);
    m_GuestText = make_text(m_ParkInfoBar, 2, 1, -15.0f, -6.0f, 0.6f, BAR_INK, GUIText::JUSTIFY_RIGHT, 64.0f);
    m_StaffArea = make_area(m_MainBar, 0, 1, STAFF_X, 0.0f, 20.0f, 40.0f);
    m_Staff = make_button(m_MainBar, 0, 1, "Main01Staff", STAFF_X, 0.0f, 30.0f, 30.0f, 46, 129, 130, 130);
    // Two overlays of the same size on top of the staff picture. RefreshBars tints the first with
    // the handyman colour and the second with the mechanic colour, so their order matters.
    for (int i = 0; i < 2; ++i)
        m_Uniform[i] = make_icon(m_Staff, 1, 1, 0.0f, 0.0f, 30.0f, 30.0f, 226 + i);
    m_RidesArea = make_area(m_MainBar, 0, 1, RIDES_X + 2.0f, 0.0f, 24.0f, 40.0f);
    m_Rides = make_button(m_MainBar, 0, 1, "Main01Rides", RIDES_X, 0.0f, 30.0f, 25.0f, 47, 131, 132, 132);

    // In a park without money these widgets are never made. RefreshBars, ButtonOfArea, HitTest and
    // the panel code cope because they test for null first; new code that uses a finance widget
    // must do the same.
    if (!noMoney) {
        // 96 wide at the right end of a 300 bar, so it starts at 204, just past the rides button's
        // end at 202. That is also why the bar without finance is 204 wide.
        m_FinanceBar = make_bar(m_MainBar, 2, 1, "Main01FinanceBar", -48.0f, 0.0f, 96.0f, 24.0f, true);
        show_disabled_look(m_FinanceBar);
        m_FinanceArea = make_area(m_FinanceBar, 2, 1, -12.0f, 0.0f, 28.0f, 40.0f);
        m_Finance = make_button(m_FinanceBar, 2, 1, "Main01Finance", -12.0f, 0.0f, 24.0f, 24.0f, 50, 3, 4, 4);
        if ((m_CashText = make_text(m_FinanceBar, 2, 1, -24.0f, 0.0f, 0.75f, BAR_INK, GUIText::JUSTIFY_RIGHT, 72.0f)) !=
            nullptr) {
            m_CashText->SetAutoScale(false, 1.0f);
            m_CashText->SetId("Main01FinanceText");
            // The figure is a control in its own right: OnEvent takes its enter, leave and click
            // to bring in the finance panel, which needs the text to collide.
            m_CashText->SetCanCollide(true);
        }
        t.Reset();
        t.SetPanelFrame(13);
        // Its top on the screen's top edge, as the rating panel's: at 18 down its first line was cut.
        m_FinancePanel =
            t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 0, 0, nullptr, 244.0f, -21.0f, 80.0f, 42.0f);
        // Two pairs of label and figure hang from the panel's top: 9 between a label and its
        // figure, 20 from one pair to the next.
        if (m_FinancePanel != nullptr) {
            std::snprintf(line, sizeof line, "%s:", hud_text("HUD_MAIN_PROFIT"));
            if ((m_ProfitLabel = make_text(m_FinancePanel, 1, 0, 0.0f, -6.0f, 0.65f, SCREEN_INK_GOLD,
                                           GUIText::JUSTIFY_CENTER, 76.0f)) != nullptr)
                m_ProfitLabel->SetText(line);
            m_ProfitText =
                make_text(m_FinancePanel, 1, 0, 0.0f, -15.0f, 0.6f, SCREEN_INK_DIM, GUIText::JUSTIFY_CENTER, 76.0f);
            std::snprintf(line, sizeof line, "%s:", hud_text("HUD_MAIN_PARK_VALUE"));
            if ((m_ValueLabel = make_text(m_FinancePanel, 1, 0, 0.0f, -26.0f, 0.65f, SCREEN_INK_GOLD,
                                          GUIText::JUSTIFY_CENTER, 76.0f)) != nullptr)
                m_ValueLabel->SetText(line);
            m_ValueText =
                make_text(m_FinancePanel, 1, 0, 0.0f, -35.0f, 0.6f, SCREEN_INK_DIM, GUIText::JUSTIFY_CENTER, 76.0f);
            m_FinancePanel->SetMasterAlpha(0.0f);
        }
    }

    // A root of its own, not a child of the date button. It reaches from -20 to 28 in height where
    // the button spans 4 to 28, so it also takes touches in the strip between the button and the
    // bottom of the screen.
    m_DateArea = make_area(nullptr, 2, 2, -55.0f, 4.0f, 102.0f, 48.0f);
    t.Reset();
    t.UseKeyButtonStyle();
    t.SetTextButtonSize(102.0f, 24.0f);
    t.SetTextButtonFrames(51, 51, 51, 51);
    m_DateButton =
        t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), nullptr, 2, 2, nullptr, nullptr, -55.0f, 16.0f);
    if (m_DateButton != nullptr) {
        // High enough that the descenders clear the weather icon's top.
        if ((m_DateText = make_text(m_DateButton, 0, 1, 39.0f, 6.0f, 0.6f, BAR_INK, GUIText::JUSTIFY_CENTER, 76.0f)) !=
            nullptr)
            m_DateText->SetAutoScale(true, 0.2f);
        m_TemperatureText = make_text(m_DateButton, 0, 1, 4.0f, -5.0f, 0.6f, BAR_INK, GUIText::JUSTIFY_LEFT, 20.0f);
        // Left is the present weather, right the second weather value, and the middle picture
        // links them. All start on region 52; RefreshBars replaces the outer two and the middle
        // one keeps it.
        m_Weather[0] = make_icon(m_DateButton, 1, 1, -4.0f, -5.0f, 17.0f, 17.0f, 52);
        m_Weather[1] = make_icon(m_DateButton, 1, 1, 8.0f, -5.0f, 20.0f, 20.0f, 52);
        m_Weather[2] = make_icon(m_DateButton, 1, 1, 20.0f, -5.0f, 17.0f, 17.0f, 52);
    }
    // Runs from 26 inside the date bar's right end to 22 beyond it, so touches between the bar and
    // the screen's edge still reach the pause button.
    m_PauseArea = make_area(m_DateButton, 2, 1, -2.0f, -8.0f, 48.0f, 40.0f);
    t.Reset();
    t.SetButtonSize(24.0f, 24.0f);
    t.SetButtonFrames(29, 29, 29, 29, 3, 4, 125, 125);
    t.SetButtonTintToggled(1.0f, 0.85f, 0.25f, 1.0f);
    t.SetButtonIconTintToggled(0.95f, 0.9f, 0.85f, 1.0f);
    // A toggle with the bar's own frames (the toggle style would replace them).
    if ((m_Pause = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), m_DateButton, 2, 1, "Main01Pause", -12.0f,
                                0.0f)) != nullptr)
        m_Pause->SetToggle(true);
    // Above the pause button, outside it: touched without the button being touched.
    if ((m_SpeedIndicator = make_icon(m_Pause, 1, 0, 0.0f, 14.0f, 24.0f, 24.0f, 246)) != nullptr) {
        m_SpeedIndicator->SetCanCollide(true);
        m_SpeedIndicator->SetCheckParentCollision(false);
    }
    // Like the indicator it surrounds, this lies outside the pause button's box, so the parent's
    // collision must not be asked first or touches here would be lost.
    if ((m_SpeedIndicatorArea = make_area(m_Pause, 1, 0, 0.0f, 14.0f, 32.0f, 25.0f)) != nullptr)
        m_SpeedIndicatorArea->SetCheckParentCollision(false);

    // The places come from the same helper that OnScreenResized asks again. A corner widget added
    // here needs an entry in its table too, or it stays behind when the width changes.
    const BuildBarCorner corner = build_bar_corner();
    const BuildBarPlace &rr = corner.m_RotateRight, &rra = corner.m_RotateRightArea;
    const BuildBarPlace &rl = corner.m_RotateLeft, &rla = corner.m_RotateLeftArea;
    const BuildBarPlace &map = corner.m_Map, &mapArea = corner.m_MapArea, &glass = corner.m_Magnifier;
    m_RotateRightArea = make_area(nullptr, 2, 0, rra.m_X, rra.m_Y, rra.m_Width, rra.m_Height);
    t.Reset();
    t.SetButtonSize(rr.m_Width, rr.m_Height);
    build_bar_corner_button_style(t, BUILD_BAR_ROTATE_RIGHT_ICON, false);
    m_RotateRight =
        t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), nullptr, 2, 0, "Main01RotateRight", rr.m_X, rr.m_Y);
    m_RotateLeftArea = make_area(nullptr, 2, 0, rla.m_X, rla.m_Y, rla.m_Width, rla.m_Height);
    // No reset before this one: the size set for the right rotation is still in the template and
    // is used for the left button as well.
    build_bar_corner_button_style(t, BUILD_BAR_ROTATE_LEFT_ICON, false);
    m_RotateLeft =
        t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), nullptr, 2, 0, "Main01RotateLeft", rl.m_X, rl.m_Y);
    m_MapArea = make_area(nullptr, 2, 0, mapArea.m_X, mapArea.m_Y, mapArea.m_Width, mapArea.m_Height);
    const int mapIcon = build_bar_corner_region(BUILD_BAR_MAP_ICON);
    const int mapBacking = build_bar_corner_region(BUILD_BAR_MAP_BACKING);
    // One backing serves all states, so pressing the map button does not change its frame.
    m_Map = make_button(nullptr, 2, 0, "Main01Map", map.m_X, map.m_Y, map.m_Width, map.m_Height, mapIcon, mapBacking,
                        mapBacking, mapBacking);
    t.Reset();
    t.SetButtonSize(glass.m_Width, glass.m_Height);
    build_bar_corner_button_style(t, BUILD_BAR_ZOOM_PICTURE, true);
    m_Magnifier = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), nullptr, 2, 0, "Main01MagnifyingGLass",
                               glass.m_X, glass.m_Y);
    BuildFollowPanel();
}

// Destroys the widgets and forgets them. Parts built by BuildFollowPanel go first, through their
// own release.
void LoMain01::ReleaseWidgets() {
    ReleaseFollowPanel();
    // Children go with their parents; the roots are destroyed here.
    GUIObject* roots[] = {m_MainBar,     m_RatingPanel,    m_FinancePanel, m_DateArea, m_DateButton, m_RotateRightArea,
                          m_RotateRight, m_RotateLeftArea, m_RotateLeft,   m_MapArea,  m_Map,        m_Magnifier};
    // A widget that BuildWidgets makes with a null parent belongs in this list, as no parent would
    // take it along. A child must stay out of it, or it would be destroyed twice.
    for (GUIObject* root : roots)
        lo_box_destroy(root);
    // The long presses are dropped too, so none is left running for a control that is gone.
    CancelSpeedPress();
    CancelViewOptionsPress();
    // Assigning through the base class resets just the LoMain01Widgets members to their defaults,
    // so no pointer to a destroyed widget stays behind. Members declared in LoMain01 itself keep
    // their values.
    static_cast<LoMain01Widgets&>(*this) = LoMain01Widgets{};
}

void LoMain01::SyncPauseToggle() {
    // A toggle's on state is its normal look: on while the game runs, off (the toggled look)
    // while a pause controller exists.
    if (m_Pause != nullptr)
        m_Pause->SetToggleState(g_HudGame == nullptr || g_HudGame->GetPause() == nullptr);
}

// Runs one info panel: waits while the pointer rests on the source, slides the panel in, and fades
// it out once the pointer has left. The caller passes the panel's own pending flag, but both
// panels count on the one m_HoverTimer, which OnEvent zeroes when the pointer enters a source.
void LoMain01::RefreshHover(GUIFrameView* panel, GUIObject* source, bool& pending, float dt) {
    if (panel == nullptr)
        return;
    // While the panel is sliding or fading a waiting hover is dropped, so a second animation is
    // not started on top of the first.
    if (panel->IsObjectAnimPlaying()) {
        pending = false;
        m_HoverTimer = 0.0f;
        return;
    }
    // Shown, it goes once the pointer is off both it and the text it tells more of: it stayed up
    // over the bar after the pointer had left.
    HelixEngine* engine = HelixEngine::GetInstance();
    if (!pending && panel->GetMasterAlpha() > 0.0f && engine != nullptr) {
        const MthVector2 p = engine->GetPointerPosition();
        if (!contains(source, p) && !contains(panel, p))
            panel->PlayObjectAnim("AlphaOutAnim");
    }
    if (!pending)
        return;
    // Reached only while a hover waits. The flag is cleared before the slide starts, so one hover
    // brings the panel in once.
    m_HoverTimer += dt;
    if (m_HoverTimer > HOVER_SECONDS) {
        pending = false;
        m_HoverTimer = 0.0f;
        panel->PlayObjectAnim("SlideInfoIn");
    }
}

// Fades out the info panels when a window has come to the front. It compares the manager's running
// count with the one last seen, so no window has to tell this screen about itself.
void LoMain01::HidePanelsUnderNewWindows() {
    const uint32_t fronted = g_HudLayoutManager != nullptr ? g_HudLayoutManager->GetWindowsFrontedCount() : 0;
    if (fronted == m_WindowsFronted)
        return;
    // Remembered before the fade, so one change of the count starts it once and not again each
    // frame.
    m_WindowsFronted = fronted;
    for (GUIFrameView* panel : {m_FinancePanel, m_RatingPanel})
        if (panel != nullptr && panel->GetMasterAlpha() > 0.0f)
            panel->PlayObjectAnim("AlphaOutAnim");
}

// Copies the session's figures into the widgets. It runs every update and once from the
// constructor; each widget is tested on its own, so a part that was not built leaves the rest
// working.
void LoMain01::RefreshBars(float dt) {
    if (g_GameSession == nullptr)
        return;
    const GameStatusRecord& st = g_GameSession->GetStatus();
    // The line buffer is twice the money buffer, as it holds a formatted amount plus the words
    // after it.
    char money[TEXT_BYTES], line[TEXT_BYTES * 2];
    if (m_CashText != nullptr) {
        format_money(money, sizeof money, st.m_Cash);
        m_CashText->SetText(money);
        // Just amounts below zero turn red; exactly zero keeps the bar's dark ink.
        set_colour_and_font(m_CashText, st.m_Cash < 0, BAR_INK);
    }
    if (m_ProfitText != nullptr) {
        format_money(money, sizeof money, st.m_Profit);
        std::snprintf(line, sizeof line, "%s %s", money, hud_text("HUD_MAIN_PER_WEEK"));
        m_ProfitText->SetText(line);
        set_colour_and_font(m_ProfitText, st.m_Profit < 0, SCREEN_INK_DIM);
    }
    if (m_ValueText != nullptr) {
        format_money(money, sizeof money, int64_t(st.m_ParkValue));
        m_ValueText->SetText(money);
    }
    // The bar wants a fraction, and a rating of 1000 fills it: 650 gives 0.65. The panel's text
    // shows the same rating unscaled.
    if (m_RatingBar != nullptr)
        m_RatingBar->SetProgress(float(st.m_ParkRating) / 1000.0f);
    if (m_RatingText != nullptr) {
        std::snprintf(line, sizeof line, "%d", int(st.m_ParkRating));
        m_RatingText->SetText(line);
    }
    if (m_GuestText != nullptr) {
        // The count is printed as bare digits first because the thousands are grouped from text.
        // Only a count of exactly 1 takes the singular word; 0 takes the plural, like 2.
        char digits[32], grouped[48];
        std::snprintf(digits, sizeof digits, "%u", unsigned(st.m_GuestsInPark));
        group_thousands(digits, grouped, sizeof grouped);
        std::snprintf(line, sizeof line, "%s %s", grouped,
                      hud_text(st.m_GuestsInPark == 1 ? "HUD_GUEST_GUEST" : "HUD_MAIN_GUESTS"));
        m_GuestText->SetText(line);
    }
    if (m_Trend != nullptr) {
        // 1 shows region 195 in the falling colour and 2 shows region 197 in the rising one. Other
        // values have no arrow.
        if (st.m_GuestTrend == 1 || st.m_GuestTrend == 2) {
            m_Trend->SetRegion(st.m_GuestTrend == 1 ? 195 : 197, false);
            m_Trend->SetColorV(st.m_GuestTrend == 1 ? FALLING : RISING);
        } else {
            // Hidden through a zero alpha, not by switching drawing off. The colours set for 1 and
            // 2 have full alpha, so the arrow returns by itself with the next trend.
            const float none[4] = {1.0f, 1.0f, 1.0f, 0.0f};
            m_Trend->SetColorV(none);
        }
    }
    if (m_DateText != nullptr) {
        // The month's name is looked up by a key ending in its number: month 3 asks for
        // "HUD_DATE_MONTHLONG3".
        char key[48];
        std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTHLONG", int(st.m_Month));
        std::snprintf(line, sizeof line, "%s, %s %d", hud_text(key), hud_text("HUD_DATE_YEAR"), int(st.m_Year));
        m_DateText->SetText(line);
    }
    if (m_TemperatureText != nullptr) {
        format_temperature(line, sizeof line, st.m_Temperature);
        m_TemperatureText->SetText(line);
    }
    // Weather pictures follow region 52 in the sheet, so value 0 is region 53. With weather 2 and
    // shown weather 4 the outer icons get 55 and 57.
    m_WeatherFrames[0] = st.m_Weather + 53;
    m_WeatherFrames[1] = st.m_WeatherShown + 53;
    const bool same = m_WeatherFrames[0] == m_WeatherFrames[1];
    if (m_Weather[0] != nullptr)
        m_Weather[0]->SetRegion(m_WeatherFrames[0], false);
    if (m_Weather[2] != nullptr)
        m_Weather[2]->SetRegion(m_WeatherFrames[1], false);
    // Starts at 1 so the present weather stays in view. When both values are equal, the link and
    // the second picture would repeat it and are hidden.
    for (int i = 1; i < 3; ++i)
        if (m_Weather[i] != nullptr)
            m_Weather[i]->SetCanDraw(!same);
    SyncPauseToggle();
    UpdateLongPresses(dt);
    HudColour colour{};
    const uint8_t uniforms[2] = {g_GameSession->GetHandymanColour(), g_GameSession->GetMechanicColour()};
    // Both overlays must exist, as the loop tints the pair together. Read every refresh, so a
    // uniform colour changed elsewhere shows at once.
    if (m_Uniform[0] != nullptr && m_Uniform[1] != nullptr)
        for (int i = 0; i < 2; ++i) {
            hud_palette_colour(uniforms[i], &colour);
            // Alpha is forced to 1 so the overlay is opaque whatever the palette entry holds.
            colour.m_Rgba[3] = 1.0f;
            m_Uniform[i]->SetColorV(colour.m_Rgba);
        }
    RefreshSpeedIndicator(dt);
    HidePanelsUnderNewWindows();
    // Hovering needs a pointer, so the timed panels run under the mouse interface alone. With
    // touch, a click on the same two sources opens them through OnEvent.
    if (g_HudManager != nullptr && g_HudManager->IsMouseUI()) {
        RefreshHover(m_FinancePanel, m_CashText, m_FinanceHoverPending, dt);
        RefreshHover(m_RatingPanel, m_ParkInfoBar, m_RatingHoverPending, dt);
    }
}

// The base class steps first. The figures are refreshed only while a game HUD exists; the return
// value tells the caller whether this layout has finished.
bool LoMain01::Update(float dt) {
    HudLayout::Update(dt);
    if (g_HudGame != nullptr) {
        RefreshBars(dt);
        RefreshFollowPanel();
    }
    return IsFinished();
}

// Brings a window of this type to the front if one is open, otherwise opens it, so pressing a
// button twice never gives two of the same window.
void LoMain01::RaiseOrOpen(int type) {
    HudLayoutManager* layouts = g_HudLayoutManager;
    if (layouts == nullptr)
        return;
    if (HudLayout* open = layouts->FindLayout(type)) {
        build_bar_raise(open);
        return;
    }
    // Order matters: the oldest window is closed only when the limit is already reached, because
    // the second test is skipped below it. If nothing can be closed, nothing opens.
    if (layouts->CountLayoutsOfCategory(HUD_CATEGORY_INFO) < HudLayoutManager::MAX_INFO_WINDOWS ||
        layouts->CloseOldestInfoLayout())
        layouts->OpenLayout(type, true);
}

// Same plan as RaiseOrOpen, but the open window is searched by the park's unique id and not by
// layout type, so an information window about some other subject is not mistaken for the park's.
void LoMain01::OpenParkWindow() {
    if (g_GameSession == nullptr || g_HudLayoutManager == nullptr)
        return;
    // A copy: the session's record is overwritten by the next pick.
    const Locator park = g_GameSession->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0).m_Locator;
    if (locator_kind(park) == LOCATOR_KIND_NONE)
        return;
    const uint64_t id = uint64_t(g_GameSession->GetLocatorUniqueId(park));
    if (HudLayout* open = g_HudLayoutManager->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, id)) {
        build_bar_raise(open);
        return;
    }
    if (g_HudLayoutManager->CountLayoutsOfCategory(HUD_CATEGORY_INFO) < HudLayoutManager::MAX_INFO_WINDOWS ||
        g_HudLayoutManager->CloseOldestInfoLayout())
        if (g_HudGame != nullptr)
            g_HudGame->OpenParkInfo(park, 1);
}

void LoMain01::Magnify() {
    if (g_GameSession == nullptr)
        return;
    // The picture shows "+" at its left end and "-" at its right: the half the press landed in
    // says which way (one button that swept to a limit and back did what neither end showed).
    // Without a pointer on it, a press zooms the way the last one did.
    if (m_Magnifier != nullptr && g_HudManager != nullptr) {
        // The half is found from the clip box on screen. With edges at 100 and 148 the middle is
        // 124: a press at 110 zooms in, one at 124 or 130 zooms out. A pointer outside the box
        // leaves m_MagnifierZoomingIn as it was, which is how a press without a pointer repeats
        // the last direction.
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        m_Magnifier->GetClipBounds(&min, &max);
        const MthVector2 p = g_HudManager->GetPointerPosition();
        if (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y)
            m_MagnifierZoomingIn = p.x < (min.x + max.x) / 2.0f;
    }
    // The view holds its own limits.
    if (m_MagnifierZoomingIn)
        g_GameSession->ZoomViewIn(0);
    else
        g_GameSession->ZoomViewOut(0);
}

// Turns the main view, then has the small views in other windows follow, so the turn must come
// first.
void LoMain01::Rotate(bool right) {
    if (g_GameSession == nullptr)
        return;
    g_GameSession->RotateView(0, right ? 1 : 255);
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UpdateMiniViews();
    // With a scenery tool open, the piece being placed is turned in the same direction as the
    // view. Without the tool it is left alone.
    if (g_HudScenery != nullptr && g_HudGame != nullptr && g_HudGame->GetSceneryTool() != nullptr) {
        if (right)
            g_HudScenery->RotateNext();
        else
            g_HudScenery->RotatePrev();
    }
}

// Maps bound keys to the same actions as the buttons. The tests form one chain, so a key bound to
// two actions runs the first that matches. The rotate key turns the view left; there is no key
// here for the other way.
void LoMain01::OnInputPressed(int keyCode, int modifiers) {
    (void)modifiers;
    if (!AcceptsInput() || g_HudManager == nullptr || g_GameSession == nullptr)
        return;
    HudManager& hud = *g_HudManager;
    if (hud.IsKeyForAction(keyCode, HUD_ACTION_ROTATE_VIEW)) {
        hud.PlayReleaseSoundPanned();
        Rotate(false);
    } else if (hud.IsKeyForAction(keyCode, HUD_ACTION_SHOW_MAP)) {
        // Map and pause go through their buttons and not straight to the action, so key and click
        // share one path.
        PressForKey(m_Map);
    } else if (hud.IsKeyForAction(keyCode, HUD_ACTION_PAUSE)) {
        PressForKey(m_Pause);
    } else if (hud.IsKeyForAction(keyCode, HUD_ACTION_INCREASE_SPEED) ||
               hud.IsKeyForAction(keyCode, HUD_ACTION_DECREASE_SPEED)) {
        const int step = hud.IsKeyForAction(keyCode, HUD_ACTION_INCREASE_SPEED) ? 1 : -1;
        // Clamped to the selector's range. At speed 0 a decrease asks for -1, is brought back to 0
        // and equals the present speed, so there is neither a sound nor a change.
        const int speed = std::clamp(g_GameSession->GetGameSpeed() + step, 0, LoSpeedSelector::SPEEDS - 1);
        if (speed != g_GameSession->GetGameSpeed()) {
            hud.PlayReleaseSoundPanned();
            g_GameSession->SetGameSpeed(unsigned(speed));
        }
    }
}

// An existing pause controller means paused: it is closed to resume and opened to pause.
void LoMain01::TogglePause() {
    if (g_HudGame == nullptr)
        return;
    if (g_HudGame->GetPause() != nullptr) {
        g_HudGame->ClosePauseHud();
    } else {
        g_HudGame->OpenPauseHud();
        // Pausing also brings up the speed choices, anchored to the date bar, just as holding the
        // pause button while the game runs does.
        if (g_HudManager != nullptr)
            g_HudManager->OpenSpeedSelector(m_DateButton, SPEED_PREFIX, 1);
        // Information windows are brought back on pausing only when no construction mode is
        // active.
        if (g_HudManager != nullptr && g_HudManager->GetConstructionMode() == 0 && g_HudLayoutManager != nullptr)
            g_HudLayoutManager->RestoreInfoLayouts();
    }
    // Shows the new state at once instead of at the next refresh.
    SyncPauseToggle();
}

// Finds the button a touch area stands for, or null when the sender is not such an area. The date
// area is left out on purpose: OnEvent sets the date button's state directly. A new area and
// button pair must be added here or its touches do nothing.
GUIObject* LoMain01::ButtonOfArea(GUIObject* area) const {
    if (area == nullptr)
        return nullptr;
    const struct {
        GUIObject* m_Area;
        GUIObject* m_Button;
    } pairs[] = {{m_ParkArea, m_Park},
                 {m_GuestsArea, m_Guests},
                 {m_StaffArea, m_Staff},
                 {m_RidesArea, m_Rides},
                 {m_FinanceArea, m_Finance},
                 {m_RotateRightArea, m_RotateRight},
                 {m_RotateLeftArea, m_RotateLeft},
                 {m_MapArea, m_Map},
                 {m_PauseArea, m_Pause}};
    for (const auto& p : pairs)
        if (p.m_Area != nullptr && p.m_Area == area)
            return p.m_Button;
    return nullptr;
}

// Events pass through a chain: the common check, the follow panel, the speed indicator, then this
// screen's own controls. The first that takes an event ends it.
void LoMain01::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType) || OnFollowEvent(sender, eventType))
        return;
    HudManager& hud = *g_HudManager;
    if (OnSpeedIndicatorEvent(sender, eventType))
        return;
    // Set only when the sender is a touch area. When the button itself was touched this is null
    // and the sender is used directly.
    GUIObject* button = ButtonOfArea(sender);
    const bool running = g_GameSession == nullptr || !g_GameSession->IsPaused();
    const bool pointer = hud.IsMouseUI();
    const bool financeText = sender == static_cast<GUIObject*>(m_CashText);
    const bool infoBar = sender == static_cast<GUIObject*>(m_ParkInfoBar);
    if (eventType == GUI_EVENT_PRESS) {
        // The area is what was touched, so the button has to be put into its pressed look by hand.
        // A button touched directly needs just the sound.
        if (button != nullptr) {
            hud.PressButton(button);
        } else if (sender == static_cast<GUIObject*>(m_DateArea)) {
            hud.PlayClickSound();
            if (m_DateButton != nullptr)
                m_DateButton->SetState(GUI_BUTTON_STATE_DOWN);
        } else if (sender == static_cast<GUIObject*>(m_DateButton)) {
            if (running)
                hud.PlayClickSound();
        } else if (sender == static_cast<GUIObject*>(m_Pause) || sender == static_cast<GUIObject*>(m_Map) ||
                   sender == static_cast<GUIObject*>(m_RotateRight) ||
                   sender == static_cast<GUIObject*>(m_RotateLeft) || sender == static_cast<GUIObject*>(m_Guests) ||
                   sender == static_cast<GUIObject*>(m_Finance) || sender == static_cast<GUIObject*>(m_Park) ||
                   sender == static_cast<GUIObject*>(m_Rides) || sender == static_cast<GUIObject*>(m_Staff) ||
                   sender == static_cast<GUIObject*>(m_Magnifier) || financeText || infoBar) {
            hud.PlayClickSound();
        }
        // Held, the pause and date controls open the speed pop-up and the map the view options.
        const bool speedControl =
            sender == static_cast<GUIObject*>(m_DateButton) || sender == static_cast<GUIObject*>(m_Pause) ||
            sender == static_cast<GUIObject*>(m_PauseArea) || sender == static_cast<GUIObject*>(m_DateArea);
        // Holding for the speed pop-up is started only while the game runs; when paused, the press
        // can still end in a normal click.
        if (speedControl && running)
            StartSpeedPress(sender);
        else if (sender == static_cast<GUIObject*>(m_Map) || sender == static_cast<GUIObject*>(m_MapArea))
            StartViewOptionsPress(sender);
        return;
    }
    if (eventType == GUI_EVENT_TOUCH_LEAVE || eventType == GUI_EVENT_RELEASE) {
        // Leaving or clicking a control ends its long press.
        if (sender == static_cast<GUIObject*>(m_DateButton) || sender == static_cast<GUIObject*>(m_Pause) ||
            sender == static_cast<GUIObject*>(m_PauseArea) || sender == static_cast<GUIObject*>(m_DateArea))
            CancelSpeedPress();
        if (sender == static_cast<GUIObject*>(m_Map) || sender == static_cast<GUIObject*>(m_MapArea))
            CancelViewOptionsPress();
    }
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        // Leaving either source drops both waiting hovers, so a panel does not slide in after the
        // pointer has gone.
        if (pointer && (financeText || infoBar)) {
            m_HoverTimer = 0.0f;
            m_FinanceHoverPending = false;
            m_RatingHoverPending = false;
        }
        // The touch slid off before release: the button's look goes back and no action follows.
        if (button != nullptr)
            hud.ReleaseButton(button);
        // Pause is a toggle, so its look is set again from the real pause state after the button
        // was released without a click.
        if (sender == static_cast<GUIObject*>(m_PauseArea))
            SyncPauseToggle();
        if (sender == static_cast<GUIObject*>(m_DateArea) && m_DateButton != nullptr)
            m_DateButton->SetState(GUI_BUTTON_STATE_NORMAL);
        return;
    }
    if (eventType == GUI_EVENT_TOUCH_ENTER) {
        if (pointer && financeText) {
            m_HoverTimer = 0.0f;
            m_FinanceHoverPending = true;
        } else if (pointer && infoBar) {
            m_HoverTimer = 0.0f;
            m_RatingHoverPending = true;
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    // Actions are chosen by target, so a release on an area and one on its button run the same
    // branch.
    GUIObject* target = button != nullptr ? button : sender;
    if (sender == static_cast<GUIObject*>(m_DateArea))
        target = m_DateButton;
    // The null test keeps a control that was never built, such as finance in a park without money,
    // from matching a null target.
    const auto is = [target](GUIObject* widget) { return widget != nullptr && target == widget; };
    if (is(m_Pause)) {
        hud.PlayReleaseSoundPanned();
        TogglePause();
    } else if (is(m_RotateRight) || is(m_RotateLeft)) {
        hud.PlayReleaseSoundPanned();
        Rotate(is(m_RotateRight));
    } else if (is(m_Guests)) {
        hud.PlayReleaseSoundPanned();
        RaiseOrOpen(LAYOUT_LIST_GUEST);
    } else if (is(m_Finance)) {
        hud.PlayReleaseSoundPanned();
        RaiseOrOpen(LAYOUT_FINANCE);
    } else if (financeText || infoBar) {
        hud.PlayReleaseSoundPanned();
        // A click shows the panel straight away, without the hover's wait.
        if (GUIFrameView* panel = financeText ? m_FinancePanel : m_RatingPanel)
            panel->PlayObjectAnim("SlideInfoIn");
        // The waiting hover is cleared with it; otherwise the timer would run out later and slide
        // the panel in a second time.
        m_HoverTimer = 0.0f;
        (financeText ? m_FinanceHoverPending : m_RatingHoverPending) = false;
    } else if (is(m_Park)) {
        hud.PlayReleaseSoundPanned();
        OpenParkWindow();
    } else if (is(m_Rides)) {
        hud.PlayReleaseSoundPanned();
        RaiseOrOpen(LAYOUT_LIST_RIDE);
    } else if (is(m_Staff)) {
        hud.PlayReleaseSoundPanned();
        RaiseOrOpen(LAYOUT_LIST_STAFF);
    } else if (is(m_DateButton)) {
        hud.PlayReleaseSoundPanned();
        // A press on the date area put the button down by hand, so it is put back by hand too.
        if (m_DateButton != nullptr)
            m_DateButton->SetState(GUI_BUTTON_STATE_NORMAL);
        RaiseOrOpen(LAYOUT_MESSAGE_RECENT);
    } else if (is(m_Map)) {
        hud.PlayReleaseSoundPanned();
        RaiseOrOpen(LAYOUT_MAP);
    } else if (is(m_Magnifier)) {
        hud.PlayReleaseSoundPanned();
        Magnify();
    }
    OnPopUpAnswer(sender);
}

// Says whether a point belongs to this screen, so that a tap on the HUD is not also taken by the
// park behind it.
bool LoMain01::HitTest(const MthVector2& point) {
    const float s = ui_scale();
    // Margins are given in layout units and scaled to the screen: 64 becomes 128 at a scale of 2.
    // The top bars grow left and up, the date bar right and down, each towards its own corner, so
    // the strip between bar and screen edge belongs to the HUD.
    const float wide = 64.0f * s;
    return contains(m_Park, point) || contains(m_FinanceBar, point, wide, wide) || contains(m_Finance, point) ||
           contains(m_MainBar, point, wide, wide) || contains(m_RotateRightArea, point) ||
           contains(m_RotateLeftArea, point) || contains(m_MapArea, point) || contains(m_Magnifier, point) ||
           contains(m_DateButton, point, 0.0f, 0.0f, 74.0f * s, wide) || contains(m_SpeedIndicatorArea, point) ||
           HitTestExtra(point) || OverButton(point);
}

// Staff is the clearest case: 30 high on a 24 high bar, it sticks out 3 above and below, and
// HitTest's bar margins do not reach downwards.
bool LoMain01::OverButton(const MthVector2& point) const {
    // Buttons drawn past the boxes above (taller than the bar, wider than their areas) take
    // their own touches: a tap on one never reaches the park as well.
    for (GUIObject* button : {static_cast<GUIObject*>(m_Guests), static_cast<GUIObject*>(m_Staff),
                              static_cast<GUIObject*>(m_Rides), static_cast<GUIObject*>(m_RotateRight),
                              static_cast<GUIObject*>(m_RotateLeft), static_cast<GUIObject*>(m_Map)})
        if (contains(button, point))
            return true;
    return false;
}

void LoMain01::OnScreenResized() {
    // The corner takes the arrangement of the new width (the top bar's end and the upper
    // rotation share a row only where both fit).
    const BuildBarCorner corner = build_bar_corner();
    // The table points into the local corner, so it must not outlive this function. Just positions
    // are applied; sizes stay as they were built.
    const std::pair<GUIObject*, const BuildBarPlace*> places[] = {{m_Map, &corner.m_Map},
                                                                  {m_MapArea, &corner.m_MapArea},
                                                                  {m_RotateRight, &corner.m_RotateRight},
                                                                  {m_RotateRightArea, &corner.m_RotateRightArea},
                                                                  {m_RotateLeft, &corner.m_RotateLeft},
                                                                  {m_RotateLeftArea, &corner.m_RotateLeftArea},
                                                                  {m_Magnifier, &corner.m_Magnifier}};
    for (const auto& [widget, place] : places)
        if (widget != nullptr)
            widget->SetPositionXY(place->m_X, place->m_Y);
    // A resize across the double scale changes the art's density too.
    for (GUIObject* button : {static_cast<GUIObject*>(m_RotateRight), static_cast<GUIObject*>(m_RotateLeft),
                              static_cast<GUIObject*>(m_Map), static_cast<GUIObject*>(m_Magnifier)})
        build_bar_corner_restyle(button);
    FitFollowPanel();
    // An open speed selector hangs on the date button, so it is placed again after the screen has
    // changed.
    if (g_HudManager != nullptr && m_DateButton != nullptr)
        g_HudManager->RepositionSpeedSelector(m_DateButton);
}
