// The widget tree: parents and siblings, searches by id, destruction, flags on one widget or
// a subtree, master alpha and object animations, casts, and widgets deleted behind the
// manager's back.
#include "gui/GUIObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataObjectAnimSet.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// Builds small trees of named views, changes them, and checks the links, flags, alphas and log
// lines that result. NoteView records the notices a parent receives, and it carries its own type
// id so that the manager can spawn it and the casts can refuse it. Destroying a widget marks it
// and its subtree at once, while its slot is freed at the next Frame(); several checks read
// widgets in between and would not be valid after it. Fades and animations advance only by the
// time given to Frame().
constexpr int32_t NOTE_TYPE = 20;

// A view that notes the children it gains and loses.
struct NoteView : GUIView {
    // An id of its own makes GUIView::FromObject() refuse this type even though it derives from
    // GUIView, because the cast compares ids and not C++ inheritance. Tests therefore reach it by
    // static_cast.
    int32_t GetTypeId() const override { return NOTE_TYPE; }
    // The id is copied into the note, so the text stays valid if the child is renamed or deleted
    // later.
    void OnChildAdded(GUIObject* child) override { m_Notes.push_back(std::string("added ") + child->GetId()); }
    void OnChildRemoved(GUIObject* child) override { m_Notes.push_back(std::string("removed ") + child->GetId()); }
    std::vector<std::string> m_Notes;
};

GUIObject* create_note_view() { return new NoteView(); }

class GuiObjectTree : public GuiWidgetTest {
protected:
    // The base set-up comes first because the registration below uses m_Gui. The type must be
    // registered before any test spawns it by id.
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Gui->RegisterObjectType(NOTE_TYPE, "NoteView", &create_note_view);
    }
    GUIView* Named(const char* id, GUIObject* parent) {
        // The id is set before the parent, so that the parent's notice already carries the name.
        GUIView* view = Spawn();
        view->SetId(id);
        view->SetParent(parent);
        return view;
    }
    // Follows the sibling links from the first child on, so the result is in child order and a
    // broken link shows up as a missing entry.
    std::vector<GUIObject*> Children(GUIObject* parent) {
        std::vector<GUIObject*> out;
        for (GUIObject* c = parent->GetFirstChild(); c != nullptr; c = c->GetNextSibling())
            out.push_back(c);
        return out;
    }
};

}  // namespace

TEST_F(GuiObjectTree, ReparentingToTheSameParentMovesItLastAndRaisesBothNotices) {
    auto* parent = static_cast<NoteView*>(m_Gui->SpawnObject(NOTE_TYPE, 0));
    ASSERT_NE(parent, nullptr);
    GUIView* a = Named("A", parent);
    GUIView* b = Named("B", parent);
    EXPECT_EQ(parent->m_Notes, (std::vector<std::string>{"added A", "added B"}));
    parent->m_Notes.clear();
    // Setting the same parent again is not skipped: the child is taken out and appended, so A, B
    // becomes B, A.
    a->SetParent(parent);
    EXPECT_EQ(parent->m_Notes, (std::vector<std::string>{"removed A", "added A"}));
    EXPECT_EQ(Children(parent), (std::vector<GUIObject*>{b, a}));
    EXPECT_EQ(a->GetPrevSibling(), b);
    // B is now first, so its link back to A must have been cleared when A was taken out.
    EXPECT_EQ(b->GetPrevSibling(), nullptr);
    b->SetParent(nullptr);
    EXPECT_EQ(Children(parent), (std::vector<GUIObject*>{a}));
    EXPECT_EQ(a->GetPrevSibling(), nullptr);
    EXPECT_EQ(b->GetParent(), nullptr);
}

TEST_F(GuiObjectTree, SearchesPreferTheDeepestMatchAndSkipDestroyedChildren) {
    GUIView* root = Spawn();
    GUIView* child = Named("Main01Park", root);
    GUIView* grandchild = Named("Main01Park", child);
    GUIView* unnamed = Named(nullptr, root);
    // The two matches are nested. With true the search goes down before it settles for the child
    // itself; with false it looks at direct children only.
    EXPECT_EQ(root->FindChildById("Main01Park", true), grandchild);
    EXPECT_EQ(root->FindChildById("Main01Park", false), child);
    // The text reported for a missing id also works as an id in searches.
    EXPECT_EQ(root->FindChildById("NO ID SET!", false), unnamed);
    EXPECT_STREQ(unnamed->GetId(), "NO ID SET!");
    // A null id matches nothing, even though an unnamed child is there.
    EXPECT_EQ(root->FindChildById(nullptr, true), nullptr);
    m_Gui->DestroyObject(child);
    // No frame has run yet, so the grandchild can still be read, but searches already pass it
    // over.
    EXPECT_TRUE(grandchild->IsDestroyed());
    EXPECT_EQ(root->FindChildById("Main01Park", true), nullptr);
    unnamed->SetId("Named");
    EXPECT_EQ(root->FindChildById("Named", false), unnamed);
    unnamed->SetId(nullptr);
    EXPECT_STREQ(unnamed->GetId(), "NO ID SET!");
}

TEST_F(GuiObjectTree, FlagsOnOneWidgetOrOnTheSubtree) {
    GUIView* root = Spawn();
    GUIView* child = Named("C", root);
    GUIView* grandchild = Named("G", child);
    EXPECT_EQ(root->GetFlags(), 0x3006u);
    root->SetDraggable(true);
    // Turning dragging on also turns colliding on. Turning it off leaves colliding as it was, so
    // the pair is not symmetric.
    EXPECT_TRUE(root->HasFlags(GUI_FLAG_CAN_COLLIDE | GUI_FLAG_CAN_DRAG));
    root->SetDraggable(false);
    EXPECT_FALSE(root->HasFlags(GUI_FLAG_CAN_DRAG));
    EXPECT_TRUE(root->HasFlags(GUI_FLAG_CAN_COLLIDE));

    child->SetCanCollide(true);
    grandchild->SetCanCollide(true);
    // SetCanCollide() stays on the one widget, neither up nor down, in contrast to SetCanDraw()
    // below.
    child->SetCanCollide(false);
    EXPECT_TRUE(root->HasFlags(GUI_FLAG_CAN_COLLIDE));
    EXPECT_TRUE(grandchild->HasFlags(GUI_FLAG_CAN_COLLIDE));

    root->SetCanDraw(false);
    for (GUIObject* o :
         {static_cast<GUIObject*>(root), static_cast<GUIObject*>(child), static_cast<GUIObject*>(grandchild)})
        EXPECT_FALSE(o->GetCanDraw());
    // The change spreads down from the child only, so a subtree can be set to draw while its root
    // is not.
    child->SetCanDraw(true);
    EXPECT_FALSE(root->GetCanDraw());
    EXPECT_TRUE(grandchild->GetCanDraw());

    // Active goes with CanCollide; drawn-and-visible needs CanDraw, CanCollide and some alpha.
    grandchild->SetActive(false);
    EXPECT_FALSE(grandchild->IsActive());
    EXPECT_FALSE(grandchild->HasFlags(GUI_FLAG_CAN_COLLIDE));
    EXPECT_FALSE(grandchild->IsDrawnAndVisible());
    grandchild->SetActive(true);
    EXPECT_TRUE(grandchild->IsDrawnAndVisible());
    grandchild->SetMasterAlpha(0.0f);
    EXPECT_FALSE(grandchild->IsDrawnAndVisible());
}

TEST_F(GuiObjectTree, MasterAlphaAndFadesReachTheSubtree) {
    GUIView* root = Spawn();
    GUIView* child = Named("C", root);
    GUIView* grandchild = Named("G", child);
    root->SetMasterAlpha(0.25f);
    EXPECT_FLOAT_EQ(grandchild->GetMasterAlpha(), 0.25f);
    // Back to full first, so that the fade starts from 1 and half of its one second gives 0.5.
    root->SetMasterAlpha(1.0f);
    root->SetFade(1.0f, 0.0f, false, false);
    root->BeginFadeOut();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(root->GetMasterAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(grandchild->GetMasterAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(root->GetAlpha(), 1.0f);  // the colour keeps its own alpha
}

TEST_F(GuiObjectTree, ACycleIsRefused) {
    GUIView* root = Spawn();
    GUIView* child = Named("C", root);
    GUIView* grandchild = Named("G", child);
    LogCapture log;
    // Accepting this would close a ring of three widgets. The refusal has to leave every link as
    // it was, which the checks on root and grandchild confirm.
    root->SetParent(grandchild);
    EXPECT_EQ(log.Count("GUIObject: Cannot set parent to one of its own children!"), 1);
    root->SetParent(root);
    EXPECT_EQ(log.Count("GUIObject: Cannot set parent to self!"), 1);
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_EQ(grandchild->GetFirstChild(), nullptr);
    EXPECT_EQ(grandchild->GetParent(), child);
    // Moving a grandchild up to the root is no cycle.
    grandchild->SetParent(root);
    EXPECT_EQ(Children(root), (std::vector<GUIObject*>{child, grandchild}));
    // With a ring left in the tree the update would not return.
    Frame();  // the walks end
}

TEST_F(GuiObjectTree, CastsPassNullAcceptTheirTypeAndRefuseOthers) {
    GUIView* view = Spawn();
    GUIObject* text = m_Gui->SpawnObject(GUITYPE_TEXT, 0);
    GUIObject* derived = m_Gui->SpawnObject(NOTE_TYPE, 0);
    struct Case {
        GUIObject* object;
        GUIView* want;
        int lines;
    };
    // Null passes through without a log line, since it is no wrong type. The derived view is
    // refused just like the text.
    const Case cases[] = {{nullptr, nullptr, 0}, {view, view, 0}, {text, nullptr, 1}, {derived, nullptr, 1}};
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(GUIView::FromObject(c.object), c.want);
        EXPECT_EQ(log.Count("GUIView: Can't convert from GUIObject!"), c.lines);
    }
}

TEST_F(GuiObjectTree, AWidgetDeletedBehindTheManagersBackLeavesNoPointerToIt) {
    GUIView* root = Spawn();
    GUIView* doomed = Named("D", root);
    GUIView* child = Named("C", doomed);
    GUIView* after = Named("After", root);
    m_Gui->SetFocus(doomed);
    m_Gui->SetDraggedView(doomed);
    // Slots are noted while the widgets can still be read; after the delete, doomed must not be
    // used.
    const int32_t slot = doomed->GetSlot();
    {
        // Kept in its own scope so that the later capture starts empty and sees only what the next
        // frame logs.
        LogCapture log;
        delete doomed;
        EXPECT_EQ(log.Count("GUIObject: Deleting GUIObject without using GUIObjectDestroy()!"), 1);
    }
    EXPECT_EQ(m_Gui->GetObject(slot, 0), nullptr);
    EXPECT_EQ(Children(root), (std::vector<GUIObject*>{after}));
    EXPECT_EQ(m_Gui->GetFocus(), nullptr);
    EXPECT_EQ(m_Gui->GetDraggedView(), nullptr);
    // The child outlives its parent for the moment: it is cut loose and marked destroyed, and the
    // next frame frees its slot.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(child->GetParent(), nullptr);
    const int32_t childSlot = child->GetSlot();
    LogCapture log;
    Frame();
    DrawFrame();
    EXPECT_EQ(m_Gui->GetObject(childSlot, 0), nullptr);
    // The manager removing the orphan itself counts as a proper destruction and logs nothing.
    EXPECT_FALSE(log.Contains("without using GUIObjectDestroy"));
    // The freed slot is taken again.
    EXPECT_EQ(Spawn()->GetSlot(), slot);
}

TEST_F(GuiObjectTree, AChildsObjectAnimationMovesItAndFadesItsSubtreeInTheSameFrame) {
    DataObjectAnimSet set;
    set.AddAnim("Slide", 0);
    // States go to the current layer, and SetPosition() or SetAlpha() fills the state added last.
    // Move and fade sit on two layers, so they run side by side over the same second.
    set.SetCurrentLayer(0);
    set.AddState(TWEEN_LINEAR, 0.0f);
    set.SetPosition(0, 0);
    set.AddState(TWEEN_LINEAR, 1.0f);
    set.SetPosition(10, 0);
    set.SetCurrentLayer(1);
    set.AddState(TWEEN_LINEAR, 0.0f);
    set.SetAlpha(1.0f);
    set.AddState(TWEEN_LINEAR, 1.0f);
    set.SetAlpha(0.0f);
    GUIView* root = Spawn();
    GUIView* panel = Named("Panel", root);
    panel->SetPositionXY(5, 5);
    GUIView* inner = Named("Inner", panel);
    panel->SetObjectAnimSet(&set);
    // An unknown child and an unknown animation name both give false, and neither starts anything.
    EXPECT_FALSE(root->PlayChildObjectAnim("Missing", "Slide"));
    EXPECT_FALSE(root->PlayChildObjectAnim("Panel", "Nope"));
    EXPECT_TRUE(root->PlayChildObjectAnim("Panel", "Slide"));
    Frame(0.5f);
    MthVector2 local;
    panel->GetPosition(&local);
    EXPECT_FLOAT_EQ(local.x, 10.0f);  // from 5, half of the way of 10
    EXPECT_FLOAT_EQ(local.y, 5.0f);
    // Alpha at half time is 0.5. It passes down from the panel to its child and not up to the
    // root.
    EXPECT_FLOAT_EQ(inner->GetMasterAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(root->GetMasterAlpha(), 1.0f);
    // Laid out again after the update: the move is on screen this frame.
    EXPECT_FLOAT_EQ(panel->GetWorldTransform()->m[9], 10.0f);
}
