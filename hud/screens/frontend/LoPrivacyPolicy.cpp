#include "hud/screens/frontend/LoPrivacyPolicy.h"

#include <cstring>

#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/common/ScreenInks.h"

HUD_LAYOUT(LAYOUT_PRIVACY_POLICY, HUD_OPEN_LAYOUT, lo_privacy_policy_create) { return new LoPrivacyPolicy(); }

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

std::string lo_privacy_policy_body(const char* text) {
    if (text == nullptr)
        return {};
    const size_t size = std::strlen(text);
    size_t begin = size > 0 ? 1 : 0;
    while (begin < size && continuation(text[begin]))
        ++begin;
    size_t end = size;
    while (end > begin && continuation(text[end - 1]))
        --end;
    // `end` is now past the last character's lead byte; without a character between the two
    // there is nothing to show.
    if (end <= begin)
        return {};
    return std::string(text + begin, end - 1 - begin);
}

LoPrivacyPolicy::LoPrivacyPolicy() { Setup(); }

LoPrivacyPolicy::~LoPrivacyPolicy() { ReleaseWidgets(); }

void LoPrivacyPolicy::Setup() {
    text_page_build_frame(m_Frame, "PrivacyPolicy", "HUD_FRONTEND_PRIVACY_POLICY");
    if (m_Frame.m_List == nullptr)
        return;
    // The badge stands whole inside the list's top left corner and the notice beside it: at
    // (35.7, -50) its top ran above the list, and the notice 106 units down lay across its point.
    constexpr float IMAGE_WIDTH = 71.4f, IMAGE_HEIGHT = 144.9f, MARGIN = 4.0f, TEXT_GAP = 12.0f;
    m_Image = text_page_list_image(m_Frame, HUD_ITEM_PRIVACY_ICON, 0, MARGIN + IMAGE_WIDTH / 2.0f,
                                   -(MARGIN + IMAGE_HEIGHT / 2.0f), IMAGE_WIDTH, IMAGE_HEIGHT);
    if (m_Image != nullptr)
        m_Image->SetHorzAnchor(0);
    const std::string body = lo_privacy_policy_body(hud_text("HUD_FRONTEND_PRIVACY_POLICY_CONTENT"));
    const float textX = MARGIN + IMAGE_WIDTH + TEXT_GAP;
    m_Body = text_page_list_text(m_Frame, 0, textX, -2.0f * MARGIN, 0.6f, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT,
                                 GUIText::JUSTIFY_TOP, body.c_str());
    if (m_Body != nullptr)
        m_Body->SetMaxWidth(true, text_page_list_width(m_Frame) - textX - MARGIN);
    m_Frame.m_List->SetAutoContentSize(true);
}

void LoPrivacyPolicy::ReleaseWidgets() {
    text_page_release(m_Frame);
    m_Image = nullptr;
    m_Body = nullptr;
}
