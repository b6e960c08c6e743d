#include "hud/screens/info/LoMessage.h"

#include <algorithm>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "hud/HudColour.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/info/InfoWindowCommon.h"

HUD_LAYOUT(LAYOUT_MESSAGE, HUD_OPEN_MESSAGE_WINDOW, lo_message_create) {
    return args.m_Message != nullptr ? new LoMessage(*args.m_Message) : nullptr;
}

namespace {

constexpr float BAR_X = -3.0f;
constexpr float BAR_Y = 16.0f;
constexpr float BAR_ALPHA = 0.8f;
constexpr float TEXT_SIZE = 0.6f;

// The whole screen's width in screen units, the safe area's insets included.
float whole_screen_units_wide() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return 0.0f;
    const float s = engine->GetUIScale();
    const float w = float(engine->GetConfig().m_ScreenWidth);
    return s != 0.0f ? w / s : w;
}

// Above the bottom bars: the bar's bottom edge clear of their tops, and its sides this far in
// from the screen's.
constexpr float RAISED_BOTTOM = 32.0f;
constexpr float RAISED_MARGIN = 8.0f;

struct BarPlace {
    float m_Width;
    float m_X;
    float m_Bottom;  // the bar's bottom edge over the screen's
};

// The bar spans the screen between the bottom bars but a margin. With a pointer it is never so
// narrow that the text has no room beside the buttons: where the bars leave it less, it stands
// above them across the screen (as on a phone held upright) instead of reaching under them.
BarPlace bar_place() {
    const float wide = whole_screen_units_wide();
    const float between = wide - LoMessage::MARGIN;
    const bool pointer = g_HudManager != nullptr && g_HudManager->IsMouseUI();
    if (!pointer || between >= LoMessage::POINTER_MIN_WIDTH)
        return {between, BAR_X, BAR_Y - LoMessage::HEIGHT / 2.0f};
    return {std::max(wide - 2.0f * RAISED_MARGIN, LoMessage::POINTER_MIN_WIDTH), 0.0f, RAISED_BOTTOM};
}

}  // namespace

LoMessage::LoMessage(const NewsDisplayRecord& record) : m_Record(record) {
    // The text ends inside its buffer whatever the game left there.
    m_Record.m_Text[sizeof m_Record.m_Text - 1] = '\0';
    Build();
}

LoMessage::~LoMessage() { ReleaseWidgets(); }

void LoMessage::Build() {
    if (g_HudTemplates == nullptr)
        return;
    const BarPlace place = bar_place();
    const float width = place.m_Width;
    HudColour tint{};
    hud_message_colour(m_Record.m_TextColour, &tint);
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetPanelFrame(12);
    t.SetPanelColour(tint.m_Rgba[0], tint.m_Rgba[1], tint.m_Rgba[2], BAR_ALPHA);
    m_Bar = screen_make(GUITYPE_FRAME_VIEW, LAYER, [&](GUIObject* made) {
        return t.MakePanel(made, nullptr, 1, 2, "MessageBar", place.m_X, place.m_Bottom + HEIGHT / 2.0f, width, HEIGHT);
    });
    if (m_Bar == nullptr)
        return;
    m_Bar->SetCanCollide(true);

    m_Text = GUIText::FromObject(lo_box_spawn(GUITYPE_TEXT, LAYER));
    if (m_Text != nullptr) {
        m_Text->SetParent(m_Bar);
        m_Text->SetHorzAnchor(0);
        m_Text->SetVertAnchor(1);
        m_Text->SetCharSize(TEXT_SIZE, TEXT_SIZE);
        m_Text->SetColorV(SCREEN_INK_BLACK);
        m_Text->SetFont(g_HudResourceManager != nullptr ? g_HudResourceManager->GetItem(HUD_ITEM_FONT) : nullptr);
        m_Text->SetHorzJustify(GUIText::JUSTIFY_CENTER);
        m_Text->SetVertJustify(GUIText::JUSTIFY_CENTER);
        m_Text->SetText(m_Record.m_Text);
    }

    m_Buttons = message_make_buttons(m_Record, LAYER, m_Bar, "MessageShowInfo", "InfoLocate");
    if (m_Record.m_Flags & NEWS_FLAG_READ)
        HideButtons();

    const float h = PlaceText(width);
    if (h > HEIGHT) {
        m_Bar->SetFrameSize(width, h + 4.0f);
        m_Bar->SetPositionXY(place.m_X, place.m_Bottom + h / 2.0f);
    }
}

float LoMessage::PlaceText(float width) {
    if (m_Text == nullptr)
        return 0.0f;
    const float room = width - 8.0f - m_Buttons.m_Width;
    m_Text->SetPositionXY(room / 2.0f + 4.0f, 0.0f);
    m_Text->SetMaxWidth(true, room);
    m_Text->RefreshLayout(true);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    m_Text->GetBounds(&min, &max, false);
    const float s = UIScale();
    return s != 0.0f ? (max.y - min.y) / s : max.y - min.y;
}

void LoMessage::HideButtons() {
    for (GUIButton* button : {m_Buttons.m_ShowInfo, m_Buttons.m_Locate})
        if (button != nullptr) {
            button->SetCanDraw(false);
            button->SetEnabled(false);
        }
}

void LoMessage::ReleaseWidgets() {
    // The text and the buttons go with the bar.
    lo_box_destroy(m_Bar);
    m_Bar = nullptr;
    m_Text = nullptr;
    m_Buttons = MessageButtons{};
}

void LoMessage::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (sender == nullptr || g_HudManager == nullptr || m_Bar == nullptr)
        return;
    GUIObject* showInfo = m_Buttons.m_ShowInfo;
    GUIObject* locate = m_Buttons.m_Locate;
    const bool button = sender == showInfo || sender == locate;
    if (sender != m_Bar && !button)
        return;
    if (!info_button_released(eventType))
        return;
    if (sender == m_Bar) {
        // The game archives the item and closes the bar; no second tap reaches it meanwhile.
        SetInputEnabled(false);
        if (g_GameSession != nullptr)
            g_GameSession->ArchiveFrontNewsItem();
    } else if (sender == showInfo) {
        message_show_info(m_Record, true);
    } else {
        message_locate(m_Record);
    }
}

bool LoMessage::Update(float dt) {
    HudLayout::Update(dt);
    return IsFinished();
}

bool LoMessage::HitTest(const MthVector2& point) {
    if (m_Bar == nullptr || !m_Bar->GetCanDraw())
        return false;
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    m_Bar->GetClipBounds(&min, &max);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

GUIObject* LoMessage::GetRoot() { return m_Bar; }

void LoMessage::OnNotify(int kind, const char*, const char*) {
    if (kind == HUD_EVENT_NEWS_READ)
        HideButtons();
}

void LoMessage::OnScreenResized() {
    if (m_Bar == nullptr)
        return;
    // Back to one line's height.
    const BarPlace place = bar_place();
    m_Bar->SetFrameSize(place.m_Width, HEIGHT);
    m_Bar->SetPositionXY(place.m_X, place.m_Bottom + HEIGHT / 2.0f);
    PlaceText(place.m_Width);
}
