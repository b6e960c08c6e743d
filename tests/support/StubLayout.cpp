/*
 * Stands in for a real HUD window in tests. A shape registered for a layout type is looked up when
 * the registry calls the factory, and the constructor copies the open arguments, joins the list of
 * living stubs and builds the widgets the shape asks for. After that the stub records what it is
 * told and, where the shape has a callback, passes the call on to it. The shapes and the list are
 * shared by all stubs, so shapes left behind by one test would reach the next unless they are
 * cleared.
 */
#include "tests/support/StubLayout.h"

#include <algorithm>
#include <map>

#include "engine/HelixEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/screens/common/ScreenCalls.h"

namespace {

std::map<int, StubLayoutShape>& shapes() {
    static std::map<int, StubLayoutShape> s_Shapes;
    return s_Shapes;
}

std::vector<StubLayout*>& alive() {
    static std::vector<StubLayout*> s_Alive;
    return s_Alive;
}

std::string text_of(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// Stubs copy their shape when they are made, so a change here reaches only those opened later.
void StubLayout::SetShape(int type, const StubLayoutShape& shape) { shapes()[type] = shape; }

void StubLayout::ClearShapes() { shapes().clear(); }

// A type without a stored shape gets the default one, so the factory still returns a stub.
HudLayout* StubLayout::Create(const HudLayoutArgs& args) {
    const auto found = shapes().find(args.m_Type);
    return new StubLayout(args, found != shapes().end() ? found->second : StubLayoutShape{});
}

const std::vector<StubLayout*>& StubLayout::Alive() { return alive(); }

StubLayout::StubLayout(const HudLayoutArgs& args, const StubLayoutShape& shape) : m_Shape(shape) {
    // Done before the early returns below, so a stub without widgets is listed too.
    alive().push_back(this);
    m_Form = args.m_Form;
    m_Animate = args.m_Animate;
    m_Text = text_of(args.m_Text);
    m_Prefix = text_of(args.m_Prefix);
    m_A = args.m_A;
    m_B = args.m_B;
    m_C = args.m_C;
    m_Seconds = args.m_Seconds;
    // The last record that is not null wins, in the order listed. The casts give the list a single
    // element type.
    for (const void* record :
         {static_cast<const void*>(args.m_Locator), args.m_Object, static_cast<const void*>(args.m_Source),
          static_cast<const void*>(args.m_Construction), static_cast<const void*>(args.m_Message)})
        if (record != nullptr)
            m_Record = record;
    SetFocusable(shape.m_Focusable);
    // A category given by the shape goes before the one that follows from being a window.
    SetCategory(shape.m_Category >= 0 ? shape.m_Category : shape.m_Window ? HUD_CATEGORY_INFO : HUD_CATEGORY_NONE);
    // The widgets below are spawned on this layer, so it must be settled first. A window claims
    // its layer even when it has no root.
    m_Layer = shape.m_Window ? AcquireInfoLayer() : shape.m_Layer;

    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    if (!shape.m_Root || gui == nullptr)
        return;
    m_Root = GUIView::FromObject(gui->SpawnObject(GUITYPE_VIEW, m_Layer));
    if (m_Root == nullptr)
        return;
    m_Root->SetId(shape.m_Id);
    m_Root->SetSizeScaled(true, true, shape.m_Width, shape.m_Height);
    m_Root->SetPositionXYScaled(shape.m_X, shape.m_Y, false, false);
    m_Root->SetColor(shape.m_Colour[0], shape.m_Colour[1], shape.m_Colour[2], shape.m_Colour[3]);
    if (s_Anims != nullptr)
        m_Root->SetObjectAnimSet(s_Anims);
    // Without a button the constructor stops here, so the mini view is missing as well.
    m_Button = GUIButton::FromObject(gui->SpawnObject(GUITYPE_BUTTON, m_Layer));
    if (m_Button == nullptr)
        return;
    m_Button->SetParent(m_Root);
    m_Button->SetHorzAnchor(GUI_ANCHOR_CENTER);
    m_Button->SetVertAnchor(GUI_ANCHOR_CENTER);
    // With the default shape this is "StubButton", 50 by 30 design units.
    m_Button->SetId((std::string(shape.m_Id) + "Button").c_str());
    m_Button->SetSizeScaled(true, true, shape.m_Width / 2.0f, shape.m_Height / 2.0f);
    m_Button->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    if (!shape.m_MiniView)
        return;
    m_Mini = gui->SpawnObject(GUITYPE_MINI_VIEW, m_Layer);
    if (m_Mini == nullptr)
        return;
    m_Mini->SetParent(m_Root);
    m_Mini->SetHorzAnchor(GUI_ANCHOR_CENTER);
    m_Mini->SetVertAnchor(GUI_ANCHOR_CENTER);
    m_Mini->SetId((std::string(shape.m_Id) + "Mini").c_str());
    m_Mini->SetSizeScaled(true, true, shape.m_Width / 3.0f, shape.m_Height / 3.0f);
}

StubLayout::~StubLayout() {
    ReleaseWidgets();
    auto& list = alive();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Only the root is destroyed; the button and the mini view are its children, so their pointers are
// dropped with it. A second call finds no root and does nothing, which lets the destructor call
// this after an earlier release.
void StubLayout::ReleaseWidgets() {
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    if (m_Root != nullptr && gui != nullptr)
        gui->DestroyObject(m_Root);  // the button with it
    m_Root = nullptr;
    m_Button = nullptr;
    m_Mini = nullptr;
}

GUIObject* StubLayout::GetRoot() { return m_Root; }

namespace {

// The edges count as inside, and a missing widget is never hit.
bool inside(GUIObject* widget, const MthVector2& point) {
    if (widget == nullptr)
        return false;
    MthVector2 min, max;
    widget->GetClipBounds(&min, &max);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

}  // namespace

bool StubLayout::HitTest(const MthVector2& point) { return m_Shape.m_HitRoot && inside(m_Root, point); }

GUIObject* StubLayout::GetMiniView() { return m_Mini; }

bool StubLayout::MiniViewHitTest(const MthVector2& point) { return inside(m_Mini, point); }

bool StubLayout::OwnsWidget(GUIObject* object) {
    return object != nullptr && m_Root != nullptr && (object == m_Root || m_Root->IsAncestorOf(object));
}

void StubLayout::PlayAnimOnHighlightTarget(const char* animation) {
    // Counted as the base plays it: only while the window is idle.
    if (animation != nullptr && std::string(animation) == "Highlight" && GetAnimState() == HUD_ANIM_IDLE)
        ++m_Highlights;
    HudLayout::PlayAnimOnHighlightTarget(animation);
}

void StubLayout::OnNotify(int kind, const char* name, const char* text) {
    // Stored before the callback runs, so the callback finds its own notice in the list. The
    // copies turn null into an empty string, while the callback gets the pointers as they came.
    m_Notices.push_back(StubNotice{kind, text_of(name), text_of(text)});
    if (m_Shape.m_OnNotify)
        m_Shape.m_OnNotify(*this, kind, name, text);
}

void StubLayout::OnEvent(GUIObject* sender, int eventType) {
    // The base handles the event first, so the callback sees the window as the base left it.
    HudLayout::OnEvent(sender, eventType);
    m_Events.emplace_back(sender, eventType);
    if (m_Shape.m_OnEvent)
        m_Shape.m_OnEvent(*this, sender, eventType);
}

void StubLayout::OnInputPressed(int keyCode, int modifiers) {
    (void)modifiers;
    m_KeysPressed.push_back(keyCode);
    if (m_Shape.m_CancelsConstruction)
        screen_cancel_construction(this, keyCode);
}

void StubLayout::OnMouseWheel(float dx, float dy) {
    (void)dx;
    m_WheelY += dy;
}

bool StubLayout::Update(float dt) {
    HudLayout::Update(dt);
    ++m_Updates;
    if (m_Shape.m_OnUpdate)
        m_Shape.m_OnUpdate(*this, dt);
    // Read after the callback, so a callback that finishes the window ends it in this same update.
    return IsFinished();
}

void HudLayoutRegistryGuard::Stub(int type, const StubLayoutShape& shape, uint32_t forms) {
    StubLayout::SetShape(type, shape);
    // The type's present entry has to go before the stub's factory is registered in its place.
    HudLayoutRegistry::Unregister(type);
    HudLayoutRegistry::Register(type, forms, &StubLayout::Create, "StubLayout");
}
