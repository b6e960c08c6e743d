/*
 * The common behaviour of HUD screens and windows. One animation state drives opening, closing and
 * sliding: requests set the state, and Update moves it on when the root's animation ends or a
 * slide arrives, returning true once the layout has finished. A request made while the opening
 * animation plays is queued by name and started later. Windows with an information layer also
 * share a front flag and a stacking order, kept in step with g_HudLayoutManager. The remaining
 * code fades scroll indicators and places windows on opening and on a screen resize.
 */
#include "hud/HudLayout.h"

#include <cmath>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"

// Tests the clipped bounds, so a part scrolled out of its view does not count. The edges belong to
// the widget, and one that is not drawn covers nothing.
bool hud_widget_covers(GUIObject* widget, const MthVector2& point) {
    if (widget == nullptr || !widget->GetCanDraw())
        return false;
    MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
    widget->GetClipBounds(&min, &max);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

namespace {

constexpr const char* CLOSE_ANIM = "AlphaOutAnim";

// A null object gives 0, 0, so callers that must tell the two apart check for null themselves.
MthVector2 position_of(GUIObject* object) {
    MthVector2 p{0.0f, 0.0f};
    if (object != nullptr)
        object->GetPosition(&p);
    return p;
}

// Window roots are placed unscaled: the positions here are already in screen units.
void place(GUIObject* object, float x, float y) { object->SetPositionXYScaled(x, y, false, false); }

void set_draggable(GUIObject* object, bool on) {
    if (object != nullptr)
        object->SetDraggable(on);
}

// The type id is compared before the cast, as the hook may return any kind of widget.
GUIMiniView* mini_view_of(GUIObject* object) {
    return object != nullptr && object->GetTypeId() == GUITYPE_MINI_VIEW ? static_cast<GUIMiniView*>(object) : nullptr;
}

}  // namespace

HudLayout::HudLayout() = default;

float HudLayout::UIScale() {
    HelixEngine* engine = HelixEngine::GetInstance();
    return engine != nullptr ? engine->GetUIScale() : 1.0f;
}

// No object means not ended. A layout without a root would therefore wait in an animated state for
// ever, which is why the requests below check the root first.
bool HudLayout::AnimEnded(GUIObject* object) { return object != nullptr && !object->IsObjectAnimPlaying(); }

bool HudLayout::PlayOn(GUIObject* object, const char* animation) {
    if (object == nullptr || animation == nullptr)
        return false;
    object->PlayObjectAnim(animation);
    return true;
}

// Copies the name into the layout's own buffer, as it is played some frames later when the
// caller's string may be gone. A name that is too long is cut and logged.
void HudLayout::QueueAnim(const char* animation) {
    if (utf8_copy_bounded(m_QueuedAnim, sizeof m_QueuedAnim, animation))
        engine_log("HudLayout: queued animation name cut to %d bytes", QUEUED_ANIM_BYTES - 1);
}

// The engine layer of the topmost window's root, or -1 when there is no such window or no engine.
// The slides give up on -1.
int HudLayout::TopLayeredRootLayer() {
    HudLayoutManager* manager = g_HudLayoutManager;
    HudLayout* top = manager != nullptr ? manager->FindTopLayeredLayout() : nullptr;
    GUIObject* root = top != nullptr ? top->GetRoot() : nullptr;
    HelixEngine* engine = HelixEngine::GetInstance();
    return root != nullptr && engine != nullptr ? engine->GetGUIObjectLayer(root) : -1;
}

// ---- Events -------------------------------------------------------------------------------------

void HudLayout::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    GUIObject* root = GetRoot();
    // A layered window dropped after a drag is handed to the manager to snap. This concerns the
    // root itself, not a widget inside it.
    if (IsLayered() && root != nullptr && sender == root && eventType == GUI_EVENT_DRAG_END &&
        g_HudLayoutManager != nullptr)
        g_HudLayoutManager->SnapDroppedWindow(root);
    if (sender == nullptr || eventType > GUI_EVENT_CONTENT_VIEW_3)
        return;
    // The events come from a list's content view, so an indicator is found by comparing its view's
    // content with the sender. Axis 0 marks an unused slot.
    for (ScrollIndicator& indicator : m_ScrollIndicators) {
        if (indicator.m_Axis == 0 || indicator.m_View == nullptr ||
            static_cast<GUIObject*>(indicator.m_View->GetContentView()) != sender)
            continue;
        if (eventType == GUI_EVENT_TOUCH_LEAVE || eventType == GUI_EVENT_RELEASE ||
            eventType == GUI_EVENT_CONTENT_VIEW_3) {
            // Letting go only starts the fade; UpdateScrollIndicator lowers the value over time. A
            // touch or scroll during the fade restores full strength and stops it.
            indicator.m_Fading = 1;
        } else if (eventType == GUI_EVENT_PRESS || eventType == GUI_EVENT_CONTENT_VIEW_2) {
            indicator.m_Fade = 1.0f;
            indicator.m_Fading = 0;
        }
    }
}

// ---- Update -------------------------------------------------------------------------------------

bool HudLayout::PressForKey(GUIObject* button) {
    // A key may press only what a finger could: the button has to be undestroyed, drawn and able
    // to collide, and the layout must accept input. False tells the caller that nothing was sent.
    if (!AcceptsInput() || button == nullptr || button->IsDestroyed() || !button->GetCanDraw() ||
        !button->HasFlags(GUI_FLAG_CAN_COLLIDE) || g_HudManager == nullptr)
        return false;
    // Both events go through HudManager, the press first, so the button's handler sees the order a
    // real tap has.
    g_HudManager->OnEvent(button, GUI_EVENT_PRESS);
    g_HudManager->OnEvent(button, GUI_EVENT_RELEASE);
    return true;
}

bool HudLayout::TakeEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return false;
    // The qualified name calls this class's handler directly. A virtual call would go back into a
    // derived OnEvent that uses TakeEvent and recurse.
    HudLayout::OnEvent(sender, eventType);
    // True promises the caller a non-null sender and HUD manager, so it need not test them again.
    return sender != nullptr && g_HudManager != nullptr;
}

bool HudLayout::Update(float dt) {
    for (ScrollIndicator& indicator : m_ScrollIndicators)
        if (indicator.m_Axis != 0 && indicator.m_View != nullptr && indicator.m_Indicator != nullptr)
            UpdateScrollIndicator(indicator, dt);

    GUIObject* root = GetRoot();
    // Sampled once before the switch. An animation started below is therefore judged from the next
    // Update on, not with the result of the one before it.
    const bool ended = AnimEnded(root);
    switch (m_AnimState) {
    case HUD_ANIM_OPENING:
    case HUD_ANIM_NO_INPUT:
        if (ended)
            m_AnimState = HUD_ANIM_IDLE;
        break;
    case HUD_ANIM_CLOSING:
        if (ended) {
            m_AnimState = HUD_ANIM_IDLE;
            // The return value below then reports the layout as finished in this same call.
            m_Finished = 1;
        }
        break;
    case HUD_ANIM_NO_INPUT_QUEUED:
    case HUD_ANIM_CLOSE_QUEUED:
        if (ended) {
            // The new state is worked out from the queued one before the stored animation starts:
            // a queued close becomes a running close, the other a running animation without input.
            m_AnimState = m_AnimState == HUD_ANIM_NO_INPUT_QUEUED ? HUD_ANIM_NO_INPUT : HUD_ANIM_CLOSING;
            PlayOn(root, m_QueuedAnim);
        }
        break;
    case HUD_ANIM_SLIDING:
        if (root != nullptr && SlideStep(root, m_TargetPosition))
            m_AnimState = HUD_ANIM_AT_TARGET;
        break;
    case HUD_ANIM_SLIDING_BACK:
        if (root != nullptr && SlideStep(root, m_HomePosition))
            m_AnimState = HUD_ANIM_IDLE;
        break;
    default: break;
    }
    return m_Finished != 0;
}

// Covers half the remaining distance per call, whatever the frame time. From 0 to 100 it goes 50,
// 75, 87.5 and so on. At the seventh step, 99.2, whole units differ by 1, so it lands on exactly
// 100 and reports arrival.
bool HudLayout::SlideStep(GUIObject* root, const MthVector2& to) {
    const MthVector2 at = position_of(root);
    const float x = at.x + (to.x - at.x) * 0.5f;
    const float y = at.y + (to.y - at.y) * 0.5f;
    const bool arrived = std::abs(static_cast<int>(x) - static_cast<int>(to.x)) <= 1 &&
                         std::abs(static_cast<int>(y) - static_cast<int>(to.y)) <= 1;
    if (arrived)
        place(root, to.x, to.y);
    else
        place(root, x, y);
    return arrived;
}

void HudLayout::UpdateScrollIndicator(ScrollIndicator& indicator, float dt) {
    GUIMultiView* view = indicator.m_View;
    GUIView* bar = indicator.m_Indicator;
    GUIContentView* content = view != nullptr ? view->GetContentView() : nullptr;
    if (view == nullptr || bar == nullptr || content == nullptr)
        return;
    const bool vertical = indicator.m_Axis == 2;
    const float extent = vertical ? view->GetHeight() : view->GetWidth();
    const float size = vertical ? content->GetHeight() : content->GetWidth();
    MthVector2 contentAt = position_of(content);
    MthVector2 barAt = position_of(bar);
    float length = 0.0f;
    // A view or content of size 0 has no proportion to show: the bar stays hidden.
    const bool measurable = extent > 0.0f && size > 0.0f;
    if (measurable) {
        // The bar is to the view as the view is to the content: a view of 200 over a content of
        // 800 gives a bar of 50.
        length = extent * extent / size;
        if (vertical) {
            // Down is negative, and y is the bar's centre. With the sizes above, a content at 400
            // puts it at -400 / 4 - 25 = -125; the range runs from -25 at the top to -175 at the
            // bottom.
            float y = -contentAt.y / (size / extent) - length / 2.0f;
            // Pulled past the top, the bar shrinks against the edge. A content at -40 gives y =
            // -15, 10 beyond the limit, so the length drops from 50 to 40 and the centre becomes
            // -20.
            if (y > -length / 2.0f) {
                length = length / 2.0f - y;
                y = -length / 2.0f;
            }
            if (y < length / 2.0f - extent) {
                // The same at the bottom: y = -185 is 10 too low, so the length becomes 40 and the
                // centre -180, with the bar's end still at -200.
                length = length - ((length / 2.0f - extent) - y);
                y = length / 2.0f - extent;
            }
            barAt.y = y;
        } else {
            // The horizontal bar mirrors this with x growing to the right while the content moves
            // left: a content at -400 gives 25 + 100 = 125, within 25 to 175.
            float x = length / 2.0f - contentAt.x / (size / extent);
            if (x < length / 2.0f) {
                length = length / 2.0f + x;
                x = length / 2.0f;
            }
            if (x > extent - length / 2.0f) {
                length = length - (x + (length / 2.0f - extent));
                x = extent - length / 2.0f;
            }
            barAt.x = x;
        }
    }
    // Full strength is 0.75 alpha. A content that fits its view makes the bar as long as the view
    // or longer, and then it is hidden.
    bar->SetAlpha(measurable && length < extent ? indicator.m_Fade * 0.75f : 0.0f);
    if (measurable) {
        if (vertical)
            bar->SetSize(bar->GetWidth(), length);
        else
            bar->SetSize(length, bar->GetHeight());
        bar->SetPositionXY(barAt.x, barAt.y);
    }
    if (indicator.m_Fading) {
        // Full strength fades to nothing in two thirds of a second.
        indicator.m_Fade -= 1.5f * dt;
        if (indicator.m_Fade <= 0.0f) {
            indicator.m_Fade = 0.0f;
            indicator.m_Fading = 0;
        }
    }
}

void HudLayout::ClearScrollRegion(int index) {
    ScrollIndicator* indicator = GetScrollIndicator(index);
    if (indicator == nullptr)
        return;
    // Axis 0 frees the slot, and dropping the pointers keeps Update and OnEvent from touching
    // widgets that may be destroyed afterwards.
    indicator->m_Axis = 0;
    indicator->m_View = nullptr;
    indicator->m_Indicator = nullptr;
}

// ---- Animation requests -----------------------------------------------------------------------------

void HudLayout::PlayAnim(const char* animation) {
    // The state changes only if an animation really started. Otherwise Update would end an opening
    // that never took place.
    if (PlayOn(GetRoot(), animation))
        m_AnimState = HUD_ANIM_OPENING;
}

void HudLayout::PlayAnimNoInput(const char* animation) {
    if (m_AnimState == HUD_ANIM_NO_INPUT)
        return;
    // Input goes off at once, even when there is no animation to play or it has to wait for the
    // opening to end.
    m_InputEnabled = 0;
    GUIObject* root = GetRoot();
    if (animation == nullptr || root == nullptr)
        return;
    if (m_AnimState == HUD_ANIM_OPENING) {
        QueueAnim(animation);
        m_AnimState = HUD_ANIM_NO_INPUT_QUEUED;
    } else {
        PlayOn(root, animation);
        m_AnimState = HUD_ANIM_NO_INPUT;
    }
}

void HudLayout::CloseWithAnim(const char* animation) {
    // A close already under way is not started over, which would replay the animation and run
    // OnClosing again.
    if (m_AnimState == HUD_ANIM_CLOSING)
        return;
    m_InputEnabled = 0;
    // Runs while the root still exists and before any animation starts, with input already off.
    OnClosing();
    GUIObject* root = GetRoot();
    if (animation == nullptr || root == nullptr) {
        // Nothing would ever end a closing animation: the screen would stay open for good.
        CloseNow();
        return;
    }
    if (GUIMiniView* mini = mini_view_of(GetMiniView()))
        mini->SetDrawEnabled(false);
    // An opening animation is allowed to end first; Update then starts the stored one. From any
    // other state the closing animation starts now and takes over, even from a slide.
    if (m_AnimState == HUD_ANIM_OPENING) {
        QueueAnim(animation);
        m_AnimState = HUD_ANIM_CLOSE_QUEUED;
    } else {
        PlayOn(root, animation);
        m_AnimState = HUD_ANIM_CLOSING;
    }
}

// Mode 1 fades the layout out; any other value finishes it without an animation.
void HudLayout::Close(int mode) {
    if (mode == 1)
        CloseWithAnim(CLOSE_ANIM);
    else
        CloseNow();
}

// Sets no more than the flags; the next Update returns true through m_Finished.
void HudLayout::CloseNow() {
    m_AnimState = HUD_ANIM_IDLE;
    m_Finished = 1;
}

// Leaves m_AnimState alone, so the animation neither blocks input nor holds up a later request.
void HudLayout::PlayAnimIfIdle(const char* animation) {
    if (m_AnimState == HUD_ANIM_IDLE)
        PlayOn(GetRoot(), animation);
}

void HudLayout::PlayAnimOnHighlightTarget(const char* animation) {
    if (m_AnimState == HUD_ANIM_IDLE)
        PlayOn(GetHighlightTarget(), animation);
}

// ---- Slides ----------------------------------------------------------------------------------------

void HudLayout::SlideBack() {
    // Only a slide has a home position to return to, so every other state ignores the call.
    if (m_AnimState == HUD_ANIM_SLIDING || m_AnimState == HUD_ANIM_AT_TARGET)
        m_AnimState = HUD_ANIM_SLIDING_BACK;
}

namespace {

// The base line of the stacked column: higher while the editor's bars are up.
float slide_base(float s) {
    // At scale 2 the line is at 40 with the editor and at -20 without it.
    const bool editor = g_HudManager != nullptr && g_HudManager->GetHudEditor() != nullptr;
    return editor ? 20.0f * s : -10.0f * s;
}

}  // namespace

// Slides a window to its place in the stacked column; slot -1 asks for the plain stack. That form
// starts only from idle, while a real slot may also move a window already at its target, as when
// the stack changes.
void HudLayout::SlideToStackSlot(int slot) {
    const bool stacked = slot == -1;
    if (m_AnimState != HUD_ANIM_IDLE && (stacked || m_AnimState != HUD_ANIM_AT_TARGET))
        return;
    GUIObject* root = GetRoot();
    const int top = TopLayeredRootLayer();
    HelixEngine* engine = HelixEngine::GetInstance();
    if (root == nullptr || top < 0 || engine == nullptr)
        return;
    const int count = g_HudLayoutManager != nullptr ? g_HudLayoutManager->GetInfoWindowCount() : 0;
    // With 5 information windows, slot 2 gives a threshold of 5 - 2 + 6 = 9.
    const int threshold = stacked ? 15 : count - slot + 6;
    // Recorded only from idle. A second slide from the target must not replace the place SlideBack
    // returns to.
    if (m_AnimState == HUD_ANIM_IDLE)
        m_HomePosition = position_of(root);
    const float s = UIScale();
    const int d = top - engine->GetGUIObjectLayer(root);
    // A window at least threshold layers below the top moves one step closer, closing one gap in
    // the column. The plain stack has no such correction.
    const int k = !stacked && d >= threshold ? 1 : 0;
    // Positions are centres, so this puts the left edge at 104 units: a width of 200 at scale 1
    // gives 204.
    m_TargetPosition.x = 104.0f * s + s * root->GetWidth() / 2.0f;
    // The height cancels out for the top edge, which rises 20 units per layer. With height 300, d
    // - k = 3, scale 1 and no editor, the centre is -10 - 140 + 60 = -90 and the top edge 60.
    m_TargetPosition.y = slide_base(s) - s * (root->GetHeight() / 2.0f - 10.0f) + 20.0f * s * float(d - k);
    m_AnimState = HUD_ANIM_SLIDING;
}

void HudLayout::SlideToSnapPos() {
    if (m_AnimState != HUD_ANIM_IDLE)
        return;
    GUIObject* root = GetRoot();
    const int top = TopLayeredRootLayer();
    HelixEngine* engine = HelixEngine::GetInstance();
    HudLayoutManager* manager = g_HudLayoutManager;
    if (root == nullptr || top < 0 || engine == nullptr || manager == nullptr)
        return;
    const int layer = engine->GetGUIObjectLayer(root);
    // Counts the layers above this window, then takes one off for each tool window at this layer
    // or higher. With 5 layers above and two such tools, d is 3.
    int d = top - layer;
    // The tool windows keep their own places in the column.
    static constexpr int TOOL_TYPES[] = {LAYOUT_TERRAFORM,     LAYOUT_PATH_CONSTRUCTION, LAYOUT_SCENERY_SELECTOR,
                                         LAYOUT_RIDE_SELECTOR, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_RIDE_CONSTRUCTION};
    for (int type : TOOL_TYPES) {
        HudLayout* tool = manager->FindLayout(type);
        GUIObject* toolRoot = tool != nullptr ? tool->GetRoot() : nullptr;
        if (toolRoot != nullptr && engine->GetGUIObjectLayer(toolRoot) >= layer)
            --d;
    }
    const float s = UIScale();
    m_HomePosition = position_of(root);
    m_TargetPosition.x = 104.0f * s + s * root->GetWidth() / 2.0f;
    // The stack formula raised by one more step of 20 units, with no slot correction.
    m_TargetPosition.y = slide_base(s) + 20.0f * s - s * (root->GetHeight() / 2.0f - 10.0f) + 20.0f * s * float(d);
    m_AnimState = HUD_ANIM_SLIDING;
}

// ---- Front handling and the information layer ---------------------------------------------------------

void HudLayout::BringToFront() {
    HudLayoutManager* manager = g_HudLayoutManager;
    // A window already in front keeps its place and just has the highlights removed; the order of
    // the stack is not touched.
    if (m_Front) {
        if (manager != nullptr)
            manager->UnhighlightAll();
    } else {
        // Has to run before m_Front is set, as it would clear this window's own flag as well.
        if (manager != nullptr)
            manager->ClearFrontAll();
        m_Front = 1;
        // Only a window with an information layer belongs in the stack.
        if (manager != nullptr && IsLayered() && GetRoot() != nullptr)
            manager->InfoMoveToTop(GetRoot(), this);
        OnBroughtToFront();
    }
    // Done in both cases, so a window that is already in front also becomes draggable.
    set_draggable(GetDragView(), true);
    set_draggable(GetDragView2(), true);
}

void HudLayout::Highlight() {
    // A busy ride information window neither flashes nor comes forward.
    if (m_Type == LAYOUT_INFO_RIDE && IsBusy())
        return;
    PlayAnimOnHighlightTarget("Highlight");
    BringToFront();
}

void HudLayout::Raise() {
    if (m_Type == LAYOUT_INFO_RIDE && IsBusy())
        return;
    BringToFront();
}

// Plays the highlight without changing the window order.
void HudLayout::FlashHighlight() {
    if (m_Type == LAYOUT_INFO_RIDE && IsBusy())
        return;
    PlayAnimOnHighlightTarget("Highlight");
}

int HudLayout::AcquireInfoLayer() {
    HudLayoutManager* manager = g_HudLayoutManager;
    // The other windows lose the front before a layer is looked for, so they have lost it even if
    // none is free.
    if (manager != nullptr)
        manager->ClearFrontAll();
    const int layer = manager != nullptr ? manager->GetFreeInfoLayer() : -1;
    if (layer < 0) {
        // On failure the window is outside the stack: BringToFront will not move it and a drop
        // will not snap it. The caller gets NO_INFO_LAYER and must not use it as a layer.
        m_Layered = m_Front = m_FrontAtEvent = 0;
        engine_log("HudLayout Error : Invalid layer");
        return NO_INFO_LAYER;
    }
    m_Layered = m_Front = m_FrontAtEvent = 1;
    return layer;
}

// ---- Placement ----------------------------------------------------------------------------------------

void HudLayout::SetVisible(bool visible) {
    GUIObject* root = GetRoot();
    if (root == nullptr)
        return;
    root->SetCanDraw(visible);  // the whole subtree
}

void HudLayout::PlaceAtFreeSpot() {
    GUIObject* root = GetRoot();
    HudLayoutManager* manager = g_HudLayoutManager;
    if (root == nullptr || manager == nullptr)
        return;
    const float s = UIScale();
    const MthVector2 at = position_of(root);
    const float w = root->GetWidth();
    const float h = root->GetHeight();
    const float x = at.x;
    float probeX = at.x - s * w / 2.0f;
    float probeY = at.y + s * h / 2.0f - 18.0f * s;
    // Moves the window at most eight times, so the search ends even where title bars are found on
    // every try.
    for (int i = 0; i < 8; ++i) {
        const float line = manager->FindOverlappingTitleBar(root, probeX, probeY, s * w, 16.0f * s);
        // The same probe would find nothing again.
        if (line == HudLayoutManager::NO_TITLE_BAR)
            break;
        // Puts the top edge on the returned line: for a line at 90 and a height of 300 at scale 1,
        // the centre goes to -60.
        const float y = line - s * h / 2.0f;
        place(root, x, y);
        probeX = x;
        probeY = y - 2.0f * s;
    }
}

void HudLayout::RescalePosition(float newWidth, float newHeight, float oldWidth, float oldHeight) {
    GUIObject* root = GetRoot();
    // An old size of zero would divide by zero below, so the window then keeps its position.
    if (root == nullptr || oldWidth == 0.0f || oldHeight == 0.0f)
        return;
    MthVector2 at = position_of(root);
    // Exact equality is intended: a window still where NoteResizePlacement recorded it has not
    // been moved since, so its earlier unclamped position is the better starting point.
    m_ResizeRestoring = m_ResizeNoted != 0 && at.x == m_ResizePlaced.x && at.y == m_ResizePlaced.y ? 1 : 0;
    if (m_ResizeRestoring != 0)
        at = m_ResizeUnclamped;
    // Scales in proportion, so x = 300 at width 1200 becomes 150 at width 600. If it is then held
    // at 120, growing back starts from 150 and returns to 300, not to 240.
    m_ResizeUnclamped = MthVector2{at.x / oldWidth * newWidth, at.y / oldHeight * newHeight};
    // The record is used up here. It takes a new NoteResizePlacement after the final placement for
    // the next resize to recognise the window.
    m_ResizeNoted = 0;
    place(root, m_ResizeUnclamped.x, m_ResizeUnclamped.y);
}

// Call it once the window stands where the resize leaves it, after any clamping; RescalePosition
// compares against this position.
void HudLayout::NoteResizePlacement() {
    GUIObject* root = GetRoot();
    if (root == nullptr)
        return;
    m_ResizePlaced = position_of(root);
    m_ResizeNoted = 1;
}

void HudLayout::OnMouseWheel(float dx, float dy) {
    (void)dx;
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    GUIObject* found = gui != nullptr ? gui->FindScrollViewAt() : nullptr;
    // The type is checked before the cast to a content view. Anything else under the pointer
    // leaves the wheel without effect.
    if (found == nullptr || found->GetTypeId() != GUITYPE_CONTENT_VIEW || g_HudTemplates == nullptr)
        return;
    auto* content = static_cast<GUIContentView*>(found);
    GUIMultiView* list = content->GetMultiView();
    if (list == nullptr)
        return;
    float limits[4] = {};
    content->GetLimits(limits);
    // Vertical scrolling wins when the content has room both ways. A list with horizontal room
    // only is moved by the same dy, so an ordinary wheel works on it too.
    if (limits[3] > limits[1])
        g_HudTemplates->ScrollListByWheel(list, 0.0f, dy, 1.0f);
    else if (limits[2] > limits[0])
        g_HudTemplates->ScrollListHorizontallyByWheel(list, 0.0f, dy, 1.0f);
}
