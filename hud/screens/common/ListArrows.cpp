// Scroll arrows beside a list.
#include "hud/screens/common/ListArrows.h"

#include <algorithm>

#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/LoWarning.h"

namespace {

constexpr float HALF_TURN = 3.14159265f;

}  // namespace

void ListArrows::Make(int layer, GUIObject* parent, bool horizontal, float size, float length, float x, float y,
                      float reach, DataTexture* texture, int region, const float colour[4], float fade) {
    Destroy();
    m_Horizontal = horizontal;
    m_Fade = fade < 0.0f ? size / 3.0f : fade;
    // The picture points down unturned: a band as long as the list's side, turned to face
    // outwards at each end.
    const float turns[2] = {horizontal ? -HALF_TURN / 2.0f : HALF_TURN, horizontal ? HALF_TURN / 2.0f : 0.0f};
    for (int side = 0; side < 2; ++side) {
        GUIView* arrow = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, layer));
        if (arrow == nullptr)
            continue;
        arrow->SetParent(parent);
        arrow->SetHorzAnchor(GUI_ANCHOR_CENTER);
        arrow->SetVertAnchor(GUI_ANCHOR_CENTER);
        arrow->SetSize(length, size);
        // Left and top first; up is positive.
        const float away = side == 0 ? -reach : reach;
        arrow->SetPositionXY(horizontal ? x + away : x, horizontal ? y : y - away);
        arrow->SetTexture(texture, region, false, true);
        if (turns[side] != 0.0f)
            arrow->SetRotation(turns[side]);
        arrow->SetColor(colour[0], colour[1], colour[2], 0.0f);
        arrow->SetCanCollide(false);
        m_Arrows[side] = arrow;
    }
}

void ListArrows::Update(GUIMultiView* list, float dt) {
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    const bool shown[2] = {
        m_Horizontal ? content->IsPastMaxX(m_Fade, true) : content->IsPastMinY(m_Fade, true),
        m_Horizontal ? content->IsPastMinX(m_Fade, true) : content->IsPastMaxY(m_Fade, true),
    };
    for (int side = 0; side < 2; ++side) {
        if (m_Arrows[side] == nullptr)
            continue;
        const float step =
            (shown[side] ? GUIMultiView::ARROW_SHOW_PER_SECOND : -GUIMultiView::ARROW_HIDE_PER_SECOND) * dt;
        m_Arrows[side]->SetAlpha(std::clamp(m_Arrows[side]->GetAlpha() + step, 0.0f, 1.0f));
    }
}

void ListArrows::Destroy() {
    for (GUIView*& arrow : m_Arrows) {
        lo_box_destroy(arrow);
        arrow = nullptr;
    }
}

void ListArrows::Forget() {
    for (GUIView*& arrow : m_Arrows)
        arrow = nullptr;
}
