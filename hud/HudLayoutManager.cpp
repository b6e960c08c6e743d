/*
 * Keeps the open HUD screens in a fixed table of slots and makes, updates, relays input to and
 * deletes them. Each open function packs its arguments into a HudLayoutArgs, and Open has the
 * registry's factory build the screen, stores it and finishes the setup. Closing just marks a
 * screen finished; Update later takes it out of its slot and deletes it, so pointers stay valid
 * between updates. Layered windows also hold an entry in the information stack, where the entry
 * index decides the GUI layer and therefore which window is in front. Keys go down through the
 * screens from the top one, by root layer and then opening order.
 */
#include "hud/HudLayoutManager.h"

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUITypes.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudTutorialManager.h"

// Set by the constructor and cleared by the destructor of the manager it points to, so it is null
// before the first manager exists and users test or assume that accordingly.
HudLayoutManager* g_HudLayoutManager = nullptr;

namespace {

// Played by FinishOpenLayout on layered windows alone; a screen of another kind opened with
// animate set gets no animation from the manager.
constexpr const char* OPEN_ANIM = "AlphaInAnim";

// The type id is compared before the static_cast, so a screen whose GetMiniView returns some other
// widget, or nothing, yields null instead of a wrongly typed pointer.
GUIMiniView* mini_view_of(GUIObject* object) {
    return object != nullptr && object->GetTypeId() == GUITYPE_MINI_VIEW ? static_cast<GUIMiniView*>(object) : nullptr;
}

// A null screen, a screen without a root and a missing engine all give -1, which is below any real
// layer. Callers use that value to pass over such screens without a separate test.
int root_layer(HudLayout* layout) {
    GUIObject* root = layout != nullptr ? layout->GetRoot() : nullptr;
    HelixEngine* engine = HelixEngine::GetInstance();
    return root != nullptr && engine != nullptr ? engine->GetGUIObjectLayer(root) : -1;
}

// Among the open screens `take` accepts, the one whose root is on the highest GUI layer (the
// first of equals); a screen without a root never wins.
template <typename Take>
HudLayout* top_by_root_layer(HudLayout* const (&layouts)[HudLayoutManager::LAYOUT_SLOTS], Take take) {
    HudLayout* best = nullptr;
    // Starting at -1 and comparing with a strict "greater" gives both tie rules: with layers -1,
    // 6, 9, 9 in slot order the third screen wins, and the fourth does not replace it.
    int bestLayer = -1;
    for (HudLayout* layout : layouts) {
        if (layout == nullptr || !take(layout))
            continue;
        const int layer = root_layer(layout);
        if (layer > bestLayer) {
            best = layout;
            bestLayer = layer;
        }
    }
    return best;
}

// Fills the three fields common to all open functions. The form is the bit Open tests against the
// registry entry, so it has to match the group of fields the caller sets afterwards.
HudLayoutArgs args_of(int type, uint32_t form, bool animate) {
    HudLayoutArgs args;
    args.m_Type = type;
    args.m_Form = form;
    args.m_Animate = animate;
    return args;
}

}  // namespace

HudLayoutManager::HudLayoutManager() { g_HudLayoutManager = this; }

// Deletes the screens still open at once, without animations or OnBack. The shared pointers go
// first, so that code run by a screen's destructor cannot reach a half-dismantled manager or
// stack.
HudLayoutManager::~HudLayoutManager() {
    // A newer manager may have registered itself already; its pointer must survive the end of this
    // one.
    if (g_HudLayoutManager == this)
        g_HudLayoutManager = nullptr;
    for (int i = 0; i < INFO_STACK_ENTRIES; ++i) {
        m_StackRoots[i] = nullptr;
        m_StackLayouts[i] = nullptr;
    }
    m_FocusWindow = nullptr;
    for (HudLayout*& slot : m_Layouts) {
        HudLayout* layout = slot;
        // The slot is emptied before the delete, so a search made from inside the destructor does
        // not find the screen being destroyed.
        slot = nullptr;
        delete layout;
    }
}

int HudLayoutManager::RootLayer(HudLayout* layout) { return root_layer(layout); }

// OnBack returning true means the screen dealt with the request itself and stays open. Otherwise
// CloseNow sets the finished flag, and the object lives on until the next Update.
void HudLayoutManager::CloseUnlessHeld(HudLayout* layout) {
    if (!layout->OnBack())
        layout->CloseNow();
}

// ---- Opening --------------------------------------------------------------------------------------

int HudLayoutManager::FindFreeSlot() const {
    // The lowest empty slot is taken, so slot order says nothing about age once screens have
    // closed; m_OpenOrder records the age instead.
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] == nullptr)
            return i;
    return -1;
}

// The common path of all open functions. Null means that no screen was added: the table is full,
// the type is unknown or does not support this form, or the factory declined.
HudLayout* HudLayoutManager::Open(HudLayoutArgs& args) {
    // Tested before the factory runs, so a full table does not build a screen just to delete it.
    if (FindFreeSlot() < 0)
        return nullptr;
    const HudLayoutEntry* entry = HudLayoutRegistry::Find(args.m_Type);
    // m_Forms is a set of bits. A type registered for OpenLayout alone is refused when opened with
    // an argument, because its factory would not find the fields it expects.
    if (entry == nullptr || (entry->m_Forms & args.m_Form) == 0) {
        engine_log("HudLayoutManager Error : Unknown Layout type");
        return nullptr;
    }
    HudLayout* layout = entry->m_Factory(args);
    if (layout == nullptr)
        return nullptr;
    // A constructor may itself have opened screens into the slot found before.
    const int slot = FindFreeSlot();
    // Reached when the constructor opened other screens and they used up the slots. The new screen
    // is not in the table yet, so it has to be deleted here or nobody would own it.
    if (slot < 0) {
        engine_log("HudLayoutManager: no slot left for layout type %d", args.m_Type);
        delete layout;
        return nullptr;
    }
    // Stored before FinishOpenLayout, which fetches the screen back by its slot. From here on the
    // manager owns it.
    m_Layouts[slot] = layout;
    FinishOpenLayout(slot, args.m_Type, args.m_Animate);
    return layout;
}

// Setup that needs the screen to be in its slot: the type, the opening order, the stack entry and
// the opening animation.
void HudLayoutManager::FinishOpenLayout(int slot, int type, bool animate) {
    HudLayout* layout = GetLayout(slot);
    if (layout == nullptr)
        return;
    // The type is passed along because the screen's own type field is set just after this call; a
    // search by type made inside it should not count on finding the new screen.
    if (g_HudTutorialManager != nullptr)
        g_HudTutorialManager->OnLayoutOpened(type);
    layout->SetType(type);
    // Counts up from 1 and is never reused, so the larger number is the later screen.
    // NextScreenDown uses it to separate screens whose roots share a layer.
    m_OpenOrder[slot] = ++m_OpenCount;
    if (layout->IsLayered()) {
        // Raised here and in InfoMoveToTop, the two places where a window comes to the front.
        ++m_WindowsFronted;
        GUIObject* root = layout->GetRoot();
        // Takes the first empty entry, the same one GetFreeInfoLayer turns into a layer. A window
        // that got INFO_FIRST_LAYER + 2 while building therefore lands in entry 2, and layer and
        // entry agree.
        for (int i = 0; i < INFO_STACK_ENTRIES && root != nullptr; ++i) {
            if (m_StackRoots[i] == nullptr) {
                m_StackRoots[i] = root;
                m_StackLayouts[i] = layout;
                break;
            }
        }
        if (animate)
            layout->PlayAnim(OPEN_ANIM);
    }
    WarpPointerToLayout(layout, type);
}

HudLayout* HudLayoutManager::OpenLayout(int type, bool animate) {
    // These types open nothing on purpose. Returning early keeps them from being logged as unknown
    // by Open.
    if (type == LAYOUT_NOTHING_8 || type == LAYOUT_NOTHING_16)
        return nullptr;
    HudLayoutArgs args = args_of(type, HUD_OPEN_LAYOUT, animate);
    return Open(args);
}

HudLayout* HudLayoutManager::OpenLayoutWithArg(int type, int argument, bool animate) {
    // As in OpenLayout, a type that means "no screen" for this form ends before the registry
    // lookup and its error message.
    if (type == LAYOUT_NOTHING_18)
        return nullptr;
    HudLayoutArgs args = args_of(type, HUD_OPEN_WITH_ARG, animate);
    args.m_A = argument;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenLayoutWithString(int type, const char* string, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_WITH_STRING, animate);
    args.m_Text = string;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenLayoutWithTwoArgs(int type, int a, int b, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_WITH_TWO_ARGS, animate);
    args.m_A = a;
    args.m_B = b;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenWarning(int type, const char* text, bool animate, float seconds) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_WARNING, animate);
    args.m_Text = text;
    args.m_Seconds = seconds;
    return Open(args);
}

// Shares the HUD_OPEN_WARNING form with OpenWarning, so the same factory builds both; m_A is what
// tells a notice from a warning.
HudLayout* HudLayoutManager::OpenNotice(int type, const char* text, bool animate, float seconds) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_WARNING, animate);
    args.m_Text = text;
    args.m_A = 1;  // LO_WARNING_NOTICE
    args.m_Seconds = seconds;
    return Open(args);
}

// Has a form of its own because m_A, m_B and m_C carry a position here, whereas a notice uses m_A
// as its kind.
HudLayout* HudLayoutManager::OpenWarningAt(int type, const char* text, int x, int y, int z, bool animate,
                                           float seconds) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_WARNING_AT, animate);
    args.m_Text = text;
    args.m_A = x;
    args.m_B = y;
    args.m_C = z;
    args.m_Seconds = seconds;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenSelector(int type, const char* prefix, int a, int b, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_SELECTOR, animate);
    args.m_Prefix = prefix;
    args.m_A = a;
    args.m_B = b;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenDialog(int type, const char* text, int flag, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_DIALOG, animate);
    args.m_Text = text;
    args.m_A = flag;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenYesNoDialog(int type, const char* question, const char* prefix, int kind,
                                             bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_YES_NO_DIALOG, animate);
    args.m_Text = question;
    args.m_Prefix = prefix;
    args.m_A = kind;
    return Open(args);
}

// The requester travels in m_Prefix and the text to edit in m_Text; mixing them up would still
// compile, since both are plain strings.
HudLayout* HudLayoutManager::OpenKeyboard(int type, const char* requester, const char* initialText, int lengthLimit,
                                          int mode, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_KEYBOARD, animate);
    args.m_Prefix = requester;
    args.m_Text = initialText;
    args.m_A = lengthLimit;
    args.m_B = mode;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenButtonSelector(int type, const char* prefix, const ButtonSelectorSource* entries,
                                                int variant, int selected, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_BUTTON_SELECTOR, animate);
    args.m_Prefix = prefix;
    args.m_Source = entries;
    args.m_A = variant;
    args.m_B = selected;
    return Open(args);
}

// Fills the same fields as OpenButtonSelector. The form bit alone tells the factory that the
// source is an owner and not a list of entries.
HudLayout* HudLayoutManager::OpenButtonSelectorWithObject(int type, const char* prefix,
                                                          const ButtonSelectorSource* owner, int variant, int selected,
                                                          bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_BUTTON_SELECTOR_WITH_OBJECT, animate);
    args.m_Prefix = prefix;
    args.m_Source = owner;
    args.m_A = variant;
    args.m_B = selected;
    return Open(args);
}

// The args hold the address of the caller's locator and are gone when this function returns, so a
// screen has to copy whatever it needs later.
HudLayout* HudLayoutManager::OpenInfoLayout(int type, const Locator& locator, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_INFO_LAYOUT, animate);
    args.m_Locator = &locator;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenParkWindow(int type, const Locator& locator, int firstTab, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_PARK_WINDOW, animate);
    args.m_Locator = &locator;
    args.m_A = firstTab;
    return Open(args);
}

// The object's type is lost in the void pointer and nothing here checks it: the caller has to pass
// the kind of object that the screen type expects.
HudLayout* HudLayoutManager::OpenInfoLayoutForObject(int type, const void* object, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_INFO_LAYOUT_FOR_OBJECT, animate);
    args.m_Object = object;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenGuestWindowAtTab(int type, const void* object, int firstTab, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_GUEST_WINDOW_AT_TAB, animate);
    args.m_Object = object;
    args.m_A = firstTab;
    return Open(args);
}

// The construction state is handed over by address, as the locator of OpenInfoLayout is, and
// belongs to the caller.
HudLayout* HudLayoutManager::OpenRideConstruction(int type, const RideConstructionState& state, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_RIDE_CONSTRUCTION, animate);
    args.m_Construction = &state;
    return Open(args);
}

HudLayout* HudLayoutManager::OpenMessageWindow(int type, const NewsDisplayRecord& message, bool animate) {
    HudLayoutArgs args = args_of(type, HUD_OPEN_MESSAGE_WINDOW, animate);
    args.m_Message = &message;
    return Open(args);
}

// ---- Closing and finding -----------------------------------------------------------------------------

void HudLayoutManager::CloseLayout(HudLayout* layout) {
    if (layout != nullptr)
        layout->MarkFinished();
}

void HudLayoutManager::CloseLayoutsOfType(int type) {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetLayoutId() == type)
            layout->MarkFinished();
}

// Each match loses its input now but finishes when its animation ends, so it keeps its slot for
// some frames longer than with CloseLayoutsOfType.
void HudLayoutManager::CloseLayoutsOfTypeWithAnim(int type, const char* animation) {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetLayoutId() == type)
            layout->CloseWithAnim(animation);
}

// True means that a window was asked to close, not that it did: OnBack may have held it open.
// MakeRoomForInfoWindow checks the result for that reason.
bool HudLayoutManager::CloseOldestInfoLayout() {
    // Raising a window moves it to the top of the stack, so the lowest layer belongs to the window
    // that has gone longest without being raised, which need not be the first one opened.
    HudLayout* oldest = FindBottomInfoWindow();
    if (oldest == nullptr) {
        if (g_HudManager != nullptr)
            g_HudManager->ShowWarning("Too many info boxes", 2.0f);
        return false;
    }
    ClearRideReopen();
    CloseUnlessHeld(oldest);
    return true;
}

// Returns whether another information window may be opened now. Below MAX_INFO_WINDOWS nothing is
// closed; at the limit one window must really finish, or the answer is false.
bool HudLayoutManager::MakeRoomForInfoWindow() {
    if (CountLayoutsOfCategory(HUD_CATEGORY_INFO) < MAX_INFO_WINDOWS)
        return true;
    // Remembered before the close so that its finished flag can be read afterwards. The pointer is
    // still good then, because closing does not delete.
    HudLayout* oldest = FindBottomInfoWindow();
    return CloseOldestInfoLayout() && oldest != nullptr && oldest->IsFinished();
}

// Windows that are layered but not focusable are left open, and a focusable one can still keep
// itself open through OnBack.
void HudLayoutManager::CloseFocusableWindows() {
    for (HudLayout* layout : m_Layouts) {
        if (layout != nullptr && layout->IsLayered() && layout->IsFocusable()) {
            ClearRideReopen();
            CloseUnlessHeld(layout);
        }
    }
}

// Returns the match in the lowest slot, which is neither the oldest nor the topmost by rule. A
// finished screen is returned too until Update removes it.
HudLayout* HudLayoutManager::FindLayout(int type) const {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetLayoutId() == type)
            return layout;
    return nullptr;
}

int HudLayoutManager::CountLayoutsOfType(int type) const {
    int count = 0;
    for (HudLayout* layout : m_Layouts)
        count += layout != nullptr && layout->GetLayoutId() == type;
    return count;
}

// Finished screens count until Update has removed them, so closing one does not lower the number
// within the same frame.
int HudLayoutManager::CountLayoutsOfCategory(int category) const {
    int count = 0;
    for (HudLayout* layout : m_Layouts)
        count += layout != nullptr && layout->GetCategory() == category;
    return count;
}

// HasSubject is needed besides the comparison: a window that never got a subject holds id 0, and a
// search for subject 0 would otherwise match it.
HudLayout* HudLayoutManager::FindLayoutByCategoryAndSubject(int category, uint64_t subject) const {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetCategory() == category && layout->HasSubject() &&
            layout->GetSubject() == subject)
            return layout;
    return nullptr;
}

HudLayout* HudLayoutManager::FindTopLayoutOfCategoryAt(int category, const MthVector2& point) const {
    return top_by_root_layer(
        m_Layouts, [&](HudLayout* layout) { return layout->GetCategory() == category && layout->HitTest(point); });
}

HudLayout* HudLayoutManager::FindTopLayeredLayout() const {
    return top_by_root_layer(m_Layouts, [](HudLayout* layout) { return layout->IsLayered(); });
}

// The modal screen wins when both are on the same layer. With the modal on layer 9 it is returned
// over a window on 9 or 8, but a window on 10 makes the result null.
HudLayout* HudLayoutManager::FindModalOverWindows() const {
    HudLayout* modal = top_by_root_layer(m_Layouts, [](HudLayout* l) { return !l->IsFinished() && l->IsModal(); });
    HudLayout* window = FindTopLayeredLayout();
    return modal != nullptr && (window == nullptr || root_layer(modal) >= root_layer(window)) ? modal : nullptr;
}

// An answered question stays in its slot until the next Update. Leaving out finished ones lets
// keys reach the other screens again straight away.
HudLayout* HudLayoutManager::FindOpenQuestion() const {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && !layout->IsFinished() && layout->GetLayoutId() == LAYOUT_DIALOG_YES_NO)
            return layout;
    return nullptr;
}

HudLayout* HudLayoutManager::FindBottomInfoWindow() const {
    HudLayout* best = nullptr;
    // This start value is never compared, because the first window with a root is taken through
    // the null test on best.
    int bestLayer = 0;
    for (HudLayout* layout : m_Layouts) {
        if (layout == nullptr || !layout->IsLayered() || layout->GetCategory() != HUD_CATEGORY_INFO)
            continue;
        const int layer = RootLayer(layout);
        // A window without a root has layer -1 and would always be the lowest, so it is excluded
        // explicitly.
        if (layer >= 0 && (best == nullptr || layer < bestLayer)) {
            best = layout;
            bestLayer = layer;
        }
    }
    return best;
}

HudLayout* HudLayoutManager::FindReadyRideWindow() const {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetLayoutId() == LAYOUT_INFO_RIDE && layout->IsSubjectReady() &&
            layout->GetCurrentTab() == 0)
            return layout;
    return nullptr;
}

bool HudLayoutManager::IsPointOverLayout(const MthVector2& point) const {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->HitTest(point))
            return true;
    return false;
}

// The range test depends on the order of the layout type constants: a type inserted between the
// colour and speed selectors becomes a pop-up here without further changes.
bool HudLayoutManager::IsPointOverPopup(const MthVector2& point) const {
    for (HudLayout* layout : m_Layouts) {
        if (layout == nullptr)
            continue;
        const int type = layout->GetLayoutId();
        const bool popup = (type >= LAYOUT_COLOUR_SELECTOR && type <= LAYOUT_SPEED_SELECTOR) || type == LAYOUT_KEYBOARD;
        if (popup && layout->HitTest(point))
            return true;
    }
    return false;
}

// Works in two passes: the first finds the highest layered window whose mini view is under the
// point, the second drops it when any higher screen also covers that point.
GUIObject* HudLayoutManager::FindMiniViewAtPoint(const MthVector2& point) const {
    HudLayout* candidate = nullptr;
    int bestLayer = -1;
    for (HudLayout* layout : m_Layouts) {
        if (layout == nullptr || !layout->IsLayered() || !layout->HitTest(point))
            continue;
        const int layer = RootLayer(layout);
        // The window's layer counts only if its mini view is hit. A window hit elsewhere does not
        // become the candidate here; it is the second pass that lets it block the one below.
        if (layer > bestLayer && layout->GetMiniView() != nullptr && layout->MiniViewHitTest(point)) {
            candidate = layout;
            bestLayer = layer;
        }
    }
    if (candidate == nullptr)
        return nullptr;
    // A higher window over the same point covers the mini view.
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout != candidate && RootLayer(layout) > bestLayer && layout->HitTest(point))
            return nullptr;
    return candidate->GetMiniView();
}

// Returns the draw view index of the highest window with a real mini view, and 0 when there is
// none, so 0 alone does not prove that a mini view is open.
int HudLayoutManager::FindTopMiniView() const {
    HudLayout* top = top_by_root_layer(m_Layouts, [](HudLayout* layout) {
        return layout->IsLayered() && layout->HasMiniView() && mini_view_of(layout->GetMiniView()) != nullptr;
    });
    return top != nullptr ? mini_view_of(top->GetMiniView())->GetDrawViewIndex() : 0;
}

bool HudLayoutManager::AnyLayoutBusy() const {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && (layout->IsBusy() || layout->IsBusyAlt()))
            return true;
    return false;
}

bool HudLayoutManager::IsParkWindowInOverlayMode() const {
    HudLayout* park = FindLayout(LAYOUT_INFO_PARK);
    return park != nullptr && park->HasOverlayMode();
}

// ---- Broadcasts -----------------------------------------------------------------------------------

void HudLayoutManager::RefreshLayoutsOfType(int type) {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetLayoutId() == type)
            layout->Refresh();
}

void HudLayoutManager::RefreshLayoutsOfCategory(int category) {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetCategory() == category)
            layout->Refresh();
}

void HudLayoutManager::SetInputEnabledAll(bool enabled) {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr)
            layout->SetInputEnabled(enabled);
}

void HudLayoutManager::SetVisibleAll(bool visible) {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr)
            layout->SetVisible(visible);
}

// The slot is read afresh at each step, so a handler may open a screen during the loop: one placed
// in a later slot gets the notification as well, one in an earlier slot does not.
void HudLayoutManager::NotifyAll(int kind, const char* name, const char* text) {
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr)
            m_Layouts[i]->OnNotify(kind, name, text);
}

// Every screen gets the event, with none of the raising, drag tracking or front flag bookkeeping
// that OnEvent does.
void HudLayoutManager::BroadcastGuiEvent(GUIObject* sender, int eventType) {
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr)
            m_Layouts[i]->OnEvent(sender, eventType);
}

void HudLayoutManager::ResetTutorialHints() {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetLayoutId() == LAYOUT_TUTORIAL_HINT)
            layout->SelectTab(0);
}

void HudLayoutManager::UpdateMiniViews() {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->IsLayered())
            if (GUIMiniView* mini = mini_view_of(layout->GetMiniView()))
                mini->RefreshView();
}

// Unlike UpdateMiniViews this includes screens that are not layered, so no open screen is passed
// over when the mini views have to let go of their game views.
void HudLayoutManager::ReleaseAllMiniViews() {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr)
            layout->ReleaseMiniView();
}

// Takes dragging away from both drag views of all layered windows, the state from which
// BringToFront makes one window draggable again.
void HudLayoutManager::UnhighlightAll() {
    for (HudLayout* layout : m_Layouts) {
        if (layout == nullptr || !layout->IsLayered())
            continue;
        if (GUIObject* view = layout->GetDragView())
            view->SetDraggable(false);
        if (GUIObject* view = layout->GetDragView2())
            view->SetDraggable(false);
    }
}

// Clears dragging and the front flag together; a window that kept its draggable views without
// being in front would break the rule that only the front window can be dragged.
void HudLayoutManager::ClearFrontAll() {
    UnhighlightAll();
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->IsLayered())
            layout->SetFrontmost(false);
}

// ---- Arrangement and the information stack ------------------------------------------------------------

void HudLayoutManager::ArrangeInfoLayouts(int slot) {
    if (slot != -1)
        m_InfoWindowCount = CountLayoutsOfCategory(HUD_CATEGORY_INFO);
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr && m_Layouts[i]->GetCategory() == HUD_CATEGORY_INFO)
            m_Layouts[i]->SlideToStackSlot(slot);
}

void HudLayoutManager::RestoreInfoLayouts() {
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->GetCategory() == HUD_CATEGORY_INFO)
            layout->SlideBack();
}

// The park window is skipped, while other layered windows take part even when they are not
// information windows, unlike in ArrangeInfoLayouts.
void HudLayoutManager::StackAllLayered() {
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr && m_Layouts[i]->IsLayered() && m_Layouts[i]->GetLayoutId() != LAYOUT_INFO_PARK)
            m_Layouts[i]->SlideToStackSlot(-1);
}

// Only looks and reserves nothing: the entry stays free until FinishOpenLayout or InfoMoveToTop
// fills it. A full stack gives -1.
int HudLayoutManager::GetFreeInfoLayer() const {
    for (int i = 0; i < INFO_STACK_ENTRIES; ++i)
        if (m_StackRoots[i] == nullptr)
            return INFO_FIRST_LAYER + i;
    return -1;
}

// Closes the lowest gap by moving the entries above it down one place. A, empty, C, D becomes A,
// C, D, empty, and the roots of C and D each drop one layer. One call closes one gap, so it has to
// follow each removal.
void HudLayoutManager::CompactInfoStack() {
    int gap = -1;
    for (int i = 0; i < INFO_STACK_ENTRIES && gap < 0; ++i)
        if (m_StackRoots[i] == nullptr)
            gap = i;
    // No gap means nothing to move, and neither does a gap in the last entry, which has nothing
    // above it.
    if (gap < 0 || gap > INFO_STACK_ENTRIES - 2)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    for (int i = gap; i < INFO_STACK_ENTRIES - 1; ++i) {
        m_StackRoots[i] = m_StackRoots[i + 1];
        m_StackLayouts[i] = m_StackLayouts[i + 1];
        // The layer must follow the entry; otherwise the drawing order and the order in the stack
        // would drift apart.
        if (m_StackRoots[i] != nullptr && engine != nullptr)
            engine->MoveGUIObjectToLayer(m_StackRoots[i], INFO_FIRST_LAYER + i);
    }
    // The last entry was copied down and not moved, so without this its window would be in the
    // stack twice.
    m_StackRoots[INFO_STACK_ENTRIES - 1] = nullptr;
    m_StackLayouts[INFO_STACK_ENTRIES - 1] = nullptr;
}

// Removes the window and adds it again at the end. With A, B, C in the stack, raising B gives A,
// C, B, with B on INFO_FIRST_LAYER + 2. A root that was not in the stack is simply added.
void HudLayoutManager::InfoMoveToTop(GUIObject* root, HudLayout* layout) {
    if (root == nullptr)
        return;
    ++m_WindowsFronted;
    for (int i = 0; i < INFO_STACK_ENTRIES; ++i) {
        if (m_StackRoots[i] == root) {
            m_StackRoots[i] = nullptr;
            m_StackLayouts[i] = nullptr;
            // Has to come before the search for an empty entry: with the gap still open the window
            // would go straight back to its old place.
            CompactInfoStack();
            break;
        }
    }
    for (int i = 0; i < INFO_STACK_ENTRIES; ++i) {
        if (m_StackRoots[i] == nullptr) {
            m_StackRoots[i] = root;
            m_StackLayouts[i] = layout;
            if (HelixEngine* engine = HelixEngine::GetInstance())
                engine->MoveGUIObjectToLayer(root, INFO_FIRST_LAYER + i);
            return;
        }
    }
    // Reached when all entries are taken by other windows; this root then keeps the layer it had.
    engine_log("HudLayoutManager InfoMoveToTop Error : Could not re-add object");
}

// Called before a finished screen is deleted, so the stack does not keep its pointers. A screen
// that was never layered matches no entry and nothing changes.
void HudLayoutManager::RemoveFromInfoStack(HudLayout* layout) {
    for (int i = 0; i < INFO_STACK_ENTRIES; ++i) {
        if (m_StackLayouts[i] == layout) {
            m_StackRoots[i] = nullptr;
            m_StackLayouts[i] = nullptr;
            CompactInfoStack();
            return;
        }
    }
}

// Tells whether the given rectangle meets the title strip of another layered window, and returns
// the strip's lower y or NO_TITLE_BAR. At scale 1, a window 100 wide and 80 high at (200, 300) has
// its strip from y 320 to 340 and x 150 to 250; a rectangle from (140, 330), 30 by 20, meets it
// and 320 is returned.
float HudLayoutManager::FindOverlappingTitleBar(GUIObject* self, float x, float y, float width, float height) const {
    const float s = HelixEngine::GetInstance() != nullptr ? HelixEngine::GetInstance()->GetUIScale() : 1.0f;
    for (HudLayout* layout : m_Layouts) {
        GUIObject* other = layout != nullptr && layout->IsLayered() ? layout->GetRoot() : nullptr;
        if (other == nullptr || other == self)
            continue;
        MthVector2 at{0.0f, 0.0f};
        other->GetPosition(&at);
        const float w = other->GetWidth();
        // Positions are screen units and give the centre of the root, while widths and heights are
        // unscaled, so only the sizes are multiplied by the UI scale.
        const float left = at.x - s * w / 2.0f;
        const float line = at.y + s * other->GetHeight() / 2.0f - 20.0f * s;
        // The y comparisons are strict, so a rectangle that ends exactly at the returned line no
        // longer meets that strip and a window can be placed flush against it.
        if (left <= x + width && x <= left + s * w && y < line + 20.0f * s && y + height > line)
            return line;
    }
    return NO_TITLE_BAR;
}

// ---- Input relays ---------------------------------------------------------------------------------------

void HudLayoutManager::OnTouchBegan(int index, const MthVector2& position) {
    // Touches go to all screens in slot order, whatever lies on top; whether a touch concerns a
    // screen is for that screen to decide.
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr)
            m_Layouts[i]->OnTouchBegan(index, position);
}

void HudLayoutManager::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr)
            m_Layouts[i]->OnTouchMoved(index, from, to);
}

void HudLayoutManager::OnTouchEnded(int index, const MthVector2& position) {
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr)
            m_Layouts[i]->OnTouchEnded(index, position);
}

void HudLayoutManager::OnEvent(GUIObject* sender, int eventType) {
    // While a view is dragged in the mouse UI the whole event is dropped, before m_FocusMode is
    // touched and before any window can be raised.
    if (g_HudManager != nullptr && g_HudManager->IsMouseUI() && g_HudManager->IsViewDragging())
        return;
    // m_FocusMode is 1 from the start of a drag to its end; other events leave it alone.
    if (eventType == GUI_EVENT_DRAG_START)
        m_FocusMode = 1;
    else if (eventType == GUI_EVENT_DRAG_END)
        m_FocusMode = 0;
    for (int i = 0; i < LAYOUT_SLOTS; ++i) {
        HudLayout* layout = m_Layouts[i];
        if (layout == nullptr)
            continue;
        // Raising comes before the screen's own handling, so a handler that reacts to this press
        // already finds its window in front.
        if (layout->IsLayered() && eventType == GUI_EVENT_PRESS && layout->OwnsWidget(sender)) {
            // Pressing a window in mid-slide stops it where it is. Back in the idle state it no
            // longer answers SlideBack, so it is not pulled away from under the player's finger.
            if (layout->IsSliding())
                layout->SetAnimState(HUD_ANIM_IDLE);
            layout->BringToFront();
        }
        layout->OnEvent(sender, eventType);
        // Written after the screen has handled the event. During OnEvent the flag therefore still
        // tells whether the window was in front at the previous event, which separates a press
        // that raises a window from one on a window already in front.
        layout->SetFrontAtEvent(layout->IsFrontmost());
    }
}

// The screens hear the key first; then come the window actions, but only while the HUD allows
// hotkeys. An open question ends the handling early, and a modal screen on top changes what the
// close keys reach.
void HudLayoutManager::OnInputPressed(int keyCode, int modifiers) {
    // Has to be reset before the relay: it is read further down to see whether a screen took the
    // cancel key during this very press.
    m_CancelKeyTaken = 0;
    // Fixed before the relay, so that a question opened by one screen's handler does not cut off
    // the screens in later slots from the same press.
    const bool asked = FindOpenQuestion() != nullptr;
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr && (!asked || m_Layouts[i]->GetLayoutId() == LAYOUT_DIALOG_YES_NO))
            m_Layouts[i]->OnInputPressed(keyCode, modifiers);
    HudManager* hud = g_HudManager;
    if (hud == nullptr || !hud->CanUseHotkeys())
        return;
    // A question takes no key of the screens under it: Escape (and the window-close key) answer
    // it as its cancel button does, any other key does nothing.
    if (HudLayout* question = FindOpenQuestion()) {
        // A question that is still fading takes no answer, but the key is used up all the same by
        // the return below.
        if ((hud->IsKeyForAction(keyCode, 0) || hud->IsKeyForAction(keyCode, HUD_ACTION_CANCEL_CONSTRUCTION)) &&
            question->AcceptsInput())
            CancelTopScreen();
        return;
    }
    // A modal screen over the windows (a list, a page, a save screen) keeps the window keys from
    // the windows under it, which the player cannot see: Backspace closes what is on top, as
    // Escape does, and the close-all key closes nothing.
    HudLayout* const modal = FindModalOverWindows();
    bool cancelled = false;
    if (modal == nullptr && hud->IsKeyForAction(keyCode, 1)) {
        // One sound is played for the whole group, and none when there was no window to close.
        bool any = false;
        for (HudLayout* layout : m_Layouts) {
            if (layout != nullptr && layout->IsLayered() && layout->IsFocusable()) {
                ClearRideReopen();
                CloseUnlessHeld(layout);
                any = true;
            }
        }
        if (any)
            hud->PlayReleaseSoundCentred();
    }
    if (hud->IsKeyForAction(keyCode, 0)) {
        // A window action 1 just closed is still in its slot and may be the top one.
        HudLayout* top = FindTopLayeredLayout();
        if (modal != nullptr) {
            // Not while it fades in or out: a press then had closed the window under it.
            if (modal->AcceptsInput())
                CancelTopScreen();
            // Set even when the modal screen ignored the key, so that a key bound to both actions
            // does not go on to the cancel step below.
            cancelled = true;
        } else if (top != nullptr && top->IsFocusable()) {
            hud->PlayReleaseSoundCentred();
            CloseUnlessHeld(top);
        } else if (top != nullptr) {
            // A window the window keys do not close (an editor stage's) is on top: the key goes
            // to the screens as Escape does, so a menu over it closes first and the window
            // may have a way back of its own.
            CancelTopScreen();
            cancelled = true;
        }
    }
    // On a desktop Escape closes what is on top: the cancel key a construction window did not
    // take for its tool goes to the screens (once a press, should one key do both).
    if (!cancelled && m_CancelKeyTaken == 0 && hud->IsKeyForAction(keyCode, HUD_ACTION_CANCEL_CONSTRUCTION))
        CancelTopScreen();
    // Sends the information windows to the snap column; SlideToSnapPos acts on idle windows alone,
    // so pressing again does not restart a slide.
    if (hud->IsKeyForAction(keyCode, 33)) {
        hud->PlayReleaseSoundCentred();
        for (HudLayout* layout : m_Layouts)
            if (layout != nullptr && layout->GetCategory() == HUD_CATEGORY_INFO)
                layout->SlideToSnapPos();
    }
    // The counterpart of the snap action: windows that are sliding to or resting at their target
    // return home, the others do not move.
    if (hud->IsKeyForAction(keyCode, 34)) {
        hud->PlayReleaseSoundCentred();
        for (HudLayout* layout : m_Layouts)
            if (layout != nullptr && layout->GetCategory() == HUD_CATEGORY_INFO)
                layout->SlideBack();
    }
}

// Returns the slot of the highest screen not asked yet and marks it, or -1 when none is left. With
// layers 5, 7, 7 in slots 0 to 2, opened in that order, repeated calls give 2, 1, 0 and then -1.
int HudLayoutManager::NextScreenDown(bool (&asked)[LAYOUT_SLOTS]) const {
    int top = -1;
    for (int i = 0; i < LAYOUT_SLOTS; ++i) {
        HudLayout* layout = m_Layouts[i];
        // Finished screens and those with input off are skipped without being marked, so a key
        // passes through a screen that is fading out.
        if (asked[i] || layout == nullptr || !layout->AcceptsInput())
            continue;
        // Screens without a root count as layer -1 and are asked after all those that have one;
        // among themselves the latest comes first.
        if (top < 0 || RootLayer(layout) > RootLayer(m_Layouts[top]) ||
            (RootLayer(layout) == RootLayer(m_Layouts[top]) && m_OpenOrder[i] > m_OpenOrder[top]))
            top = i;
    }
    if (top >= 0)
        asked[top] = true;
    return top;
}

// Offers the cancel request downwards until a screen takes it. The top screen is looked up anew
// each round, so changes made by a screen that declined are respected, and the asked marks keep
// the loop from returning to it.
bool HudLayoutManager::CancelTopScreen() {
    bool asked[LAYOUT_SLOTS] = {};
    for (int round = 0; round < LAYOUT_SLOTS; ++round) {
        const int top = NextScreenDown(asked);
        if (top < 0)
            return false;
        HudLayout* layout = m_Layouts[top];
        // A focusable window always ends the search, even if OnBack keeps it open; otherwise the
        // same press would close the window beneath it.
        if (layout->IsLayered() && layout->IsFocusable()) {
            if (g_HudManager != nullptr)
                g_HudManager->PlayReleaseSoundCentred();
            ClearRideReopen();
            CloseUnlessHeld(layout);
            return true;
        }
        if (layout->OnCancelKey())
            return true;
    }
    return false;
}

// The search shared by the confirm and step keys. It takes a plain function pointer, so the
// lambdas passed in cannot capture and the key's direction travels in value.
bool HudLayoutManager::AskTopScreens(bool (*ask)(HudLayout* layout, int value), int value) {
    bool asked[LAYOUT_SLOTS] = {};
    for (int round = 0; round < LAYOUT_SLOTS; ++round) {
        const int top = NextScreenDown(asked);
        if (top < 0)
            return false;
        HudLayout* layout = m_Layouts[top];
        // Where CancelTopScreen closes a focusable window, this stops: the key must not work on a
        // screen hidden beneath the window.
        if (layout->IsLayered() && layout->IsFocusable())
            return false;
        if (ask(layout, value))
            return true;
    }
    return false;
}

bool HudLayoutManager::ConfirmTopScreen() {
    return AskTopScreens([](HudLayout* layout, int) { return layout->OnConfirmKey(); }, 0);
}

// A way of 0 passes through unchanged, so this also answers whether some screen would take the
// step keys.
bool HudLayoutManager::StepTopScreen(int way) {
    return AskTopScreens([](HudLayout* layout, int value) { return layout->OnStepKey(value); }, way);
}

bool HudLayoutManager::StepTopScreenAcross(int way) {
    return AskTopScreens([](HudLayout* layout, int value) { return layout->OnStepAcrossKey(value); }, way);
}

// Not narrowed to an open question as presses are: a screen that heard a press before the question
// appeared still hears the key let go.
void HudLayoutManager::OnInputReleased(int keyCode, int modifiers) {
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr)
            m_Layouts[i]->OnInputReleased(keyCode, modifiers);
}

// Picks one screen in order of preference: a modal page, then the highest window in the
// information stack, then any other unfinished screen, each only if the pointer is over it.
HudLayout* HudLayoutManager::FindWheelTarget(const MthVector2& pointer) const {
    HudLayout* target = nullptr;
    // The stack runs from the lowest layer to the highest, so keeping the last hit gives the
    // window on top without comparing layers.
    for (HudLayout* layout : m_StackLayouts)
        if (layout != nullptr && layout->HitTest(pointer))
            target = layout;
    // A modal page under the pointer takes the wheel over any window.
    for (HudLayout* layout : m_Layouts)
        if (layout != nullptr && layout->IsModal() && layout->HitTest(pointer))
            target = layout;
    // Else the frontmost other screen under the pointer (a pop-up list, a bar's panel): every
    // list on a desktop scrolls with the wheel.
    if (target == nullptr) {
        int frontLayer = -1;
        for (HudLayout* layout : m_Layouts) {
            if (layout == nullptr || layout->IsFinished() || !layout->HitTest(pointer))
                continue;
            const GUIObject* root = layout->GetRoot();
            // A screen without a root counts as layer 0 here, not -1, so it can still be chosen
            // when nothing else lies under the pointer.
            const int layer = root != nullptr ? root->GetLayer() : 0;
            // Equal layers are replaced, so among them the screen in the later slot wins, unlike
            // in top_by_root_layer.
            if (layer >= frontLayer) {
                frontLayer = layer;
                target = layout;
            }
        }
    }
    return target;
}

// Unlike touches, the wheel goes to a single screen, so overlapping lists do not scroll together.
void HudLayoutManager::OnMouseWheel(float dx, float dy) {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return;
    if (HudLayout* target = FindWheelTarget(engine->GetPointerPosition()))
        target->OnMouseWheel(dx, dy);
}

GUIObject* HudLayoutManager::FindKeyListAtPointer() const {
    HelixEngine* engine = HelixEngine::GetInstance();
    GUIManager* gui = engine != nullptr ? engine->GetGUIManager() : nullptr;
    if (gui == nullptr)
        return nullptr;
    HudLayout* target = FindWheelTarget(engine->GetPointerPosition());
    if (target == nullptr || !target->AcceptsInput())
        return nullptr;
    // A list of a screen under the one the pointer is over is out of the player's reach.
    GUIObject* view = gui->FindScrollViewAt();
    // The list and the target screen are found in separate ways; comparing their root layers
    // confirms that the list belongs to that screen.
    return view != nullptr && gui->GetRootLayer(view) == RootLayer(target) ? view : nullptr;
}

// Returns true when the key scrolled the list under the pointer, and then remembers it for
// repeating. A key pressed with a modifier is left for other uses.
bool HudLayoutManager::TakeListKey(int keyCode, int modifiers) {
    if (modifiers != 0 || g_HudTemplates == nullptr)
        return false;
    GUIObject* view = FindKeyListAtPointer();
    if (view == nullptr || !g_HudTemplates->ScrollListByKey(view, keyCode))
        return false;
    m_ListKeyHeld = keyCode;
    m_ListKeyHeldSeconds = 0.0f;
    // Zero makes the first repeat follow as soon as the delay is over, without waiting a further
    // interval.
    m_ListKeyCountdown = 0.0f;
    return true;
}

// Runs once per update and does nothing while m_ListKeyHeld is -1. The real key state is asked
// each time, so the repeat ends even if no release event arrives.
void HudLayoutManager::RepeatHeldListKey(float dt) {
    if (m_ListKeyHeld < 0)
        return;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || !engine->IsKeyDown(m_ListKeyHeld)) {
        m_ListKeyHeld = -1;
        return;
    }
    // As a held step button repeats: after half a second, every tenth of one.
    m_ListKeyHeldSeconds += dt;
    if (m_ListKeyHeldSeconds <= LIST_KEY_REPEAT_DELAY)
        return;
    m_ListKeyCountdown -= dt;
    if (m_ListKeyCountdown >= 0.0f)
        return;
    // Set anew and not added to, so a long frame gives one step and no burst to catch up. With an
    // interval of 0.1 and a dt of 0.03 it falls to 0.07, 0.04, 0.01 and -0.02, which makes a step
    // every fourth update.
    m_ListKeyCountdown = LIST_KEY_REPEAT_SECONDS;
    // Looked up again at each step, so the repeat follows the pointer to another list and ends
    // when there is none or the list does not take the key.
    GUIObject* view = FindKeyListAtPointer();
    if (view == nullptr || g_HudTemplates == nullptr || !g_HudTemplates->ScrollListByKey(view, m_ListKeyHeld))
        m_ListKeyHeld = -1;
}

void HudLayoutManager::OnMouseButtonDown(int button) {
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr)
            m_Layouts[i]->OnMouseButtonDown(button);
}

void HudLayoutManager::OnMouseButtonUp() {
    for (int i = 0; i < LAYOUT_SLOTS; ++i)
        if (m_Layouts[i] != nullptr)
            m_Layouts[i]->OnMouseButtonUp();
}

// For focusable layered windows the order matters: rescale the position, let the screen lay itself
// out and clamp, then record where that left the root. The next resize compares against this
// record.
void HudLayoutManager::OnScreenResized(float newWidth, float newHeight, float oldWidth, float oldHeight) {
    for (int i = 0; i < LAYOUT_SLOTS; ++i) {
        HudLayout* layout = m_Layouts[i];
        if (layout == nullptr)
            continue;
        // Kept in a variable so that the note is taken for exactly the windows that were rescaled,
        // even if the relayout changes their flags.
        const bool rescaled = layout->IsLayered() && layout->IsFocusable();
        if (rescaled)
            layout->RescalePosition(newWidth, newHeight, oldWidth, oldHeight);
        layout->OnScreenResized();
        // The relayout may have emptied or refilled the slot; then the old pointer must not be
        // used any more.
        if (rescaled && m_Layouts[i] == layout)
            layout->NoteResizePlacement();
    }
}

// ---- Per frame ----------------------------------------------------------------------------------------

bool HudLayoutManager::Update(float dt) {
    // Rebuilt in each update, so the block on world input ends by itself once no open screen asks
    // for it.
    m_CollectedFlags = 0;
    RepeatHeldListKey(dt);
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine != nullptr && engine->HasGamepadBindings())
        UpdatePadFocus(dt);
    int miniLayer = -1;
    int miniId = 0;
    int listLayer = -1;
    int listType = 0;
    for (int i = 0; i < LAYOUT_SLOTS; ++i) {
        HudLayout* layout = m_Layouts[i];
        if (layout == nullptr)
            continue;
        // True means finished. This is the one place, besides the manager's destructor, where a
        // screen that reached its slot is deleted.
        if (layout->Update(dt)) {
            // Done while the screen still exists, since closing the gap moves the remaining
            // windows to new layers.
            RemoveFromInfoStack(layout);
            // The slot is empty before the destructor runs: a destructor that asks the
            // manager meets no freed screen.
            m_Layouts[i] = nullptr;
            ForgetFocusedWindow(layout);
            delete layout;
            continue;
        }
        if (layout->BlocksWorldInput())
            m_CollectedFlags = 1;
        if (!layout->IsLayered())
            continue;
        const int layer = RootLayer(layout);
        const int type = layout->GetLayoutId();
        // Only the higher of the guest and staff lists is kept: with guests on layer 6 and staff
        // on layer 8, listType ends up as the staff list.
        if ((type == LAYOUT_LIST_GUEST || type == LAYOUT_LIST_STAFF) && layer > listLayer) {
            listLayer = layer;
            listType = type;
        }
        GUIMiniView* mini = layout->HasMiniView() ? mini_view_of(layout->GetMiniView()) : nullptr;
        if (mini != nullptr && layer > miniLayer) {
            miniLayer = layer;
            // An index of -1 is not passed on: miniId keeps its value, which is 0 at the start of
            // each update.
            if (mini->GetDrawViewIndex() != -1)
                miniId = mini->GetDrawViewIndex();
        }
    }
    m_TopMiniViewId = miniId;
    // Reported in each update, also as 0, so the session learns that the list has closed without a
    // separate message.
    if (g_GameSession != nullptr)
        g_GameSession->MarkListWindowOpen(listType == LAYOUT_LIST_GUEST ? 2 : listType == LAYOUT_LIST_STAFF ? 1 : 0);
    // For a screen this result means finished; the manager itself never reports that.
    return false;
}
