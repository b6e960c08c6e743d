/*
 * Measures, for each open layered layout, the rectangle its drawn widgets span together, with the
 * root's own rectangle beside it. Each call reads the layouts afresh.
 */
#include "hud/HudWindowBoxes.h"

#include <algorithm>
#include <cfloat>

#include "gui/GUIObject.h"
#include "hud/HudLayout.h"

namespace {

void grow_by_drawn(GUIObject* widget, HudWindowBox* box) {
    // A hidden widget ends the walk here, so drawn children below it add nothing.
    if (widget == nullptr || !widget->GetCanDraw())
        return;
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    widget->GetClipBounds(&min, &max);
    if (max.x > min.x && max.y > min.y) {
        box->m_X0 = std::min(box->m_X0, min.x);
        box->m_Y0 = std::min(box->m_Y0, min.y);
        box->m_X1 = std::max(box->m_X1, max.x);
        box->m_Y1 = std::max(box->m_Y1, max.y);
    }
    for (GUIObject* child = widget->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        grow_by_drawn(child, box);
}

}  // namespace

HudWindowBoxes hud_open_window_boxes(const GUIObject* leaveOut) {
    HudWindowBoxes windows;
    const HudLayoutManager* layouts = g_HudLayoutManager;
    for (int slot = 0; layouts != nullptr && slot < HudLayoutManager::LAYOUT_SLOTS; ++slot) {
        HudLayout* layout = layouts->GetLayout(slot);
        if (layout == nullptr || !layout->IsLayered() || layout->IsFinished() || layout->IsAnimatingOut())
            continue;
        GUIObject* root = layout->GetRoot();
        if (root == nullptr || root == leaveOut || !root->GetCanDraw())
            continue;
        // Starts inside out, so the first rectangle with area sets all four edges: x 10 to 50,
        // then 40 to 90, gives 10 to 90. With none it stays inverted and the window is dropped.
        HudWindowBox box{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
        grow_by_drawn(root, &box);
        if (box.m_X1 > box.m_X0 && box.m_Y1 > box.m_Y0) {
            MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
            root->GetClipBounds(&min, &max);
            // Both arrays share one index, so the count moves only with the second store.
            windows.m_Handles[windows.m_Count] = HudWindowBox{min.x, min.y, max.x, max.y};
            windows.m_Boxes[windows.m_Count++] = box;
        }
    }
    return windows;
}
