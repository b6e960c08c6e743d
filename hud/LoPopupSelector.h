#pragma once
// What the three pop-up selectors (text, speed, button grid) share: the opener's id prefix,
// the full-screen "None" catcher behind the panel, the hovered entry and drag-select mode with
// its two-frame close countdown, and the placement of the panel beside the opener.
//
// A selector never calls its opener: each control carries "<prefix><word><n>" (or
// "<prefix><word>None" for the catcher) and the choice reaches every open screen as an
// ordinary GUI event 24, which the opener decodes through HudLayoutManager. Main thread only.

#include <cstddef>

#include "engine/Mth.h"
#include "hud/HudLayout.h"

class GUIButton;
class GUIFrameView;
class GUIView;

// The rectangle a panel must stay in, GUI units.
struct LoSelectorLimits {
    float m_Left, m_Bottom, m_Right, m_Top;
};

// The engine's screen: its size and safe-area insets in pixels, and the UI scale (1 without
// an engine or scale).
struct LoSelectorScreen {
    float m_Width = 0.0f, m_Height = 0.0f;
    float m_Left = 0.0f, m_Right = 0.0f, m_Top = 0.0f, m_Bottom = 0.0f;
    float m_Scale = 1.0f;
};

class LoPopupSelector : public HudLayout {
public:
    static constexpr size_t ID_BYTES = 256;
    static constexpr int CLOSE_FRAMES = 2;

    ~LoPopupSelector() override;

    // Inside the catcher (made and drawn): while one is open it takes every touch.
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    // The catcher covers the whole screen again (unscaled).
    void OnScreenResized() override;
    // Escape: a tap outside (the catcher).
    bool OnCancelKey() override;
    // The panel and the catcher (their children go with them).
    void ReleaseWidgets() override;
    // On: the engine's pointer position is kept, to tell a release without movement (a click).
    void SetDragSelect(bool on) override;

    GUIFrameView* GetPanel() const { return m_Panel; }
    GUIView* GetCatcher() const { return m_Catcher; }
    const char* GetPrefix() const { return m_Prefix; }
    bool IsDragSelect() const { return m_DragSelect; }
    int GetHoveredIndex() const { return m_HoveredIndex; }
    int GetCloseCountdown() const { return m_CloseCountdown; }

protected:
    // The prefix is copied; one too long for every id of the selector (`word` with `count`
    // entries, and `fakeWord` with as many when given) is refused with a line and the
    // selector builds nothing.
    LoPopupSelector(const char* prefix, const char* word, int count, const char* fakeWord = nullptr);

    // "<prefix><word><index>", or "<prefix><word>None" for a negative index.
    void FormatId(char (&out)[ID_BYTES], const char* word, int index) const;
    bool PrefixUsable() const { return m_PrefixUsable; }
    // The invisible full-screen view behind the panel, named "<prefix><word>None".
    void MakeCatcher(int layer, const char* word, float width, float height);
    static LoSelectorScreen Screen();
    static bool PointerMode();
    // The base event handling, then whether the selector acts on the event: not without
    // input, a sender, or in pointer mode while the park view holds the mouse button.
    bool HearsEvent(GUIObject* sender, int eventType);
    static MthVector2 EnginePointer();
    // The pointer stands where drag select began.
    bool PointerStill() const;
    // A release within the drag threshold of where drag select began: a click, not a drag.
    bool ReleasedWhereDragBegan(const MthVector2& position) const;
    // Inside the opener's bounds as they were when the selector was placed beside it.
    bool OnOpener(const MthVector2& position) const;
    // A made, drawn view whose clip bounds hold the point.
    static bool Contains(GUIObject* view, const MthVector2& point);

    // The panel centre for sides 1 (above, flipped below past `top`), 2 (below, flipped
    // above under 0), 3 (left) and 4 (right) of the opener; any other side keeps the opener's
    // centre. Then clamped into the limits. The opener's bounds are kept for EndDragOver.
    MthVector2 PlaceBeside(GUIObject* opener, int side, float offset, float top);
    void ClampAndPlace(MthVector2 centre, const LoSelectorLimits& limits);
    // Starts the close countdown (drag select) and tells every screen of the choice.
    void EndDrag(GUIObject* sender);
    // A drag-select release: where the press began, or on the opener with no entry hovered (a
    // click on its button), drag select ends and the selector stays open; else the hovered entry
    // when it ends inside `area`, else the catcher.
    void EndDragOver(GUIObject* area, const MthVector2& position);
    // The hovered entry (null and -1 clear it).
    void Hover(GUIButton* button, int index);
    // A grid entry's events (`entry` the sender's entry, null when it is none, at `index`):
    // 21 hovers it and shows `highlight` at its place moved by `dy` (the catcher clears the
    // hover); without drag select 24 on an entry plays the release sound and closes, on the
    // catcher closes, and 23 on an entry clicks.
    void OnGridEvent(GUIObject* sender, int eventType, GUIButton* entry, int index, GUIObject* highlight, float dy);
    // In pointer mode the highlight shows only while the pointer is on the panel and over one of
    // the entries.
    template <typename Entry>
    void HideHighlightOffEntries(GUIObject* highlight, Entry* const* entries, int count) {
        const MthVector2 p = EnginePointer();
        bool over = false;
        for (int i = 0; i < count && !over; ++i)
            over = Contains(entries[i], p);
        HideHighlightUnless(highlight, over, p);
    }
    void HideHighlightUnless(GUIObject* highlight, bool overEntry, const MthVector2& pointer);
    // One frame of the drag-select close: after the countdown the selector closes, with the
    // release sound when an entry is hovered; the entry `stayOpen` keeps it open.
    void StepCloseCountdown(int stayOpen);
    // Nothing was built: nothing could ever close the selector.
    void CloseIfEmpty();

    GUIFrameView* m_Panel = nullptr;
    GUIView* m_Catcher = nullptr;
    char m_Prefix[ID_BYTES] = {};
    bool m_PrefixUsable = true;
    bool m_DragSelect = false;
    MthVector2 m_DragStart{0.0f, 0.0f};  // the pointer where drag select began
    GUIButton* m_Hovered = nullptr;
    int m_HoveredIndex = -1;
    int m_CloseCountdown = -1;
    // The opener's clip bounds when placed (bounds, not the object: the opener's screen may
    // close first).
    bool m_HasOpener = false;
    MthVector2 m_OpenerMin{0.0f, 0.0f}, m_OpenerMax{0.0f, 0.0f};
};
