#pragma once
// The credits page (layout type 19), a full-screen text page of the front end over an opaque
// backdrop: one panel filling the safe area with a close button, a header image and title, the
// version at the top right and a scrolling list of the credit lines, the music credits and the
// closing texts. The park is not drawn while the page exists. The close button or a tap on the
// backdrop brings the main menu back. Opened only by HudFrontend::OpenAboutPage. Main thread
// only.
//
// The frame is shared with the privacy page (LoPrivacyPolicy); ids are "<page>Backdrop",
// "<page>Panel", "<page>Close" and "<page>List".

#include <cstdint>

#include "hud/HudLayout.h"

class GUIButtonIcon;
class GUIFrameView;
class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;

// The widgets both text pages build first, on GUI layer 15; each stays null when it could not
// be spawned (and what would hang from a missing panel or list is not built).
struct TextPageFrame {
    GUIView* m_Backdrop = nullptr;
    GUIFrameView* m_Panel = nullptr;
    GUIButtonIcon* m_Close = nullptr;
    GUIView* m_Header = nullptr;
    GUIText* m_Title = nullptr;
    GUIFrameView* m_Inner = nullptr;
    GUIMultiView* m_List = nullptr;
    float m_Width = 0.0f;  // the panel, UI units
    float m_Height = 0.0f;
};

// ---- The shared frame -----------------------------------------------------------------------------
// The park stops being drawn while any text page exists: the first page switches it off, the
// last one to go switches it on again.
void text_page_hide_world();
void text_page_show_world();
// Backdrop, panel, close button, header image, title (the text of `titleKey`), inner frame and
// scrolling list, in that order; `page` prefixes the ids.
void text_page_build_frame(TextPageFrame& frame, const char* page, const char* titleKey);
// A text of the list, anchored to its top (`horz` 0 left, 1 centre) at (x, y): font 0,
// premultiplied alpha, at most the panel width less 4 wide; null when it cannot be spawned (or
// there is no list).
GUIText* text_page_list_text(const TextPageFrame& frame, int horz, float x, float y, float charSize,
                             const float colour[4], int justify, int vertJustify, const char* text);
// An image of the UI item's region in the list, centred at (x, y) from the list's top centre;
// null when it cannot be spawned.
GUIView* text_page_list_image(const TextPageFrame& frame, int item, int region, float x, float y, float width,
                              float height);
// The scrolling list's width: 4 inside the inner frame, itself 8 narrower than the panel.
inline float text_page_list_width(const TextPageFrame& frame) { return frame.m_Width - 12.0f; }
// Inside the panel while it is drawn.
bool text_page_covers(const TextPageFrame& frame, const MthVector2& point);
// The page's part of a GUI event: a press on the close button clicks; an activation of the
// close button or of the backdrop plays the release sound and the panel's "PopDialogCenterOut"
// and brings the main menu back (faded in). True when the page is to close.
bool text_page_on_event(const TextPageFrame& frame, GUIObject* sender, int eventType);
// Destroys every frame widget (and so what hangs from them) and clears the pointers.
void text_page_release(TextPageFrame& frame);

// A full-screen text page of the front end on the frame above (the credits, the privacy notice):
// the park is not drawn while it exists, and the close button or a tap on the backdrop closes it
// and brings the main menu back.
class LoTextPage : public HudLayout {
public:
    bool HitTest(const MthVector2& point) override { return text_page_covers(m_Frame, point); }
    bool IsModal() override { return true; }
    void OnEvent(GUIObject* sender, int eventType) override;
    // Escape: the close button.
    bool OnCancelKey() override;

    const TextPageFrame& GetFrame() const { return m_Frame; }

protected:
    LoTextPage();
    ~LoTextPage() override;

    TextPageFrame m_Frame;
};

class LoAboutPage : public LoTextPage {
public:
    static constexpr int CREDIT_LINES = 21;  // 0 to 20
    static constexpr int MUSIC_LINES = 45;   // 1 to 45
    static constexpr int CLOSING_TEXTS = 2;
    static constexpr int IMAGES = 3;  // glow, divider, music note (the header is the frame's)
    static constexpr float CONTENT_HEIGHT = 918.0f;
    static constexpr int VERSION_BYTES = 128;

    // The park's drawing off, then the page.
    LoAboutPage();
    // The park's drawing back on, then the widgets go.
    ~LoAboutPage() override;

    void Setup() override;
    void ReleaseWidgets() override;

    GUIText* GetVersionText() const { return m_Version; }
    GUIText* GetCreditLine(int n) const { return n >= 0 && n < CREDIT_LINES ? m_Credits[n] : nullptr; }
    GUIText* GetMusicHeading() const { return m_MusicHeading; }
    // Music line n (1 to 45).
    GUIText* GetMusicLine(int n) const { return n >= 1 && n <= MUSIC_LINES ? m_Music[n - 1] : nullptr; }
    GUIText* GetClosingText(int n) const { return n >= 0 && n < CLOSING_TEXTS ? m_Closing[n] : nullptr; }
    GUIView* GetImage(int n) const { return n >= 0 && n < IMAGES ? m_Images[n] : nullptr; }

private:
    void BuildCredits();

    GUIText* m_Version = nullptr;
    GUIText* m_Credits[CREDIT_LINES] = {};
    GUIText* m_MusicHeading = nullptr;
    GUIText* m_Music[MUSIC_LINES] = {};
    GUIText* m_Closing[CLOSING_TEXTS] = {};
    GUIView* m_Images[IMAGES] = {};
};
