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
    m_Image = text_page_list_image(m_Frame, HUD_ITEM_PRIVACY_ICON, 0, 35.7f, -50.0f, 71.4f, 144.9f);
    if (m_Image != nullptr)
        m_Image->SetHorzAnchor(0);
    const std::string body = lo_privacy_policy_body(hud_text("HUD_FRONTEND_PRIVACY_POLICY_CONTENT"));
    m_Body = text_page_list_text(m_Frame, 0, 0.0f, -106.0f, 0.6f, SCREEN_INK_PALE, GUIText::JUSTIFY_LEFT,
                                 GUIText::JUSTIFY_TOP, body.c_str());
    if (m_Body != nullptr)
        m_Body->SetMaxWidth(true, text_page_list_width(m_Frame));
    m_Frame.m_List->SetAutoContentSize(true);
}

void LoPrivacyPolicy::ReleaseWidgets() {
    text_page_release(m_Frame);
    m_Image = nullptr;
    m_Body = nullptr;
}
