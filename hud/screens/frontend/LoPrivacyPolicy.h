#pragma once
// The privacy notice (layout type 66), a full-screen text page of the front end on the frame
// of the credits page (LoAboutPage.h): the title, the privacy-certified picture and the notice
// itself in the scrolling list. The park is not drawn while the page exists; the close button
// or a tap on the backdrop brings the main menu back. Opened only by
// HudFrontend::OpenPrivacyPolicy. Ids "PrivacyPolicyBackdrop", "PrivacyPolicyClose", ...
// Main thread only.

#include <string>

#include "hud/HudLayout.h"
#include "hud/screens/frontend/LoAboutPage.h"

// The notice as shown: the table's text without its first and last character (the text is kept
// in brackets). A text of fewer than two characters, or none, shows as empty. Characters are
// UTF-8 sequences, so a multi-byte last character goes whole.
std::string lo_privacy_policy_body(const char* text);

class LoPrivacyPolicy : public HudLayout {
public:
    // The park's drawing off, then the page.
    LoPrivacyPolicy();
    // The park's drawing back on, then the widgets go.
    ~LoPrivacyPolicy() override;

    void Setup() override;
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override { return text_page_covers(m_Frame, point); }
    bool IsModal() override { return true; }
    void OnEvent(GUIObject* sender, int eventType) override;

    const TextPageFrame& GetFrame() const { return m_Frame; }
    GUIView* GetImage() const { return m_Image; }
    GUIText* GetBody() const { return m_Body; }

private:
    TextPageFrame m_Frame;
    GUIView* m_Image = nullptr;
    GUIText* m_Body = nullptr;
};
