// The widget manager: spawning into layer slots, deferred deletion, the frame's passes, focus,
// the scissor stack, the scales, the key queue, and its hit geometry (segment crossings,
// polygons and triangle strips).
#include "gui/GUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "gui/GUIView.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

// Each row is asked twice, with out pointers and with null ones, and both calls must agree. A
// shared end point counts as a crossing, while parallel and collinear segments do not.
TEST(GuiGeometry, SegmentsCrossTouchOrRunParallel) {
    struct Case {
        const char* what;
        MthVector2 a, b, c, d;
        bool crosses;
        float x, y;
    };
    // In "short of each other" the lines y = x and x + y = 10 would meet at (5, 5), but both
    // segments stop at x 4, so there is no hit. In "on one line" the segments overlap from x 5 to
    // 10 and still answer false, as no single point could be reported.
    const Case cases[] = {
        {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, 5, 5},
        {"end on the other segment", {0, 0}, {5, 5}, {0, 10}, {10, 0}, true, 5, 5},
        {"ends meeting", {0, 0}, {4, 0}, {4, 0}, {4, 6}, true, 4, 0},
        {"short of each other", {0, 0}, {4, 4}, {0, 10}, {4, 6}, false, 0, 0},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, 0, 0},
        {"on one line", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value -1 is no expected coordinate, so on a miss the check of x shows that the out
        // value was left alone.
        float x = -1, y = -1;
        EXPECT_EQ(GUIManager::SegmentsIntersect(&x, &y, c.a, c.b, c.c, c.d), c.crosses);
        if (c.crosses) {
            EXPECT_FLOAT_EQ(x, c.x);
            EXPECT_FLOAT_EQ(y, c.y);
        } else {
            EXPECT_FLOAT_EQ(x, -1);
        }
        // Callers that need just the yes or no may pass null for both coordinates.
        EXPECT_EQ(GUIManager::SegmentsIntersect(nullptr, nullptr, c.a, c.b, c.c, c.d), c.crosses);
    }
}

TEST(GuiGeometry, ConcavePolygonByEvenOdd) {
    // A U: the notch between x 10 and 20 above y 10 is outside.
    const float u[] = {0, 0, 30, 0, 30, 30, 20, 30, 20, 10, 10, 10, 10, 30, 0, 30};
    struct Case {
        float x, y;
        bool inside;
    };
    // Traced with a ray to the right: from (15, 5) it crosses the edge at x 30 alone, an odd
    // count, so inside. From (15, 20) it crosses x 20 and x 30, an even count, so the notch is
    // outside.
    const Case cases[] = {{5, 20, true},   {25, 20, true}, {15, 5, true},
                          {15, 20, false}, {40, 5, false}, {-5, 5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GUIManager::PointInPolygon(MthVector2{c.x, c.y}, u, 16), c.inside) << c.x << ", " << c.y;
    // The point (5, 5) lies inside the U, so the false answers here come from the bad arguments
    // and not from the geometry. The last parameter counts floats, not vertices: 16 floats are 8
    // corners.
    EXPECT_FALSE(GUIManager::PointInPolygon(MthVector2{5, 5}, u, 15));  // odd float count
    EXPECT_FALSE(GUIManager::PointInPolygon(MthVector2{5, 5}, u, 1));
    EXPECT_FALSE(GUIManager::PointInPolygon(MthVector2{5, 5}, nullptr, 16));
}

TEST(GuiGeometry, StripIsTestedTriangleByTriangle) {
    // A quad as a strip: (0 1 2) is the lower left half, (1 2 3) the upper right one.
    const float quad[] = {0, 0, 10, 0, 0, 10, 10, 10};
    // The diagonal of the quad is x + y = 10. The point (2, 2) sums to 4 and falls in the first
    // triangle, (8, 8) sums to 16 and falls in the second, so the two calls cover both halves.
    EXPECT_TRUE(GUIManager::PointInTriangleList(MthVector2{2, 2}, quad, 8));
    EXPECT_TRUE(GUIManager::PointInTriangleList(MthVector2{8, 8}, quad, 8));
    // Six floats make a polygon of the first three vertices, which proves that the hit on (8, 8)
    // above came from the second triangle.
    EXPECT_FALSE(GUIManager::PointInPolygon(MthVector2{8, 8}, quad, 6));  // not in the first
    EXPECT_FALSE(GUIManager::PointInTriangleList(MthVector2{12, 5}, quad, 8));
    // Five floats hold two whole vertices, too few for a triangle, so even a point in the lower
    // left half is missed.
    EXPECT_FALSE(GUIManager::PointInTriangleList(MthVector2{2, 2}, quad, 5));
    // An odd float count leaves the last half vertex out.
    EXPECT_TRUE(GUIManager::PointInTriangleList(MthVector2{2, 2}, quad, 7));
    // Seven floats leave three whole vertices and so one triangle; the half at (8, 8) needs the
    // fourth vertex.
    EXPECT_FALSE(GUIManager::PointInTriangleList(MthVector2{8, 8}, quad, 7));
}

// ---- Layers, spawning and deletion -----------------------------------------------------------

namespace {

// The manager compares a spawned object's GetTypeId() with the type it was asked for, so this
// number must serve both for the registration and in ProbeView. KeyView takes the next number, 21.
constexpr int32_t PROBE_TYPE = 20;

// A view that counts the passes reaching it and can destroy another widget in its update.
struct ProbeView : GUIView {
    int32_t GetTypeId() const override { return PROBE_TYPE; }
    bool Update(float dt) override {
        ++m_Updates;
        // The request is made before the base update and then forgotten. The victim is deleted at
        // the next frame's update, so a pointer kept beyond that would dangle.
        if (m_pVictim != nullptr && m_pManager != nullptr)
            m_pManager->DestroyObject(m_pVictim);
        m_pVictim = nullptr;
        return GUIView::Update(dt);
    }
    // Counts the calls and not the layouts done: a frame reaches this method from two passes,
    // whether or not flags are set.
    void ProcessDirtyFlags() override {
        ++m_Layouts;
        GUIView::ProcessDirtyFlags();
    }
    void Render() override {
        ++m_Renders;
        GUIView::Render();
    }
    // Touch routing fills the inside counters; tests of the frame's end set them directly.
    void Enter(int touch) {
        // Puts the probe in the state of a widget pressed by this touch: counted as inside, and
        // captured by it. The touch number indexes the counter array, so it must be a valid one.
        m_TouchInside[touch] = 1;
        m_CapturedTouch = touch;
    }
    int m_Updates = 0, m_Layouts = 0, m_Renders = 0;
    GUIObject* m_pVictim = nullptr;
};

GUIObject* create_probe() { return new ProbeView(); }

// Kept at file scope because the event handler is a plain function without access to the fixture.
// SetUp empties it, otherwise the events of one test would show up in the next.
std::vector<std::pair<GUIObject*, int>> s_Events;
// Stores the widget's address and the event number alone, so entries can still be compared after
// the record is gone. The address is not to be followed once the widget is deleted.
void record_event(GUIEventRecord* record) { s_Events.emplace_back(record->m_Widget, record->m_EventType); }

// Three layers of four slots.
class GuiManager : public GuiWidgetTest {
protected:
    // Small limits make a full layer reachable with four spawns. The expected log lines quote
    // these numbers ("max is 4", "max is 3"), so changing them here means changing those texts
    // too.
    void Configure(HelixEngineConfig& config) override {
        config.m_GUILayerCount = 3;
        config.m_GUISlotsPerLayer = 4;
    }
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Gui->RegisterObjectType(PROBE_TYPE, "ProbeView", &create_probe);
        s_Events.clear();
    }
    // The cast holds because create_probe builds the objects of this type. A refused spawn comes
    // through as null.
    ProbeView* Probe(int layer = 0) { return static_cast<ProbeView*>(m_Gui->SpawnObject(PROBE_TYPE, layer)); }
};

}  // namespace

TEST_F(GuiManager, SpawningIsRefusedWithItsLine) {
    // Fills layer 1 so that the first case finds no slot. The other cases name other layers and
    // fail for their own reasons.
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(Spawn(1), nullptr);
    struct Case {
        int32_t type, layer;
        const char* line;
    };
    // Valid layers are 0 to 2, so 3 is the first one too high. The message puts a dash before the
    // number, which is why layer -1 reads "--1".
    const Case cases[] = {
        {GUITYPE_VIEW, 1, "GUIManager: No more free object slots on layer 1 max is 4"},
        {GUITYPE_VIEW, 3, "GUIManager: Spawning object with an invalid layer! -3"},
        {GUITYPE_VIEW, -1, "GUIManager: Spawning object with an invalid layer! --1"},
        {25, 0, "GUIManager: Cannot find GUIObjectDefinition for 25 !"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count of 1 is not disturbed by lines from the
        // cases before.
        LogCapture log;
        EXPECT_EQ(m_Gui->SpawnObject(c.type, c.layer), nullptr);
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
    }
    // A type registered without a creation function is told apart from an unknown type and has its
    // own line.
    m_Gui->RegisterObjectType(26, "Nothing", nullptr);
    LogCapture log;
    EXPECT_EQ(m_Gui->SpawnObject(26, 0), nullptr);
    EXPECT_EQ(log.Count("GUIManager: No GUIObject creation function to spawn! -26"), 1);
    EXPECT_EQ(m_Gui->FindFreeSlot(7), -1);
    EXPECT_EQ(log.Count("GUIManager: Layer out of range. Layer 7 max is 3"), 1);
}

TEST_F(GuiManager, AFactoryAnsweringAnotherTypeIsRefused) {
    // The factory itself works, but its object answers a type id other than 21, so the spawn is
    // turned down after the object has been made.
    m_Gui->RegisterObjectType(21, "NotAView", &gui_create_view);
    LogCapture log;
    EXPECT_EQ(m_Gui->SpawnObject(21, 0), nullptr);
    EXPECT_EQ(log.Count("GUIObject: Spawned UI node has wrong type 21!"), 1);
    // The refused object is disposed of without raising the complaint about a delete that bypasses
    // the manager, and it leaves no slot occupied.
    EXPECT_FALSE(log.Contains("without using GUIObjectDestroy"));
    EXPECT_EQ(m_Gui->GetHighestSlot(0), -1);
    // A good spawn stores the manager and its place.
    GUIObject* view = m_Gui->SpawnObject(GUITYPE_VIEW, 2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetManager(), m_Gui);
    EXPECT_EQ(view->GetLayer(), 2);
    EXPECT_EQ(view->GetSlot(), 0);
    EXPECT_EQ(m_Gui->GetObject(0, 2), view);
}

// Destruction has two stages: the whole subtree is marked and unlinked at once, while the objects
// stay in their slots until the next update. The checks between the two stages may therefore still
// read the three pointers.
TEST_F(GuiManager, ADestroyedParentsChildrenGoAtTheNextUpdate) {
    GUIView* parent = Spawn();
    GUIView* a = SpawnAt(0, 0, 1, 1, parent);
    GUIView* b = SpawnAt(0, 0, 1, 1, a);
    m_Gui->DestroyObject(parent);
    for (GUIView* v : {parent, a, b})
        EXPECT_TRUE(v->IsDestroyed());
    EXPECT_EQ(parent->GetFirstChild(), nullptr);
    EXPECT_EQ(a->GetFirstChild(), nullptr);
    EXPECT_EQ(m_Gui->GetObject(2, 0), b);  // still in their slots this frame
    // Drawing between the request and the deletion must already leave the marked widgets out,
    // although their slots still hold them.
    DrawFrame();
    EXPECT_TRUE(m_Engine->m_Draws.empty());
    m_Gui->DestroyObject(parent);  // again: nothing
    // From here on parent, a and b point to deleted objects, so only the slots are looked at.
    Frame();
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(m_Gui->GetObject(slot, 0), nullptr);
    EXPECT_EQ(m_Gui->GetHighestSlot(0), -1);
}

TEST_F(GuiManager, AWidgetDestroyedInTheUpdatePassIsSkippedByTheLaterPasses) {
    // Spawn order matters: the killer takes slot 0 and is updated before the victim in slot 1. The
    // other way round the victim would have had its update before being destroyed.
    ProbeView* killer = Probe();
    ProbeView* victim = Probe();
    killer->SetSize(10, 10);
    victim->SetSize(10, 10);
    killer->m_pVictim = victim;
    Frame();
    EXPECT_EQ(killer->m_Updates, 1);
    EXPECT_EQ(killer->m_Layouts, 2);  // the draw-bounds pass and the layout pass
    EXPECT_EQ(victim->m_Updates, 0);
    EXPECT_EQ(victim->m_Layouts, 1);  // only the draw-bounds pass, before its end
    DrawFrame();
    EXPECT_EQ(killer->m_Renders, 1);
    EXPECT_EQ(victim->m_Renders, 0);
    // The victim still sits in its slot, which is what makes reading its counters after the frame
    // valid. The next frame deletes it.
    EXPECT_EQ(m_Gui->GetObject(1, 0), victim);
    Frame();
    EXPECT_EQ(m_Gui->GetObject(1, 0), nullptr);
    EXPECT_EQ(m_Gui->GetHighestSlot(0), 0);
}

TEST_F(GuiManager, TheHighestSlotFallsPastEmptySlots) {
    std::vector<GUIView*> views;
    for (int i = 0; i < 4; ++i)
        views.push_back(Spawn());
    struct Step {
        int destroy;
        int highest;
    };
    // With views in slots 0 to 3: losing 3 leaves 2 on top, and losing 1 changes nothing above it.
    // Losing 2 must then skip the hole at 1 and land on 0, and losing 0 gives -1 for an empty
    // layer.
    const Step steps[] = {{3, 2}, {1, 2}, {2, 0}, {0, -1}};
    for (const Step& s : steps) {
        m_Gui->DestroyObject(views[static_cast<size_t>(s.destroy)]);
        Frame();
        EXPECT_EQ(m_Gui->GetHighestSlot(0), s.highest) << s.destroy;
    }
    EXPECT_EQ(Spawn()->GetSlot(), 0);  // the lowest free slot
    // Deletes at once: the highest slot is right without a frame in between.
    m_Gui->DeleteObjectAt(0, 0);
    EXPECT_EQ(m_Gui->GetHighestSlot(0), -1);
}

TEST_F(GuiManager, PositionsComeFromTheCacheAndAreCheckedAgainstTheSlots) {
    GUIView* parent = Spawn(0);
    GUIView* child = SpawnAt(0, 0, 1, 1, parent, 1);
    // Moving the parent leaves the child in its own layer 1; what changes for the child is its
    // root layer, which follows the topmost parent.
    m_Gui->MoveObjectToLayer(parent, 2);
    EXPECT_EQ(m_Gui->GetObjectLayer(parent), 2);
    EXPECT_EQ(m_Gui->GetObject(0, 0), nullptr);
    EXPECT_EQ(m_Gui->GetRootLayer(child), 2);
    EXPECT_EQ(m_Gui->GetObjectLayer(child), 1);
    LogCapture log;
    // The child really sits in slot 0 of layer 1. The search finds the right layer but does not
    // repair the cache, so DestroyObject below meets the same wrong pair, logs it as 1,3 and still
    // destroys the child.
    child->SetLayerSlot(3, 1);  // a wrong cache is found again by searching
    EXPECT_EQ(m_Gui->GetObjectLayer(child), 1);
    EXPECT_EQ(log.Count("GUIManager: Cached position for this object is wrong"), 1);
    m_Gui->DestroyObject(child);
    EXPECT_EQ(log.Count("GUIManager: Cached position  1,3 for this object is wrong."), 1);
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(m_Gui->GetObjectLayer(nullptr), -1);
}

// ---- Focus ------------------------------------------------------------------------------------

TEST_F(GuiManager, FocusMovesWithItsEventsAndTheFocusedObjectAgainRaisesNothing) {
    m_Gui->SetEventHandler(&record_event, nullptr);
    GUIView* a = Spawn();
    GUIView* b = Spawn();
    using Events = std::vector<std::pair<GUIObject*, int>>;
    // The trace shows 11 raised on the widget that takes the focus and 12 on the one that loses
    // it. On a change the loss comes first.
    m_Gui->SetFocus(a);
    EXPECT_EQ(s_Events, (Events{{a, 11}}));
    m_Gui->SetFocus(a);
    EXPECT_EQ(s_Events.size(), 1u);
    EXPECT_TRUE(a->IsFocused());
    m_Gui->SetFocus(b);
    EXPECT_EQ(s_Events, (Events{{a, 11}, {a, 12}, {b, 11}}));
    EXPECT_FALSE(a->IsFocused());
    // Naming the widget keeps one that has already lost the focus from taking it away from the
    // present holder.
    m_Gui->ClearFocus(a);  // not focused: nothing
    EXPECT_EQ(s_Events.size(), 3u);
    m_Gui->ClearFocus(b);
    EXPECT_EQ(m_Gui->GetFocus(), nullptr);
    EXPECT_EQ(s_Events.back(), std::make_pair(static_cast<GUIObject*>(b), 12));
    m_Gui->SetFocus(b);
    // The focus is checked after the frame that deletes b. If the manager kept it, GetFocus()
    // would hand out a pointer to a deleted object.
    m_Gui->DestroyObject(b);
    Frame();  // deleted: the focus goes with it
    EXPECT_EQ(m_Gui->GetFocus(), nullptr);
}

// ---- Scissor ----------------------------------------------------------------------------------

TEST_F(GuiManager, NestedScissorsClipToTheOuterRectangle) {
    m_Gui->PushScissor();
    m_Gui->SetScissorRect(0, 0, 100, 100);
    m_Gui->PushScissor();
    // Asked for x 50 to 150 and y -20 to 80; clipped to the outer 0 to 100 this gives x 50, y 0,
    // width 50, height 80.
    m_Gui->SetScissorRect(50, -20, 100, 100);
    m_Gui->PopScissor();
    m_Gui->PopScissor();
    const std::vector<ScissorRecord>& s = m_Engine->m_Scissors;
    // Two rectangles set and two pops make four records; a push alone sends nothing to the engine.
    // The first pop restores the outer rectangle and the last one clears the scissor.
    ASSERT_EQ(s.size(), 4u);
    const int want[4][5] = {{0, 0, 0, 100, 100}, {0, 50, 0, 50, 80}, {0, 0, 0, 100, 100}, {1, 0, 0, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i].m_Clear, want[i][0] != 0) << i;
        EXPECT_EQ(s[i].m_X, want[i][1]) << i;
        EXPECT_EQ(s[i].m_Y, want[i][2]) << i;
        EXPECT_EQ(s[i].m_Width, want[i][3]) << i;
        EXPECT_EQ(s[i].m_Height, want[i][4]) << i;
    }

    // Through widgets: a scissoring child larger than its scissoring parent draws inside it.
    GUIView* parent = SpawnAt(100, 100, 100, 100);
    // The parent covers 50 to 150 on both axes, and the child's (0, 0) is the parent's corner at
    // (50, 50). Around it the child spans x -100 to 200 and y 25 to 75, so the part shared with
    // the parent is x 50 to 150 and y 50 to 75: 100 by 25.
    GUIView* child = SpawnAt(0, 0, 300, 50, parent);
    parent->SetCanScissor(true);
    child->SetCanScissor(true);
    Frame();
    DrawFrame();
    ASSERT_EQ(m_Engine->m_Draws.size(), 2u);
    const DrawRecord& inner = m_Engine->m_Draws[1];
    ASSERT_TRUE(inner.m_Scissored);
    EXPECT_EQ(inner.m_Scissor[0], 50);
    EXPECT_EQ(inner.m_Scissor[1], 50);
    EXPECT_EQ(inner.m_Scissor[2], 100);
    EXPECT_EQ(inner.m_Scissor[3], 25);
    EXPECT_TRUE(m_Engine->m_Scissors.back().m_Clear);
    EXPECT_EQ(m_Gui->GetScissorDepth(), 0);
}

TEST_F(GuiManager, ARefusedThirtyThirdPushKeepsThePopsPaired) {
    LogCapture log;
    // Each rectangle lies one unit inside the one before, so clipping leaves it as given. The
    // stack holds 32 levels, and the 33rd push is refused but counted.
    for (int level = 1; level <= 33; ++level) {
        m_Gui->PushScissor();
        m_Gui->SetScissorRect(level, level, 200 - 2 * level, 200 - 2 * level);
    }
    EXPECT_EQ(log.Count("GUIManager: Scissoring stack fully used!"), 1);
    EXPECT_EQ(m_Gui->GetRefusedScissorPushes(), 1);
    // Drops the records made while pushing, so that index 0 below is the first pop.
    m_Engine->Clear();
    for (int i = 0; i < 33; ++i)
        m_Gui->PopScissor();
    // Each pop brings back the level below it: 32, 31, ... 1, then none.
    const std::vector<ScissorRecord>& s = m_Engine->m_Scissors;
    ASSERT_EQ(s.size(), 33u);
    // The first pop only pays off the refused push, so it brings back level 32, with x 32 and
    // width 136. That also shows that the rectangle set after the refusal did not overwrite level
    // 32.
    for (int i = 0; i < 32; ++i) {
        const int level = 32 - i;
        EXPECT_FALSE(s[static_cast<size_t>(i)].m_Clear) << i;
        EXPECT_EQ(s[static_cast<size_t>(i)].m_X, level) << i;
        EXPECT_EQ(s[static_cast<size_t>(i)].m_Width, 200 - 2 * level) << i;
    }
    EXPECT_TRUE(s[32].m_Clear);
    EXPECT_EQ(m_Gui->GetScissorDepth(), 0);
    EXPECT_EQ(m_Gui->GetRefusedScissorPushes(), 0);
    // One pop more than the pushes is reported and not counted against a later push.
    m_Gui->PopScissor();
    EXPECT_EQ(log.Count("GUIManager: Scissoring stack underflow!"), 1);
}

// ---- Draw bounds -------------------------------------------------------------------------------

TEST_F(GuiManager, ACheckDrawBoundsChildOutsideItsParentIsNotDrawnUntilMovedBack) {
    GUIView* parent = SpawnAt(300, 300, 100, 100);
    // The child lies far to the right of its 100 wide parent. The grandchild does not ask for the
    // check itself; it vanishes because its parent is skipped.
    GUIView* child = SpawnAt(500, 0, 20, 20, parent);
    GUIView* grandchild = SpawnAt(0, 0, 5, 5, child);
    child->SetCheckDrawBounds(true);
    Frame();
    DrawFrame();
    EXPECT_FALSE(child->IsInDrawBounds());
    EXPECT_EQ(m_Engine->m_Draws.size(), 1u);  // the parent alone: the child's subtree is skipped
    // The middle of the parent, as child positions count from its corner. All three widgets are
    // drawn again.
    child->SetPositionXY(50, 50);
    Frame();
    DrawFrame();
    EXPECT_TRUE(child->IsInDrawBounds());
    EXPECT_EQ(m_Engine->m_Draws.size(), 3u);
    // Off the screen at top level.
    parent->SetCheckDrawBounds(true);
    // Without a parent the widget is checked against the screen, and its whole subtree goes with
    // it.
    parent->SetPositionXY(2000, 300);
    Frame();
    DrawFrame();
    EXPECT_FALSE(parent->IsInDrawBounds());
    EXPECT_TRUE(m_Engine->m_Draws.empty());
    (void)grandchild;
}

// ---- Scales -----------------------------------------------------------------------------------

TEST_F(GuiManager, UIScaleByDeviceAndContentScale) {
    struct Case {
        int32_t device;
        float content, scale;
    };
    // The scale is the content scale times 2 on device type 2, with two exceptions: a content
    // scale of 3 counts as 4, and 0 counts as 1.
    const Case cases[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 4}, {2, 1, 2}, {2, 2, 4}, {1, 0, 1}, {2, 0, 2}};
    for (const Case& c : cases) {
        m_Engine->GetConfig().m_DeviceType = c.device;
        m_Engine->GetConfig().m_ContentScale = c.content;
        EXPECT_FLOAT_EQ(m_Gui->GetUIScale(), c.scale) << c.device << " " << c.content;
        EXPECT_FLOAT_EQ(m_Engine->GetUIScale(), c.scale);
    }
    // The last case left device type 2 and a scale of 2 in the config, and the threshold depends
    // on it. A distance of exactly 32 is still within; (32, 1) is about 32.02 away and is not.
    EXPECT_TRUE(m_Gui->IsWithinDragThreshold(MthVector2{0, 0}, MthVector2{32, 0}));  // pad at 2
    EXPECT_FALSE(m_Gui->IsWithinDragThreshold(MthVector2{0, 0}, MthVector2{32, 1}));
}

TEST_F(GuiManager, TextureScaleByFileVariant) {
    DataTexture texture;
    struct Case {
        int32_t device;
        float content;
        uint32_t variant;
        float scale;
    };
    // The same variant can scale differently by device: variant 1 at content scale 2 gives 1 on
    // device type 1 and 2 on device type 2.
    const Case cases[] = {
        {1, 3, 0, 3}, {1, 3, 1, 2}, {1, 3, 2, 3}, {1, 3, 3, 1}, {1, 3, 4, 1},
        {1, 2, 1, 1}, {2, 2, 0, 2}, {2, 2, 1, 2}, {2, 2, 3, 1}, {2, 1, 1, 1},
    };
    for (const Case& c : cases) {
        m_Engine->GetConfig().m_DeviceType = c.device;
        m_Engine->GetConfig().m_ContentScale = c.content;
        texture.SetVariant(c.variant);
        EXPECT_FLOAT_EQ(m_Gui->GetTextureScale(&texture), c.scale) << c.device << " " << c.content << " " << c.variant;
        EXPECT_FLOAT_EQ(m_Gui->GetTextureScale(nullptr), 1.0f);
    }
    // The config still holds device type 2 with content scale 1, for which the UI scale is 2; the
    // text scale stays 1.
    EXPECT_FLOAT_EQ(m_Gui->GetTextScale(), 1.0f);
}

// ---- Input ------------------------------------------------------------------------------------

namespace {

struct KeyView : GUIView {
    int32_t GetTypeId() const override { return PROBE_TYPE + 1; }
    // Copies the text into a string, so the keys can be checked after the queue has been emptied.
    void OnTextEvent(const GUIKeyEvent& event) override { m_Keys.push_back(event.m_Text); }
    std::vector<std::string> m_Keys;
};

GUIObject* create_key_view() { return new KeyView(); }

}  // namespace

TEST_F(GuiManager, KeyTextsAreCutAtACharacterBoundary) {
    struct Case {
        const char* text;
        const char* kept;
    };
    // At most 7 bytes are kept. The two euro signs make 2 + 3 + 3 = 8 bytes; a plain cut at 7
    // would leave two bytes of the second sign, so the text ends after 5. A null text is queued as
    // an empty one.
    const Case cases[] = {
        {"abc", "abc"},
        {"abcdefgh", "abcdefg"},
        {"abcde\xC3\xA9", "abcde\xC3\xA9"},                // exactly 7 bytes
        {"abcdef\xC3\xA9", "abcdef"},                      // the accent would be split
        {"ab\xE2\x82\xAC\xE2\x82\xAC", "ab\xE2\x82\xAC"},  // so would the second euro sign
        {nullptr, ""},
    };
    for (const Case& c : cases)
        m_Gui->AddKeyEvent(13, c.text);
    ASSERT_EQ(m_Gui->GetKeyEventCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(m_Gui->GetKeyEvent(i).m_Text, cases[i].kept) << i;
        EXPECT_EQ(m_Gui->GetKeyEvent(i).m_Kind, 2);
    }
    // Six events are waiting, so eleven more would make 17; the queue stops at 16.
    for (int i = 0; i < 11; ++i)
        m_Gui->AddKeyEventKind4(65, "a");
    EXPECT_EQ(m_Gui->GetKeyEventCount(), 16);
    EXPECT_EQ(m_Gui->GetKeyEvent(15).m_Kind, 4);

    // Every live widget gets the queue in the frame's key pass; then it is empty.
    m_Gui->RegisterObjectType(PROBE_TYPE + 1, "KeyView", &create_key_view);
    // Spawned after the keys were queued and still given all of them, because delivery waits for
    // the frame.
    auto* view = static_cast<KeyView*>(m_Gui->SpawnObject(PROBE_TYPE + 1, 0));
    ASSERT_NE(view, nullptr);
    Frame();
    EXPECT_EQ(view->m_Keys.size(), 16u);
    EXPECT_EQ(m_Gui->GetKeyEventCount(), 0);
}

TEST_F(GuiManager, WidgetsUpdateWithTheFrameTimeAveragedOverSixtyFrames) {
    Frame(1.0f);
    Frame(3.0f);
    // Until sixty frames have passed, the sum is divided by the frames seen so far: (1 + 3) / 2 =
    // 2.
    EXPECT_FLOAT_EQ(m_Gui->GetAverageFrameTime(), 2.0f);
    for (int i = 0; i < 60; ++i)
        Frame(1.0f);
    EXPECT_FLOAT_EQ(m_Gui->GetAverageFrameTime(), 1.0f);
    // Fifty-nine frames of 1 and one of 61 sum to 120, and 120 / 60 = 2.
    Frame(61.0f);  // replaces the oldest of the sixty
    EXPECT_FLOAT_EQ(m_Gui->GetAverageFrameTime(), 2.0f);
}

TEST_F(GuiManager, AnEndedTouchLeavesTheWidgetsItWasInside) {
    m_Gui->SetEventHandler(&record_event, nullptr);
    ProbeView* view = Probe();
    view->SetCanCollide(true);  // only a widget drawn and colliding holds a press
    view->SetCanDraw(true);
    view->SetSize(20, 20);
    view->SetPositionXY(10, 10);
    Frame();
    view->Enter(2);
    // This call just notes the end. The touch still counts as the highest one until the next frame
    // has told the widgets.
    m_Gui->TouchEnded(2, MthVector2{5, 5});
    EXPECT_EQ(m_Gui->GetHighestTouch(), 2);
    Frame();
    EXPECT_EQ(view->GetTouchInside(2), 0);
    EXPECT_EQ(view->GetCapturedTouch(), -1);
    // The touch had pressed it: its end releases the widget, then leaves it.
    EXPECT_EQ(s_Events, (std::vector<std::pair<GUIObject*, int>>{{static_cast<GUIObject*>(view), 24}, {view, 22}}));
    EXPECT_EQ(m_Gui->GetHighestTouch(), -1);
    // The record is reset once handled, so a later frame does not end the same touch again.
    EXPECT_FALSE(m_Gui->GetTouchRecord(2).HasEnded());
}
