/*
 * Turns taps and knob drags into an on/off state and moves the knob and the fill to match. The
 * input handlers record the new m_ToggleState and raise m_StateChanged; the next Update sends the
 * on or off event, picks the end the knob eases to, and reports the arrival later.
 * ProcessDirtyFlags works out the two end positions, and GetKnobFraction measures the knob against
 * them, so UpdateVertices and UpdateUVs cut the fill at the same place. The knob is a child
 * spawned through the manager, and m_Knob is cleared when that child leaves.
 */
#include "gui/GUISwitch.h"

#include <tinyxml.h>

#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "gui/GUIManager.h"
#include "gui/GUISwitchToggle.h"
#include "gui/GUIXML.h"

namespace {
constexpr int TRIANGLE_STRIP = 0;
}  // namespace

GUIObject* gui_create_switch() { return new GUISwitch(); }

GUISwitch::GUISwitch() : GUIView(GUITYPE_SWITCH) {}

GUISwitch::~GUISwitch() {
    // OnChildRemoved clears m_Knob when the knob goes first, so a pointer still set here means the
    // knob is this switch's to destroy.
    if (m_Knob != nullptr && m_pManager != nullptr)
        m_pManager->DestroyObject(m_Knob);
}

GUISwitch* GUISwitch::FromObject(GUIObject* object) {
    return static_cast<GUISwitch*>(CheckCast(object, GUITYPE_SWITCH, "GUISwitch"));
}

void GUISwitch::Setup(int32_t slot, int32_t layer) {
    GUIView::Setup(slot, layer);
    SetCanCollide(true);
    // A second Setup keeps the knob it finds, so the switch has one knob at a time.
    if (m_Knob == nullptr && m_pManager != nullptr) {
        m_Knob = GUISwitchToggle::FromObject(m_pManager->SpawnObject(GUITYPE_SWITCH_TOGGLE, 0));
        if (m_Knob != nullptr) {
            m_Knob->SetParent(this);
            m_Knob->SetHorzAnchor(GUI_ANCHOR_CENTER);
            m_Knob->SetVertAnchor(GUI_ANCHOR_CENTER);
            m_Knob->SetPositionXY(0.0f, 0.0f);
            m_Knob->SetCanCollide(true);
            m_Knob->SetDraggable(true);
        }
    }
    m_PlaceKnobPending = true;
}

void GUISwitch::OnChildRemoved(GUIObject* child) {
    if (child != nullptr && child == m_Knob)
        m_Knob = nullptr;
    // Only the pointer is dropped here; the view still has to do its own part of the removal.
    GUIView::OnChildRemoved(child);
}

void GUISwitch::SetToggleState(bool on) {
    m_ToggleState = on;
    m_PlaceKnobPending = true;
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
}

void GUISwitch::SetFillRegion(int32_t region) {
    m_FillRegion = region;
    m_Flags |= GUI_FLAG_UVS_DIRTY;
}

// ---- Layout ---------------------------------------------------------------------------------------

void GUISwitch::ProcessDirtyFlags() {
    if ((m_Flags & GUI_FLAG_VERTICES_DIRTY) != 0 && m_Knob != nullptr) {
        const float w = GetWidth(), h = GetHeight();
        float kw = m_Knob->GetWidth(), kh = m_Knob->GetHeight();
        // The default size applies only while both sides are 0; a knob given either side keeps its
        // own size.
        if (kw == 0.0f && kh == 0.0f) {
            kw = w / 3.0f;
            kh = h;
            m_Knob->SetSize(kw, kh);
        }
        // Positions are measured from the switch's centre, so each end lies half a knob inside the
        // edge. A 90 x 30 switch with a 30 x 30 knob gets x = 15 - 45 = -30 for off and 30 for on,
        // with y 0 at both.
        m_OffPos = MthVector2{kw / 2.0f - w / 2.0f, kh / 2.0f - h / 2.0f};
        m_OnPos = MthVector2{w / 2.0f - kw / 2.0f, h / 2.0f - kh / 2.0f};
        m_Knob->SetDragArea(m_OffPos.x, m_OffPos.y, m_OnPos.x, m_OnPos.y);
        if (m_PlaceKnobPending) {
            // The fill's texture cut follows the knob as well as its vertices do.
            m_PlaceKnobPending = false;
            m_Knob->SetPosition(m_ToggleState ? &m_OnPos : &m_OffPos);
            m_Flags |= GUI_FLAG_UVS_DIRTY;
        }
    }
    GUIView::ProcessDirtyFlags();
}

float GUISwitch::GetKnobFraction() {
    // Before the first layout both ends are 0, and a knob as wide as the switch has no travel;
    // either would divide by zero below.
    if (m_Knob == nullptr || !(m_OnPos.x > m_OffPos.x))
        return 0.0f;
    MthVector2 p;
    m_Knob->GetPosition(&p);
    // Only x counts. With ends at -30 and 30, a knob at 0 gives 30 / 60 = 0.5, which fills half
    // the track.
    return (p.x - m_OffPos.x) / (m_OnPos.x - m_OffPos.x);
}

void GUISwitch::UpdateVertices() {
    GUIView::UpdateVertices();
    float quad[8];
    GetLocalQuad(quad);
    // The cut is made in local space, where the fraction runs along the track; the corners go to
    // world space afterwards, so a rotated switch is cut correctly too.
    GUIXML::CutQuad(quad, GetKnobFraction());
    for (int i = 0; i < 4; ++i) {
        MthVector2 p{quad[i * 2], quad[i * 2 + 1]};
        MthMatrix_TransformPoint2(m_WorldTransform, p);
        m_FillVerts[i * 2] = p.x;
        m_FillVerts[i * 2 + 1] = p.y;
    }
}

void GUISwitch::UpdateUVs() {
    GUIView::UpdateUVs();
    // Uses the same fraction as the vertices, so the fill's image is cropped at the knob and not
    // squeezed into the shorter quad.
    GUIXML::CutRegionUVs(m_Texture, m_FillRegion, GetKnobFraction(), m_HalfTexelFix != 0, m_UVOffset, m_FillUVs);
}

// ---- Frame ----------------------------------------------------------------------------------------

bool GUISwitch::Update(float dt) {
    if (!GUIView::Update(dt) || IsDestroyed())
        return false;
    if (m_StateChanged) {
        // Cleared before the event goes out, so a flip made by a handler stays pending for the
        // next update.
        m_StateChanged = false;
        m_KnobTarget = m_ToggleState ? m_OnPos : m_OffPos;
        m_KnobAnimating = true;
        if (m_ToggleState)
            SendEvent60();
        else
            SendEvent61();
        // A handler of the event may have destroyed the switch, so nothing more is touched in that
        // case.
        if (IsDestroyed())
            return false;
    }
    if (m_TapTimer > 0.0f) {
        m_TapTimer -= dt;
        if (m_TapTimer < 0.0f)
            m_TapTimer = 0.0f;
    }
    if (m_KnobAnimating && m_Knob != nullptr) {
        MthVector2 p;
        m_Knob->GetPosition(&p);
        // Moves a share of the remaining distance: at dt = 0.02 that is 0.02 * 10 = 0.2, so a knob
        // 60 units away moves 12, then 9.6 of the 48 left.
        p.x += (m_KnobTarget.x - p.x) * dt * KNOB_EASE;
        p.y += (m_KnobTarget.y - p.y) * dt * KNOB_EASE;
        const bool arrived = MthVector2_Distance(p, m_KnobTarget) <= KNOB_ARRIVED;
        if (arrived) {
            // The easing only closes in on the target, so the knob is put exactly on it once it is
            // near enough; this also ends the animation.
            p = m_KnobTarget;
            m_KnobAnimating = false;
        }
        m_Knob->SetPosition(&p);
        m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
        if (arrived) {
            if (m_ToggleState)
                SendEvent62();
            else
                SendEvent63();
        }
    }
    return !IsDestroyed();
}

void GUISwitch::Render() {
    GUIView::Render();
    if (m_MasterAlpha == 0.0f || m_Color[3] == 0.0f)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    for (int i = 0; i < 3; ++i)
        m_FillColor[i] = m_Color[i];
    // The master alpha is applied to the fill here; m_Color itself stays as set.
    m_FillColor[3] = m_Color[3] * m_MasterAlpha;
    if (m_Texture != nullptr)
        engine->DrawVertList(m_FillVerts, 4, 2, TRIANGLE_STRIP, m_FillColor, m_Texture, m_FillUVs, nullptr, nullptr);
    else if (m_Color[3] > 0.0f)
        engine->DrawVertList(m_FillVerts, 4, 2, TRIANGLE_STRIP, m_FillColor, nullptr, nullptr, nullptr, nullptr);
}

// ---- Touch ----------------------------------------------------------------------------------------

void GUISwitch::OnPress() {
    GUIView::OnPress();
    if (!IsDestroyed())
        ArmTap();
}

void GUISwitch::OnRelease() {
    GUIView::OnRelease();
    if (!IsDestroyed())
        TapRelease();
}

void GUISwitch::TapRelease() {
    if (!(m_TapTimer > 0.0f))
        return;
    // Using up the timer lets one press flip the state at most once, even if a second release
    // arrives.
    m_TapTimer = 0.0f;
    m_ToggleState = !m_ToggleState;
    m_StateChanged = true;
}

void GUISwitch::OnKnobDragStart() {
    // Stops the easing, which would otherwise pull the knob away from the drag in each Update.
    m_KnobAnimating = false;
    ArmTap();
}

void GUISwitch::OnKnobDragMove() {
    // The fill follows the knob; a drag is no tap.
    m_Flags |= GUI_FLAG_VERTICES_DIRTY | GUI_FLAG_UVS_DIRTY;
    m_TapTimer = 0.0f;
}

void GUISwitch::OnKnobDragEnd() {
    // The order matters. For a tap on a resting knob, the position first confirms the present
    // state and TapRelease then flips it; the other way round, the position would undo the flip.
    SetStateFromKnob();
    TapRelease();
}

void GUISwitch::SetStateFromKnob() {
    if (m_Knob != nullptr) {
        MthVector2 p;
        m_Knob->GetPosition(&p);
        m_ToggleState = !(MthVector2_DistanceSq(p, m_OffPos) < MthVector2_DistanceSq(p, m_OnPos));
    }
    // Raised even when the state is unchanged, so a knob let go part of the way is still eased
    // back to its end, and the event is sent again.
    m_StateChanged = true;
}

// ---- XML --------------------------------------------------------------------------------------------

bool GUISwitch::ReadXMLSwitchTexture(const TiXmlElement* element, DataTexture** texture, int32_t* region,
                                     int32_t* fillRegion, bool* resizeToRegion) {
    const char* text = GUIXML::ElementText(element, "switchTexture");
    if (text == nullptr)
        return false;
    std::vector<std::string> parts;
    split_string(parts, text, ',');
    const std::string name = parts.empty() ? std::string() : parts[0];
    *region = parts.size() > 1 ? GUIXML::ToInt(parts[1].c_str()) : 0;
    *fillRegion = parts.size() > 2 ? GUIXML::ToInt(parts[2].c_str()) : 0;
    *resizeToRegion = GUIXML::AttributeIsTrue(element->FirstChildElement("switchTexture"), "resizeToRegion", false);
    HelixEngine* engine = HelixEngine::GetInstance();
    DataBase* found = engine != nullptr && !name.empty() ? engine->FindData(name.c_str()) : nullptr;
    *texture = nullptr;
    if (found == nullptr || found->GetKind() != DATA_KIND_TEXTURE) {
        engine_log("Can't find texture while loading GUI! %s", name.c_str());
        return false;
    }
    *texture = static_cast<DataTexture*>(found);
    return true;
}

void GUISwitch::LoadFromXML(const TiXmlElement* element) {
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    DataTexture* texture = nullptr;
    int32_t region = 0, fillRegion = 0;
    bool resize = false;
    // Region numbers are taken over only when the texture was found; otherwise the switch keeps
    // its earlier texture and fill region.
    if (ReadXMLSwitchTexture(element, &texture, &region, &fillRegion, &resize)) {
        SetTexture(texture, region, resize, true);
        SetFillRegion(fillRegion);
    }
    uint8_t on = 0;
    if (GUIXML::ReadBool(element, "toggleState", &on))
        SetToggleState(on != 0);
}
