// Scroll arrows beside a list.
#include "hud/screens/common/ListArrows.h"

#include <algorithm>
#include <cstdio>

#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/LoWarning.h"

namespace {

constexpr float HALF_TURN = 3.14159265f;
// Alpha from which a fading arrow takes presses: a press on one hardly seen did nothing seen.
constexpr float PRESSABLE_ALPHA = 0.5f;
// Layout units of content hidden on a side for its arrow to show.
constexpr float HIDDEN = 0.5f;

// Content hidden to the left or above (side 0), to the right or below (side 1).
bool hides(GUIContentView* content, bool horizontal, int side) {
    if (horizontal)
        return side == 0 ? content->IsPastMaxX(HIDDEN, false) : content->IsPastMinX(HIDDEN, false);
    return side == 0 ? content->IsPastMinY(HIDDEN, false) : content->IsPastMaxY(HIDDEN, false);
}

}  // namespace

void ListArrows::Make(int layer, GUIObject* parent, bool horizontal, float size, float length, float x, float y,
                      float reach, DataTexture* texture, int region, const float colour[4], const char* idPrefix) {
    Destroy();
    m_Horizontal = horizontal;
    // The picture points up unturned: a band as long as the list's side, turned to point
    // away from the list at each end (a quarter turn is anticlockwise).
    const float turns[2] = {horizontal ? HALF_TURN / 2.0f : 0.0f, horizontal ? -HALF_TURN / 2.0f : HALF_TURN};
    const char* names[2] = {horizontal ? "Left" : "Up", horizontal ? "Right" : "Down"};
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
        // It may stand outside its parent's box (beside a framed list).
        arrow->SetCheckParentCollision(false);
        if (idPrefix != nullptr) {
            char id[64];
            std::snprintf(id, sizeof id, "%s%s", idPrefix, names[side]);
            arrow->SetId(id);
        }
        m_Arrows[side] = arrow;
    }
}

void ListArrows::Update(GUIMultiView* list, float dt) {
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    const bool shown[2] = {hides(content, m_Horizontal, 0), hides(content, m_Horizontal, 1)};
    for (int side = 0; side < 2; ++side) {
        GUIView* arrow = m_Arrows[side];
        if (arrow == nullptr)
            continue;
        const float step =
            (shown[side] ? GUIMultiView::ARROW_SHOW_PER_SECOND : -GUIMultiView::ARROW_HIDE_PER_SECOND) * dt;
        const float alpha = std::clamp(arrow->GetAlpha() + step, 0.0f, 1.0f);
        arrow->SetAlpha(alpha);
        arrow->SetCanCollide(shown[side] && alpha >= PRESSABLE_ALPHA);
    }
}

bool ListArrows::Press(GUIObject* sender, GUIMultiView* list, float step) {
    if (sender == nullptr || (sender != m_Arrows[0] && sender != m_Arrows[1]))
        return false;
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr || step <= 0.0f)
        return true;
    // The content moves against the arrow: left shows what lies left, up what lies above.
    const float sign = sender == m_Arrows[0] ? 1.0f : -1.0f;
    const MthVector2 direction = m_Horizontal ? MthVector2{sign, 0.0f} : MthVector2{0.0f, -sign};
    const float power = content->GetPowerCoef() > 0.0f ? content->GetPowerCoef() : 1.0f;
    content->JumpBy(direction, step / (GUIContentView::FLING_FACTOR * power));
    return true;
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
