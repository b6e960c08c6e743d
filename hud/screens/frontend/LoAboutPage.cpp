/*
 * Builds the scrolling credits page and the frame that text pages share. The text_page functions
 * work on a TextPageFrame: one builds backdrop, panel, close button and list, others add texts and
 * images to the list's content, and one destroys it all and clears the frame. LoTextPage hides the
 * world while a page is alive and closes when the frame's event handler says so; LoAboutPage fills
 * the list with credits at computed heights. Building stops when the panel, inner frame or list
 * can't be made, so the frame may be partly null and later steps test for that.
 */
#include "hud/screens/frontend/LoAboutPage.h"

#include <cstdio>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudFrontend.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"

HUD_LAYOUT(LAYOUT_ABOUT_PAGE, HUD_OPEN_LAYOUT, lo_about_page_create) { return new LoAboutPage(); }

namespace {

constexpr int LAYER = 15;
constexpr int ID_BYTES = 64;
constexpr int KEY_BYTES = 64;
// Opaque: at half alpha the heading read at about 3 : 1 on the orange panel.

// UIOther regions of the page.
constexpr int HEADER_REGION = 18, DIVIDER_REGION = 19, MUSIC_REGION = 22, GLOW_REGION = 23;

int s_PagesAlive = 0;

// The result divides pixels into interface units, so a missing engine or a scale of 0 becomes 1.
float ui_scale(HelixEngine* engine) {
    const float s = engine != nullptr ? engine->GetUIScale() : 1.0f;
    return s != 0.0f ? s : 1.0f;
}

void name_widget(GUIObject* widget, const char* page, const char* part) {
    if (widget == nullptr)
        return;
    // The id is page and part joined, as in "AboutPageClose"; snprintf cuts one over 63 characters
    // rather than overrunning the buffer.
    char id[ID_BYTES];
    std::snprintf(id, sizeof id, "%s%s", page != nullptr ? page : "", part);
    widget->SetId(id);
}

GUIView* make_image(GUIObject* parent, int horz, int vert, float x, float y, float width, float height, int item,
                    int region) {
    GUIView* view = screen_view(LAYER, parent, horz, vert, x, y, width, height, SCREEN_INK_WHITE);
    if (view == nullptr)
        return nullptr;
    view->SetTexture(hud_ui_item(item), region, false, true);
    view->SetCanCollide(false);
    return view;
}

// A null parent leaves the label unparented, a null text gives an empty label, and a failed spawn
// gives null, which callers have to expect.
GUIText* make_text(GUIObject* parent, int horz, int vert, float x, float y, float width, float height,
                   const float colour[4], int horzJustify, int vertJustify, const char* text) {
    GUIText* label = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, LAYER));
    if (label == nullptr)
        return nullptr;
    if (parent != nullptr)
        label->SetParent(parent);
    label->SetHorzAnchor(horz);
    label->SetVertAnchor(vert);
    label->SetPositionXY(x, y);
    label->SetCharSize(width, height);
    label->SetColorV(colour);
    label->SetFont(hud_ui_item(HUD_ITEM_FONT));
    label->SetHorzJustify(horzJustify);
    label->SetVertJustify(vertJustify);
    label->SetCanCollide(false);
    label->SetText(text != nullptr ? text : "");
    return label;
}

}  // namespace

// ---- The shared frame ---------------------------------------------------------------------------------

void text_page_hide_world() {
    // The count goes up even without a HudManager, because the increment is evaluated first; that
    // keeps hide and show calls paired. With two pages open and then closed the count runs 1, 2,
    // 1, 0, and the world comes back only at the last step.
    if (s_PagesAlive++ == 0 && g_HudManager != nullptr)
        g_HudManager->SetWorldDrawEnabled(false);
}

void text_page_show_world() {
    // The test for a positive count keeps an extra show call from taking it below 0, which would
    // stop the next page from hiding the world.
    if (s_PagesAlive > 0 && --s_PagesAlive == 0 && g_HudManager != nullptr)
        g_HudManager->SetWorldDrawEnabled(true);
}

void text_page_build_frame(TextPageFrame& frame, const char* page, const char* titleKey) {
    frame = TextPageFrame{};
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = ui_scale(engine);
    const float left = float(config.m_SafeAreaLeft), right = float(config.m_SafeAreaRight);
    const float top = float(config.m_SafeAreaTop), bottom = float(config.m_SafeAreaBottom);
    // Pixels less the safe-area insets, divided by the scale: a screen 2400 wide with insets of
    // 100 and 0 at scale 2 gives 1150 units.
    frame.m_Width = (float(config.m_ScreenWidth) - left - right) / s;
    frame.m_Height = (float(config.m_ScreenHeight) - top - bottom) / s;
    const float w = frame.m_Width, h = frame.m_Height;
    HudTemplates& t = *g_HudTemplates;
    // The templates object is global and holds its settings for the Make calls that follow, so
    // each group of widgets starts from Reset and sets its own look first.
    t.Reset();
    t.SetPanelFrame(1);
    t.SetPanelColour(1.0f, 0.75f, 0.25f, 1.0f);

    if (GUIView* backdrop = screen_view(LAYER, nullptr, 1, 1, 0.0f, 0.0f, float(config.m_ScreenWidth) / s,
                                        float(config.m_ScreenHeight) / s, SCREEN_INK_BLACK)) {
        backdrop->SetCanCollide(true);
        name_widget(backdrop, page, "Backdrop");
        frame.m_Backdrop = backdrop;
    }
    // Centred in the safe area, which is the screen's centre unless the insets differ.
    GUIFrameView* panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), frame.m_Backdrop, 1, 1, nullptr,
                                      (left - right) / 2.0f / s, (bottom - top) / 2.0f / s, w, h);
    if ((frame.m_Panel = panel) == nullptr)
        return;
    name_widget(panel, page, "Panel");
    panel->SetObjectAnimSet(hud_anim_set());
    // Touches on the panel stay on it: only the backdrop outside closes the page.
    panel->SetCanCollide(true);

    t.Reset();
    t.UseButtonStyle33();
    t.SetButtonFrames(111, 111, 111, 111, 127, 128, 128, 128);
    frame.m_Close = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), panel, 0, 0, nullptr, 11.0f, -11.0f);
    name_widget(frame.m_Close, page, "Close");

    frame.m_Header = make_image(panel, 1, 0, 0.0f, -22.0f, 64.0f, 36.0f, HUD_ITEM_UI_OTHER, HEADER_REGION);
    frame.m_Title = make_text(panel, 1, 0, 0.0f, -42.0f, 0.6f, 0.6f, SCREEN_INK_DARK, GUIText::JUSTIFY_CENTER,
                              GUIText::JUSTIFY_TOP, hud_text(titleKey));

    t.Reset();
    t.SetPanelFrame(2);
    // Dark and nearly opaque over the orange panel, so the light and dim texts read (a light
    // half-clear frame left them at about 2 : 1).
    t.SetPanelColour(0.25f, 0.2f, 0.15f, 0.85f);
    // With h = 300 the inner frame is 242 tall and its centre sits 24 below the panel's, so it
    // runs from 53 below the panel's top to 5 above its bottom, leaving the space above for the
    // title.
    const float innerWidth = w - 8.0f, innerHeight = h - 70.0f + 12.0f;
    GUIFrameView* inner = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), panel, 1, 1, nullptr, 0.0f, -24.0f,
                                      innerWidth, innerHeight);
    if ((frame.m_Inner = inner) == nullptr)
        return;
    GUIMultiView* list = GUIMultiView::FromObject(lo_box_spawn(GUITYPE_MULTI_VIEW, LAYER));
    if ((frame.m_List = list) == nullptr)
        return;
    screen_place(list, inner, 1, 1, 0.0f, 0.0f, innerWidth - 4.0f, innerHeight - 4.0f);
    list->SetColorV(SCREEN_INK_CLEAR);
    list->SetOrderType(GUIMultiView::ORDER_TOP);
    if (GUIContentView* content = list->GetContentView()) {
        content->SetColorV(SCREEN_INK_CLEAR);
        name_widget(content, page, "Content");
    }
    list->AddVerticalScrollBar(nullptr, 0, SCREEN_INK_BAR, 2, 4.0f, -5.0f);
    name_widget(list, page, "List");
}

GUIText* text_page_list_text(const TextPageFrame& frame, int horz, float x, float y, float charSize,
                             const float colour[4], int justify, int vertJustify, const char* text) {
    GUIContentView* content = frame.m_List != nullptr ? frame.m_List->GetContentView() : nullptr;
    if (content == nullptr)
        return nullptr;
    GUIText* label = make_text(content, horz, 0, x, y, charSize, charSize, colour, justify, vertJustify, text);
    if (label == nullptr)
        return nullptr;
    label->SetPremultipliedAlpha(true);
    label->SetMaxWidth(true, frame.m_Width - 4.0f);
    return label;
}

GUIView* text_page_list_image(const TextPageFrame& frame, int item, int region, float x, float y, float width,
                              float height) {
    GUIContentView* content = frame.m_List != nullptr ? frame.m_List->GetContentView() : nullptr;
    return content != nullptr ? make_image(content, 1, 0, x, y, width, height, item, region) : nullptr;
}

// Tests the panel alone: a point on the backdrop beside it doesn't count as covered.
bool text_page_covers(const TextPageFrame& frame, const MthVector2& point) {
    return hud_widget_covers(frame.m_Panel, point);
}

// A press on the close button only makes the click sound; the release acts, for the close button
// and the backdrop alike. True tells the caller to close the page, which this function doesn't do
// itself.
bool text_page_on_event(const TextPageFrame& frame, GUIObject* sender, int eventType) {
    if (sender == nullptr)
        return false;
    HudManager* hud = g_HudManager;
    const bool close = sender == frame.m_Close && frame.m_Close != nullptr;
    const bool backdrop = sender == frame.m_Backdrop && frame.m_Backdrop != nullptr;
    if (eventType == GUI_EVENT_PRESS) {
        if (close && hud != nullptr)
            hud->PlayClickSound();
        return false;
    }
    if (eventType != GUI_EVENT_RELEASE || (!close && !backdrop))
        return false;
    if (hud != nullptr)
        hud->PlayReleaseSoundPanned();
    if (frame.m_Panel != nullptr)
        frame.m_Panel->PlayObjectAnim("PopDialogCenterOut");
    // The menu is asked for before the page closes, and AlphaIn restarts its idle time so that it
    // doesn't come back faded. Without a front end the page just closes.
    if (HudFrontend* frontend = HudFrontend::Instance()) {
        frontend->OpenMainMenu();
        frontend->AlphaIn();
    }
    return true;
}

void text_page_release(TextPageFrame& frame) {
    // Children first is not needed: a destroyed widget's subtree goes with it, and a second
    // destroy of a marked widget does nothing.
    GUIObject* widgets[] = {frame.m_List,  frame.m_Inner, frame.m_Title,   frame.m_Header,
                            frame.m_Close, frame.m_Panel, frame.m_Backdrop};
    for (GUIObject* widget : widgets)
        lo_box_destroy(widget);
    // Clearing the frame drops the pointers to destroyed widgets, so a second release or a late
    // event finds nulls.
    frame = TextPageFrame{};
}

// ---- The credits page -----------------------------------------------------------------------------------

LoTextPage::LoTextPage() { text_page_hide_world(); }

LoTextPage::~LoTextPage() { text_page_show_world(); }

bool LoTextPage::OnCancelKey() { return PressForKey(m_Frame.m_Close); }

void LoTextPage::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    // The base class sees the event first; CloseNow is the last step, so nothing here touches the
    // page after it.
    if (text_page_on_event(m_Frame, sender, eventType))
        CloseNow();
}

LoAboutPage::LoAboutPage() { Setup(); }

// The widgets go here, before the LoTextPage destructor lets the world draw again.
LoAboutPage::~LoAboutPage() { ReleaseWidgets(); }

void LoAboutPage::Setup() {
    text_page_build_frame(m_Frame, "AboutPage", "HUD_FRONTEND_CREDITS_COPYRIGHT_1");
    if (m_Frame.m_Panel == nullptr)
        return;
    char app[64] = "";
    if (HelixEngine* engine = HelixEngine::GetInstance(); engine == nullptr || !engine->GetAppVersion(app, sizeof app))
        app[0] = '\0';
    // Ends the string whatever GetAppVersion wrote, as the %s below reads up to a terminator.
    app[sizeof app - 1] = '\0';
    const char* game = g_GameSession != nullptr ? g_GameSession->GetVersionString() : nullptr;
    char version[VERSION_BYTES];
    std::snprintf(version, sizeof version, "ver. %s - %s", app, game != nullptr ? game : "");
    m_Version = make_text(m_Frame.m_Panel, 2, 0, -2.0f, -8.0f, 0.5f, 0.6f, SCREEN_INK_DARK, GUIText::JUSTIFY_RIGHT,
                          GUIText::JUSTIFY_CENTER, version);
    BuildCredits();
}

void LoAboutPage::BuildCredits() {
    if (m_Frame.m_List == nullptr)
        return;
    // Takes y as a distance down from the top of the content and negates it, since lower positions
    // are more negative there; the image calls below negate by hand.
    const auto centred = [this](float x, float y, float size, const float* colour, const char* key) {
        return text_page_list_text(m_Frame, 1, x, -y, size, colour, GUIText::JUSTIFY_CENTER, GUIText::JUSTIFY_CENTER,
                                   hud_text(key));
    };
    // A width of 400 puts the side columns at -100 and 100, with the middle one at 0.
    const float column = m_Frame.m_Width / 4.0f;
    char key[KEY_BYTES];
    m_Images[0] = text_page_list_image(m_Frame, HUD_ITEM_UI_OTHER, GLOW_REGION, 0.0f, -24.0f, 80.0f, 40.0f);
    if (m_Images[0] != nullptr)
        m_Images[0]->SetAdditiveBlend(true);

    // Three columns twice over: lines 1 and 11 remember where they started, and the centre and
    // right columns (3, 5, 13, 15) start from there again.
    float y = 36.0f, columnTop = y;
    for (int n = 0; n < CREDIT_LINES; ++n) {
        if (n == 1 || n == 11)
            columnTop = y;
        if (n == 3 || n == 5 || n == 13 || n == 15)
            y = columnTop;
        const bool odd = n % 2 != 0;
        y += odd ? 14.0f : 10.0f;
        if (n == 7) {
            // The divider 32 below, the line 52 below where the line would have stood.
            m_Images[1] =
                text_page_list_image(m_Frame, HUD_ITEM_UI_OTHER, DIVIDER_REGION, 0.0f, -(y + 32.0f), 80.0f, 18.0f);
            y += 52.0f;
        }
        // Odd lines are pale and small, even ones dim and larger, with three exceptions: 0 and 10
        // are even but pale, and 9 is odd but takes the larger size.
        const bool light = odd || n == 0 || n == 10;
        const float size = odd && n != 9 ? 0.6f : 0.65f;
        float x = 0.0f;
        if (n == 1 || n == 2 || n == 11 || n == 12)
            x = -column;
        else if (n == 5 || n == 6 || n == 15 || n == 16)
            x = column;
        std::snprintf(key, sizeof key, "HUD_FRONTEND_CREDITS_LINE_%d", n);
        m_Credits[n] = centred(x, y, size, light ? SCREEN_INK_PALE : SCREEN_INK_DIM, key);
    }

    y += 70.0f;
    m_MusicHeading = centred(0.0f, y, 0.6f, SCREEN_INK_PALE, "HUD_FRONTEND_CREDITS_MUSIC_HEADING");
    for (int n = 1; n <= MUSIC_LINES; ++n) {
        y += 10.0f;
        std::snprintf(key, sizeof key, "HUD_FRONTEND_CREDITS_MUSIC_%d", n);
        m_Music[n - 1] = centred(0.0f, y, 0.6f, SCREEN_INK_DIM, key);
    }
    // y stays at the last music line from here on; the picture and the two closing texts sit 36,
    // 56 and 76 below it.
    m_Images[2] = text_page_list_image(m_Frame, HUD_ITEM_UI_OTHER, MUSIC_REGION, 0.0f, -(y + 36.0f), 32.0f, 32.0f);
    m_Closing[0] = centred(0.0f, y + 56.0f, 0.6f, SCREEN_INK_DIM, "HUD_FRONTEND_CREDITS_PUBLISHINFO");
    m_Closing[1] = centred(0.0f, y + 76.0f, 0.6f, SCREEN_INK_PALE, "HUD_FRONTEND_CREDITS_COPYRIGHTFenwick");
    // Fixed, whatever the texts' own heights: the last text at 838 and a margin below it.
    m_Frame.m_List->SetContentSize(text_page_list_width(m_Frame), CONTENT_HEIGHT);
}

void LoAboutPage::ReleaseWidgets() {
    text_page_release(m_Frame);
    // These widgets sit inside the panel or the list's content, so they went with the frame; only
    // the pointers are left to clear.
    m_Version = nullptr;
    m_MusicHeading = nullptr;
    for (GUIText*& text : m_Credits)
        text = nullptr;
    for (GUIText*& text : m_Music)
        text = nullptr;
    for (GUIText*& text : m_Closing)
        text = nullptr;
    for (GUIView*& image : m_Images)
        image = nullptr;
}
