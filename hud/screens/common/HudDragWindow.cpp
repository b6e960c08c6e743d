/*
 * Places, resizes and releases the frame of a draggable HUD window, leaving most of the layout
 * work to the shared templates. All methods act on m_Frame, which must hold a root before placing
 * has any effect and is emptied again on release. A window that has slid aside has two places, the
 * one it occupies and the home it returns to, and a screen resize has to keep both valid. The free
 * functions flatten a frame into an array of fixed order for lookups and slot lists.
 */
#include "hud/screens/common/HudDragWindow.h"

#include "engine/HelixEngine.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"

bool HudDragWindow::HitTest(const MthVector2& point) { return drag_layout_covers(m_Frame, point); }

GUIObject* HudDragWindow::GetRoot() { return m_Frame.m_Root; }

GUIObject* HudDragWindow::GetHighlightTarget() { return m_Frame.m_Main; }

void HudDragWindow::OnScreenResized() {
    if (g_HudTemplates == nullptr)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIObject* root = m_Frame.m_Root;
    // A window that is not aside has only one place, so keeping it on the screen is enough.
    if (!IsSliding() || root == nullptr || engine == nullptr || g_HudManager == nullptr) {
        g_HudTemplates->KeepDragLayoutOnScreen(m_Frame, IsResizeRestoringPlace());
        return;
    }
    // Aside for a tool. The place it goes back to moves with the screen as a window left there
    // does (the old one could lie off a smaller screen), and the tool's column, laid out from
    // the screen's corner, holds at any size: the resize's rescale had carried the window off it.
    const float width = float(engine->GetConfig().m_ScreenWidth), height = float(engine->GetConfig().m_ScreenHeight);
    // The engine's configuration already has the new size while the HUD manager is read for the
    // old one, so this must run before the manager takes over the new size. A home x of 800 on a
    // width of 1000 becomes 1200 on 1500.
    const float oldWidth = float(g_HudManager->GetScreenWidth()), oldHeight = float(g_HudManager->GetScreenHeight());
    MthVector2 at{0.0f, 0.0f};
    root->GetPosition(&at);
    MthVector2 home = GetHomePosition();
    if (oldWidth > 0.0f && oldHeight > 0.0f) {
        home.x = home.x / oldWidth * width;
        home.y = home.y / oldHeight * height;
    }
    // The window is moved home for a moment so that the templates can correct that place; the
    // result is read back as the new home before the window returns.
    root->SetPositionXYScaled(home.x, home.y, false, false);
    g_HudTemplates->KeepDragLayoutOnScreen(m_Frame);
    root->GetPosition(&home);
    SetHomePosition(home);
    // At rest the tool's column is the right place; in mid-slide it is the position read before
    // the trip home.
    const MthVector2 stay = GetAnimState() == HUD_ANIM_AT_TARGET ? GetTargetPosition() : at;
    root->SetPositionXYScaled(stay.x, stay.y, false, false);
}

void HudDragWindow::PlaceOpened(bool inFreeSpot) {
    if (g_HudTemplates == nullptr || m_Frame.m_Root == nullptr)
        return;
    g_HudTemplates->ClampDragLayoutX(m_Frame);
    PlaceAtFreeSpot();
    // Comes after PlaceAtFreeSpot so that it corrects the height that call leaves.
    g_HudTemplates->ClampDragLayoutY(m_Frame);
    if (inFreeSpot)
        g_HudTemplates->PlaceDragLayoutInFreeSpot(m_Frame);
}

// Only the shadow and the root are destroyed by hand. The reset then drops the remaining part
// pointers too, so methods that test for a root return early.
void HudDragWindow::ReleaseFrame() {
    lo_box_destroy(m_Frame.m_Shadow);
    lo_box_destroy(m_Frame.m_Root);
    m_Frame = DragLayoutParts{};
}

// Slots past the frame's are destroyed last to first, before the frame. The leading
// DRAG_FRAME_PARTS slots are only cleared, because they name parts that ReleaseFrame deals with.
void HudDragWindow::ReleaseSlots(GUIObject** slots, int count) {
    for (int slot = count - 1; slot >= DRAG_FRAME_PARTS; --slot) {
        lo_box_destroy(slots[slot]);
        slots[slot] = nullptr;
    }
    ReleaseFrame();
    for (int slot = 0; slot < DRAG_FRAME_PARTS && slot < count; ++slot)
        slots[slot] = nullptr;
}

void HudDragWindow::SetFrameWidth(float width) {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->SetDragLayoutWidth(m_Frame, width);
}

void HudDragWindow::SetFrameHeight(float height) {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->SetDragLayoutHeight(m_Frame, height);
}

void HudDragWindow::SetFrameSize(float width, float height) {
    SetFrameWidth(width);
    SetFrameHeight(height);
}

void HudDragWindow::KeepAboveBottomBars() {
    GUIObject* root = m_Frame.m_Root;
    GUIObject* main = m_Frame.m_Main;
    HelixEngine* engine = HelixEngine::GetInstance();
    const float band = build_bar_bottom_band();
    if (root == nullptr || main == nullptr || engine == nullptr || band <= 0.0f)
        return;
    const float s = engine->GetUIScale() > 0.0f ? engine->GetUIScale() : 1.0f;
    // The frame's new size is laid out first: its foot is where the page just put it.
    root->RefreshLayout(true);
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    main->GetClipBounds(&min, &max);
    // The band is in UI units and the bounds are in screen units. A band of 40 at scale 2 with the
    // foot at 50 gives a rise of 30.
    const float rise = band * s - min.y;
    if (!(rise > 0.0f))
        return;
    MthVector2 at{0.0f, 0.0f};
    root->GetPosition(&at);
    root->SetPositionXYScaled(at.x, at.y + rise, false, false);
    // Clamped last, so for a window too tall to fit between the bars the top limit has the final
    // say.
    HudLayoutManager::ClampViewBelowTopBar(root);
}

// `out` needs room for DRAG_FRAME_PARTS pointers; parts the frame lacks are written as null.
void drag_frame_parts(const DragLayoutParts& frame, GUIObject** out) {
    GUIObject* const parts[DRAG_FRAME_PARTS] = {frame.m_Shadow, frame.m_Root,  frame.m_Main,     frame.m_TitleBar,
                                                frame.m_Title,  frame.m_Close, frame.m_CloseHit, frame.m_Back,
                                                frame.m_Strip,  frame.m_Body};
    for (int i = 0; i < DRAG_FRAME_PARTS; ++i)
        out[i] = parts[i];
}

bool drag_frame_has(const DragLayoutParts& frame, const GUIObject* object) {
    // Absent parts are null in the array, so a null object would otherwise count as a match.
    if (object == nullptr)
        return false;
    GUIObject* parts[DRAG_FRAME_PARTS];
    drag_frame_parts(frame, parts);
    for (const GUIObject* part : parts)
        if (part == object)
            return true;
    return false;
}
