#pragma once
// The privacy notice (layout type 66), a full-screen text page of the front end on the frame
// of the credits page (LoAboutPage.h): the title, the privacy-certified picture and the notice
// itself in the scrolling list. The park is not drawn while the page exists; the close button
// or a tap on the backdrop brings the main menu back. Opened only by
// HudFrontend::OpenPrivacyPolicy. Ids "PrivacyPolicyBackdrop", "PrivacyPolicyClose", ...
// Main thread only.

#include <string>

#include "hud/screens/frontend/LoAboutPage.h"

// The notice as shown: the table's text without its first and last character (the text is kept
// in brackets). A text of fewer than two characters, or none, shows as empty. Characters are
// UTF-8 sequences, so a multi-byte last character goes whole.
std::string lo_privacy_policy_body(const char* text);

class LoPrivacyPolicy : public LoTextPage {
public:
    // The park's drawing off, then the page.
    LoPrivacyPolicy();
    // The park's drawing back on, then the widgets go.
    ~LoPrivacyPolicy() override;

    void Setup() override;
    void ReleaseWidgets() override;

    GUIView* GetImage() const { return m_Image; }
    GUIText* GetBody() const { return m_Body; }

private:
    GUIView* m_Image = nullptr;
    GUIText* m_Body = nullptr;
};
