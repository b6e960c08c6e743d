#pragma once
// The message bar (layout type 45): a strip at the bottom centre in the message's colour
// showing the news item the game presents, with the buttons that open what it is about. A tap
// on the strip hands the item to the archive (the game then closes the bar); the news-read
// notice (HUD event 5) hides the buttons. Opened by HudMessage with one record.

#include "game/core/news_display_types.h"
#include "hud/HudLayout.h"
#include "hud/screens/info/MessageCommon.h"

class GUIFrameView;
class GUIObject;
class GUIText;

class LoMessage : public HudLayout {
public:
    static constexpr int LAYER = 15;
    static constexpr float HEIGHT = 24.0f;
    static constexpr float MARGIN = 212.0f;  // the screen's width less this is the bar's
    static constexpr float POINTER_MIN_WIDTH = 160.0f;

    explicit LoMessage(const NewsDisplayRecord& record);
    ~LoMessage() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    void OnNotify(int kind, const char* name, const char* text) override;
    void OnScreenResized() override;

    GUIFrameView* GetBar() const { return m_Bar; }
    GUIText* GetText() const { return m_Text; }
    const MessageButtons& GetButtons() const { return m_Buttons; }
    const NewsDisplayRecord& GetRecord() const { return m_Record; }

private:
    void Build();
    // The text placed in the room the buttons leave on a bar `width` wide; its height in UI
    // units.
    float PlaceText(float width);
    void HideButtons();

    // Kept whole: the guest picture button draws from it.
    NewsDisplayRecord m_Record{};
    GUIFrameView* m_Bar = nullptr;
    GUIText* m_Text = nullptr;
    MessageButtons m_Buttons;
};
