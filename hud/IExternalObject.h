#pragma once
// The callback interface through which the engine reaches every HUD object.
//
// Every operation has a default that does nothing (or answers a constant), so a subclass
// overrides only what it handles. The engine keeps the objects in intrusive lists through
// the three embedded links; a link unlinks itself when the object is destroyed.

#include "engine/HXLinkedList.h"
#include "engine/Mth.h"

class DataBase;
class GUIObject;
struct SocialEventRecord;
struct CloudEventRecord;

class IExternalObject {
public:
    IExternalObject() {
        m_UpdateLink.m_Data = this;
        m_WorldDrawLink.m_Data = this;
        m_UIDrawLink.m_Data = this;
    }
    IExternalObject(const IExternalObject&) = delete;
    IExternalObject& operator=(const IExternalObject&) = delete;

    // Once per engine sub-step while in the engine's update list; the engine ignores the result.
    virtual bool Update(float dt) {
        (void)dt;
        return false;
    }
    // World pass, for each world layer whose external list holds the object.
    virtual void Draw(int worldLayer) { (void)worldLayer; }
    virtual void DrawUI(int guiLayer) { (void)guiLayer; }
    // On the touch handler, before the widget manager hears of the touch.
    virtual void OnTouchBegan(int index, const MthVector2& position) {
        (void)index;
        (void)position;
    }
    virtual void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
        (void)index;
        (void)from;
        (void)to;
    }
    // The slot is already free when this is called.
    virtual void OnTouchEnded(int index, const MthVector2& position) {
        (void)index;
        (void)position;
    }
    virtual void ReservedA() {}
    virtual void OnInputPressed(int keyCode, int modifiers) {
        (void)keyCode;
        (void)modifiers;
    }
    virtual void OnInputReleased(int keyCode, int modifiers) {
        (void)keyCode;
        (void)modifiers;
    }
    // dy > 0 zooms in, < 0 zooms out in the park view.
    virtual void OnMouseWheel(float dx, float dy) {
        (void)dx;
        (void)dy;
    }
    virtual void OnMouseButtonDown(int button) { (void)button; }
    virtual void OnMouseButtonUp() {}
    virtual bool IsHandledCode(int code) {
        (void)code;
        return true;
    }
    virtual void OnViewLayoutChanged(int value) { (void)value; }
    virtual void ReservedB() {}
    virtual void OnMovieFinished() {}
    virtual void OnMusicFinished() {}
    virtual void ReservedC() {}
    virtual void* GetGameInterface() { return nullptr; }
    virtual void EnsureRendererActive() {}
    // On the System handler when an asynchronous resource load ends (loaded or failed).
    virtual void OnDataLoaded(DataBase* resource) { (void)resource; }
    virtual void ReservedD() {}
    virtual void ReservedE() {}
    virtual void ReservedF() {}
    virtual void QueryModal(int a, int b, int c) {
        (void)a;
        (void)b;
        (void)c;
    }
    virtual void OnAppActivated() {}
    virtual void OnAppDeactivated() {}
    virtual void OnEmailResult(int failed) { (void)failed; }
    virtual void OnImageSaved(int failed) { (void)failed; }
    virtual void ReservedG() {}
    // On the UI handler for every GUI event (event type is a GUIEventType).
    virtual void OnEvent(GUIObject* sender, int eventType) {
        (void)sender;
        (void)eventType;
    }
    virtual void ReservedH() {}
    virtual void ReservedI() {}
    virtual void ReservedJ() {}
    virtual void ReservedK() {}
    // On the graphics-context handler: after the world projection is set, at the start of
    // the UI pass, and just before the frame is presented.
    virtual void OnPreDraw() {}
    virtual void OnPreUIDraw() {}
    virtual void OnPostDraw() {}
    virtual int ReservedL() { return 0; }
    virtual void ReservedM() {}
    virtual void OnSocialEvent(SocialEventRecord* eventRecord) { (void)eventRecord; }
    virtual void OnNewsEvent(void* eventRecord) { (void)eventRecord; }
    virtual void OnCommsEvent(void* eventRecord) { (void)eventRecord; }
    virtual void OnCloudEvent(CloudEventRecord* eventRecord) { (void)eventRecord; }
    virtual bool ReservedN() { return true; }
    // Text a hardware keyboard typed (UTF-8), on the touch handler, beside the key presses.
    virtual void OnTextTyped(const char* utf8) { (void)utf8; }

    // Subclasses are deleted through this.
    virtual ~IExternalObject() = default;

    HXLinkedListNode m_UpdateLink;     // the engine's update list
    HXLinkedListNode m_WorldDrawLink;  // one world layer's external draw list
    HXLinkedListNode m_UIDrawLink;     // one GUI layer's external draw list
};
