/*
 * Draws a game object's picture over the button's state image. Update keeps an animation clock.
 * Render works out a rectangle, by layout style in preview mode or from the image's own size
 * otherwise, and hands it with the clock to the game content, which does the drawing.
 */
#include "gui/GUIButtonBasaltDraw.h"

#include <cmath>
#include <typeinfo>

#include "gui/GUIGameContent.h"

GUIButtonBasaltDraw* GUIButtonBasaltDraw::FromObject(GUIObject* object) {
    return static_cast<GUIButtonBasaltDraw*>(CheckCast(object, GUITYPE_BUTTON_BASALT_DRAW, "GUIButtonBasaltDraw"));
}

bool GUIButtonBasaltDraw::Update(float dt) {
    const bool alive = GUIObject::Update(dt);
    // Stopping resets the clock, so the next animation starts from 0 instead of resuming.
    if (!m_animate) {
        m_animTime = 0.0f;
        return alive;
    }
    GUIGameContent* content = gui_game_content(this);
    float step = content != nullptr ? content->GetFrameTime() : 0.0f;
    // The negated test also catches NaN, which fails every comparison and would otherwise spoil
    // the running sum for good. A frame time of 0.2 adds 0.05.
    if (!(step <= MAX_CLOCK_STEP))
        step = MAX_CLOCK_STEP;
    if (step > 0.0f)
        m_animTime += step;
    return alive;
}

// Compares the exact type, so a derived class that merely inherits this function gets false and
// has to override it to answer true.
bool GUIButtonBasaltDraw::DrawsThroughWidgetDraws() const { return typeid(*this) == typeid(GUIButtonBasaltDraw); }

void GUIButtonBasaltDraw::Render() {
    // Runs before the checks below, so the state image still shows when there is no content or no
    // entry.
    GUIView::Render();
    GUIGameContent* content = gui_game_content(this);
    if (content == nullptr || m_object == nullptr || IsDestroyed())
        return;
    const float w = GetWidth(), h = GetHeight();
    MthVector2 min, max;
    GetBounds(&min, &max, false);
    float x = min.x, y = min.y;
    const float s = GetUIScale();
    content->SetPreviewBackgroundColour(0);
    const float alpha = m_MasterAlpha * 255.0f;
    // Converting a float outside the int32 range is undefined, so such values, and NaN, become 0.
    // An alpha of 0.5 gives 127.5, cut to 127.
    const int32_t alphaInt = alpha > -2147483520.0f && alpha < 2147483520.0f ? static_cast<int32_t>(alpha) : 0;
    content->SetPreviewAlpha(static_cast<uint8_t>(alphaInt & 0xFF));
    float drawW = 0.0f, drawH = 0.0f;
    if (m_previewMode) {
        drawW = 1.5f * w * s;
        drawH = 1.5f * h * s;
        // Each style trims the enlarged box. With w = 100, h = 40 and s = 1 the box is 150 x 60,
        // and style 1 makes it 140 x 43.75.
        switch (m_layoutStyle) {
        case 1:
            drawW -= 10.0f * s;
            drawH = (drawH - 10.0f * s) * 0.875f;
            y += s;
            break;
        case 3:
            drawW -= 12.0f * s;
            drawH -= 12.0f * s;
            x += s;
            y += s;
            break;
        case 4:
            drawW -= 13.0f * s;
            drawH = (drawH - 11.5f * s) * 0.875f;
            x += 1.5f * s;
            y += 2.0f * s;
            break;
        default: break;
        }
    } else {
        // An entry without images has nothing to draw, and no count to take a remainder over.
        const int32_t count = content->GetObjectImageCount(m_object);
        if (count <= 0)
            return;
        // Wraps the frame index over the images: index 7 of 3 images gives 1. The remainder keeps
        // the sign of the index, so -1 stays -1 and is turned away below.
        const auto image = static_cast<int32_t>(std::fmod(static_cast<float>(m_frameIndex), static_cast<float>(count)));
        int32_t imageW = 0, imageH = 0;
        if (image < 0 || !content->GetObjectImageSize(m_object, image, &imageW, &imageH))
            return;
        drawW = std::trunc(s * 0.5f * static_cast<float>(imageW));
        drawH = std::trunc(s * 0.5f * static_cast<float>(imageH));
        // Centres the picture: with w = 100, s = 1 and an image 64 wide, drawW is 32 and x moves
        // by 50 - 16 = 34.
        x += w * s / 2.0f - drawW / 2.0f;
        if (m_layoutStyle == 2)
            y += 4.0f * s;
    }
    content->DrawObjectButtonImage(m_object, m_animate, 0, m_animTime, x, y, drawW, drawH);
}
