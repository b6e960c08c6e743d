// The scrolling container: its content and the content's limits per order type, the calls
// refused before set-up, the fit to the children, the fading bars and the edge arrows, the
// parts it owns, the rows it culls, the scroll-view query and its keys.
#include <gtest/gtest.h>

#include <vector>

#include "tests/gui/GuiListFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

// Builds lists of known size, moves them by touches, jumps or set positions, and compares limits,
// bars, arrows and draws with worked-out numbers. The view shows 200 x 100 units and a row is 20
// high, so MakeRows(15) leaves 200 units to scroll and MakeRows(5) leaves none. Layout and the fit
// to the children happen in Frame(), so tests run one before they read those results; the bar
// position and arrow tests call the update methods directly to control the time step. Content
// moves up as its y grows, and a JumpBy() amount of 1 stands for 16 units.
const float BAR_COLOR[4] = {1, 1, 1, 0.8f};

class GuiMultiView : public GuiListTest {
protected:
    // A Top list with `rows` rows, laid out.
    GUIMultiView* MakeRows(int rows) {
        // The content is exactly as high as its rows, so the scroll range follows from the row
        // count: 15 rows give 300, less the 100 shown, which is 200.
        GUIMultiView* list = MakeList(GUIMultiView::ORDER_TOP, 200, ROW_HEIGHT * static_cast<float>(rows));
        if (list == nullptr || list->GetContentView() == nullptr)
            return nullptr;
        for (int j = 0; j < rows; ++j)
            if (AddRow(list->GetContentView(), j) == nullptr)
                return nullptr;
        // The rows need one update to be laid out before a test counts draws or moves the content.
        Frame();
        return list;
    }
    // Counts over all layers. The highest slot is itself a valid index, hence the <=, and an empty
    // layer reports -1, so its loop does not run. Widgets marked destroyed can stay in their slot
    // until the next update and are left out, so the count is right before and after a Frame().
    int LiveObjects() const {
        int n = 0;
        for (int32_t layer = 0; layer < m_Gui->GetLayerCount(); ++layer)
            for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(layer); ++slot) {
                GUIObject* object = m_Gui->GetObject(slot, layer);
                n += object != nullptr && !object->IsDestroyed() ? 1 : 0;
            }
        return n;
    }
    // Copied into a vector because EXPECT_EQ on two plain arrays would compare addresses, not the
    // four values.
    static std::vector<float> Limits(GUIContentView* content) {
        float l[4];
        content->GetLimits(l);
        return {l[0], l[1], l[2], l[3]};
    }
    // Draws of the rows (their colour has green and blue 0.5) in a fresh UI pass.
    int RowsDrawn() {
        // The count relies on m_Draws holding just this pass, and on no other widget in the test
        // using green and blue of 0.5.
        DrawFrame();
        int n = 0;
        for (const DrawRecord& r : m_Engine->m_Draws)
            n += r.m_Color[1] == 0.5f && r.m_Color[2] == 0.5f ? 1 : 0;
        return n;
    }
};

}  // namespace

// ---- Content and its limits --------------------------------------------------------------------

TEST_F(GuiMultiView, TheContentSizeSetsLimitsPerOrderType) {
    struct Case {
        int32_t m_Order;
        float m_Width, m_Height;
        std::vector<float> m_Limits;  // min x, min y, max x, max y
    };
    // The range is the content size less the view size: 300 - 100 = 200. Top scrolls through 0 to
    // 200 and Bottom through -200 to 0, so both rest at 0. A content 500 wide in a 200 wide view
    // gives a least x of 200 - 500 = -300.
    const Case cases[] = {
        {GUIMultiView::ORDER_TOP, 200, 300, {0, 0, 0, 200}},
        {GUIMultiView::ORDER_BOTTOM, 200, 300, {0, -200, 0, 0}},
        {GUIMultiView::ORDER_TOP, 200, 100, {0, 0, 0, 0}},  // no larger than the view
        {GUIMultiView::ORDER_BOTTOM, 150, 60, {0, 0, 0, 0}},
        {GUIMultiView::ORDER_BOTTOM, 500, 100, {-300, 0, 0, 0}},
        {7, 200, 300, {0, 0, 0, 0}},  // an order of no known kind does not scroll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Order);
        GUIMultiView* list = MakeList(c.m_Order, c.m_Width, c.m_Height);
        ASSERT_NE(list, nullptr);
        GUIContentView* content = list->GetContentView();
        EXPECT_EQ(Limits(content), c.m_Limits);
        EXPECT_EQ(content->GetWidth(), c.m_Width);
        EXPECT_EQ(content->GetHeight(), c.m_Height);
        m_Gui->DestroyObject(list);
    }
}

TEST_F(GuiMultiView, SetUpSpawnsADraggableContentAndCallsBeforeItAreRefused) {
    GUIMultiView* list = MakeList(GUIMultiView::ORDER_TOP, 200, 300);
    ASSERT_NE(list, nullptr);
    GUIContentView* content = list->GetContentView();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->GetParent(), list);
    EXPECT_TRUE(content->HasFlags(GUI_FLAG_CAN_DRAG));
    EXPECT_TRUE(list->HasFlags(GUI_FLAG_CAN_SCISSOR));
    EXPECT_EQ(list->GetAlpha(), 0.0f);
    EXPECT_EQ(content->GetMultiView(), list);

    // Setup() creates no content here, so this object stays in the state that the later calls have
    // to refuse.
    GUIMultiView loose;  // made without a manager: no content
    // The capture has to exist before the calls whose messages are checked below.
    LogCapture log;
    loose.Setup(0, 0);
    EXPECT_EQ(loose.GetContentView(), nullptr);
    loose.SetOrderType(GUIMultiView::ORDER_TOP);
    loose.SetContentSize(10, 10);
    EXPECT_TRUE(log.Contains("GUIMultiView: Call Setup() or SetSize() first before SetOrderType()!"));
    EXPECT_TRUE(log.Contains("GUIMultiView: Call Setup() or SetSize() first before SetContenSize()!"));
    // The refused SetOrderType(ORDER_TOP) changed nothing: a new list reports Bottom.
    EXPECT_EQ(loose.GetOrderType(), GUIMultiView::ORDER_BOTTOM);
    // The content is a GUIObject of another type, so the cast gives null and logs instead of
    // returning a wrongly typed pointer.
    EXPECT_EQ(GUIMultiView::FromObject(content), nullptr);
    EXPECT_TRUE(log.Contains("GUIMultiView: Can't convert from GUIObject!"));
}

TEST_F(GuiMultiView, AnAutoSizedContentFitsItsRowsAtTheNextUpdate) {
    GUIMultiView* list = MakeList(GUIMultiView::ORDER_TOP, -1, 0);
    ASSERT_NE(list, nullptr);
    list->SetAutoContentSize(true);
    GUIContentView* content = list->GetContentView();
    for (int j = 0; j < 12; ++j)
        ASSERT_NE(AddRow(content, j), nullptr);
    // Adding rows only marks the fit as due. The size is worked out once at the next update,
    // however many rows were added.
    EXPECT_TRUE(list->IsContentFitPending());
    Frame();
    // 12 rows of 20 give 240, which leaves 240 - 100 = 140 to scroll.
    EXPECT_EQ(content->GetHeight(), 240.0f);
    EXPECT_EQ(Limits(content), (std::vector<float>{0, 0, 0, 140}));
    // Emptied: back to the view's own size.
    content->DestroyChildren();
    Frame();
    EXPECT_EQ(content->GetHeight(), 100.0f);
    EXPECT_EQ(Limits(content), (std::vector<float>{0, 0, 0, 0}));
}

// ---- Bars and arrows ----------------------------------------------------------------------------

TEST_F(GuiMultiView, BarsHideWhileTheContentFitsShowWhileItMovesAndFadeOnceItRests) {
    GUIMultiView* fits = MakeRows(5);
    ASSERT_NE(fits, nullptr);
    fits->AddVerticalScrollBar(nullptr, -1, BAR_COLOR, GUI_ANCHOR_RIGHT, 4, -2);
    GUIMultiView* list = MakeRows(15);
    ASSERT_NE(list, nullptr);
    list->AddVerticalScrollBar(nullptr, -1, BAR_COLOR, GUI_ANCHOR_RIGHT, 4, -2);
    GUIView* bar = list->GetScrollBarV();
    ASSERT_NE(bar, nullptr);

    // The finger goes down at the middle of the list and climbs in ten steps of 3, with a frame
    // after each, so that the bar is seen at every stage of the drag.
    TouchScript script(m_Engine.get());
    script.Run({touch_begin(0, 300, 300), touch_frame()});
    for (float y = 303; y <= 330; y += 3) {
        script.Run({touch_move(0, 300, y), touch_frame()});
        EXPECT_FLOAT_EQ(bar->GetAlpha(), 0.8f) << y;  // full while it moves
    }
    script.Run({touch_wait(0.2f)});
    EXPECT_FLOAT_EQ(bar->GetAlpha(), 0.8f);  // and while the finger holds it
    // The bar takes the same share of the view as the view takes of the content: 100 of 300, so a
    // third of 100.
    EXPECT_NEAR(bar->GetHeight(), 100.0f * 100.0f / 300.0f, 0.001f);
    // Two seconds cover both the glide after the release and the fade that starts once the content
    // rests.
    script.Run({touch_end(0), touch_wait(2.0f)});  // settled
    EXPECT_EQ(bar->GetAlpha(), 0.0f);

    // A jump moves the content without a finger, so the bar has to come back for movement alone.
    list->GetContentView()->JumpBy(MthVector2{0, 1}, 5);
    script.Run({touch_frame(), touch_frame()});
    EXPECT_FLOAT_EQ(bar->GetAlpha(), 0.8f);
    // 0.4 seconds land inside the fade, and the further 0.3 pass its end, so a bar that vanished
    // at once or lingered would both fail.
    script.Run({touch_wait(0.4f)});
    EXPECT_GT(bar->GetAlpha(), 0.0f);
    EXPECT_LT(bar->GetAlpha(), 0.8f);
    script.Run({touch_wait(0.3f)});  // two thirds of a second after it rested
    EXPECT_EQ(bar->GetAlpha(), 0.0f);

    // The fitting list's bar never showed; nor does one over content without height.
    ASSERT_NE(fits->GetScrollBarV(), nullptr);
    EXPECT_EQ(fits->GetScrollBarV()->GetAlpha(), 0.0f);
    // With a height of 0 the ratio of view to content has no value, so the bar must stay hidden
    // even though a jump asks for movement.
    list->SetContentSize(200, 0);
    list->AddHorizontalScrollBar(nullptr, -1, BAR_COLOR, GUI_ANCHOR_BOTTOM, 4, 2);
    list->GetContentView()->JumpBy(MthVector2{0, 1}, 5);
    script.Run({touch_frame(), touch_frame()});
    EXPECT_EQ(bar->GetAlpha(), 0.0f);
    EXPECT_EQ(list->GetScrollBarH()->GetAlpha(), 0.0f);  // as wide as the view
}

TEST_F(GuiMultiView, TheVerticalBarSitsAtTheTopWhileTheContentShowsItsTopForEitherOrder) {
    // 100 of 300 shown: a bar a third as long as the view, its centre below the top edge.
    const float len = 100.0f / 3.0f;
    struct Case {
        int32_t m_Order;
        float m_Position, m_BarY;
    };
    // The bar's y is measured down from the top edge. At the top its centre is half its length
    // below, -16.7; at the bottom it is 16.7 - 100 = -83.3; half-way it is -50. Bottom order
    // reaches the same three places from positions -200, 0 and -100, because its range lies below
    // zero.
    const Case cases[] = {
        {GUIMultiView::ORDER_TOP, 0, -len / 2},
        {GUIMultiView::ORDER_TOP, 200, len / 2 - 100},
        {GUIMultiView::ORDER_TOP, 100, -50},
        {GUIMultiView::ORDER_BOTTOM, -200, -len / 2},
        {GUIMultiView::ORDER_BOTTOM, 0, len / 2 - 100},
        {GUIMultiView::ORDER_BOTTOM, -100, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Order << " at " << c.m_Position);
        GUIMultiView* list = MakeList(c.m_Order, 200, 300);
        ASSERT_NE(list, nullptr);
        list->AddVerticalScrollBar(nullptr, -1, BAR_COLOR, GUI_ANCHOR_RIGHT, 4, -2);
        GUIContentView* content = list->GetContentView();
        const MthVector2 at{0, c.m_Position};
        content->SetPosition(&at);
        // Called directly, so the bar is placed from the position just set, with no frame in
        // between that could move the content.
        list->UpdateScrollBars(1.0f / 60.0f);
        EXPECT_NEAR(list->GetScrollBarV()->GetHeight(), len, 0.001f);
        EXPECT_NEAR(Position(list->GetScrollBarV()).y, c.m_BarY, 0.001f);
        m_Gui->DestroyObject(list);
    }
}

TEST_F(GuiMultiView, ArrowsShowOnTheSideOfHiddenContent) {
    GUIMultiView* list = MakeRows(15);
    ASSERT_NE(list, nullptr);
    list->AddVerticalScrollArrows(nullptr, -1, BAR_COLOR, 12, 4, -1);
    EXPECT_FLOAT_EQ(list->GetArrowFadeV(), 4.0f);
    GUIView* top = list->GetArrowTop();
    GUIView* bottom = list->GetArrowBottom();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // The arrow is 4 wider than the view and follows it when the list is resized: 200 gives 204
    // and 300 gives 304.
    EXPECT_EQ(top->GetWidth(), 204.0f);
    EXPECT_EQ(top->GetHeight(), 12.0f);
    list->SetSize(300, 100);
    EXPECT_EQ(bottom->GetWidth(), 304.0f);
    list->SetSize(200, 100);

    // No Frame() has run since the arrows were added, so both start at alpha 0 and the fades below
    // depend only on the steps passed in: 4 x 0.05 = 0.2.
    list->UpdateScrollArrows(0.05f);
    EXPECT_FLOAT_EQ(bottom->GetAlpha(), 0.2f);  // 4 per second up: rows below
    EXPECT_EQ(top->GetAlpha(), 0.0f);
    // Ten more steps would add 2.0 in all, so the exact 1 also shows that the alpha is capped.
    for (int i = 0; i < 10; ++i)
        list->UpdateScrollArrows(0.05f);
    EXPECT_EQ(bottom->GetAlpha(), 1.0f);

    // 50 x 16 = 800 is far beyond the range of 200, so the content stops at its limit, where
    // nothing is hidden below and everything hidden is above.
    list->GetContentView()->JumpBy(MthVector2{0, 1}, 50);  // to the last rows
    list->UpdateScrollArrows(0.05f);
    EXPECT_FLOAT_EQ(bottom->GetAlpha(), 0.9f);  // 2 per second down
    EXPECT_FLOAT_EQ(top->GetAlpha(), 0.2f);
    // Within the fade distance of the limit the arrow goes.
    list->GetContentView()->JumpBy(MthVector2{0, -1}, 0.2f);  // 3.2 from the bottom end
    // Moving back by 0.2 x 16 = 3.2 stays within the fade distance of 4, so the bottom arrow goes
    // on fading. From 0.9 at 0.1 a step it needs nine steps; the tenth checks that it stops at 0.
    for (int i = 0; i < 10; ++i)
        list->UpdateScrollArrows(0.05f);
    EXPECT_EQ(bottom->GetAlpha(), 0.0f);
}

// ---- Parts, culling, queries and keys ---------------------------------------------------------------

TEST_F(GuiMultiView, PartsGoWithTheListAndOneDestroyedFromOutsideIsForgotten) {
    GUIMultiView* list = MakeRows(15);
    ASSERT_NE(list, nullptr);
    list->AddVerticalScrollBar(nullptr, -1, BAR_COLOR, GUI_ANCHOR_RIGHT, 4, -2);
    list->AddHorizontalScrollArrows(nullptr, -1, BAR_COLOR, 12, 0, 6);
    // Destroyed through the manager, not the list, so the list must drop its own pointers. The
    // jump and the two frames afterwards run its bar and arrow updates with those parts gone.
    m_Gui->DestroyObject(list->GetScrollBarV());
    m_Gui->DestroyObject(list->GetArrowLeft());
    EXPECT_EQ(list->GetScrollBarV(), nullptr);
    EXPECT_EQ(list->GetArrowLeft(), nullptr);
    list->GetContentView()->JumpBy(MthVector2{0, 1}, 5);
    Frame();
    Frame();
    EXPECT_NE(list->GetArrowRight(), nullptr);

    // Taken after the bar and the left arrow went, so they are not in the difference: 1 list + 1
    // content + 15 rows + 1 right arrow = 18.
    const int32_t before = LiveObjects();
    m_Gui->DestroyObject(list);
    Frame();
    // The list, its content with 15 rows and the right arrow.
    EXPECT_EQ(LiveObjects(), before - 18);
}

TEST_F(GuiMultiView, RowsOutsideTheViewAreNotDrawnAndTheScrollViewIsTheContent) {
    GUIMultiView* list = MakeRows(15);
    ASSERT_NE(list, nullptr);
    // A view of 100 holds exactly five rows of 20. After the move of 10 the first and the sixth
    // row each show half.
    EXPECT_EQ(RowsDrawn(), 5);
    list->GetContentView()->JumpBy(MthVector2{0, 1}, 0.625f);  // 10 up: six rows in part
    Frame();
    EXPECT_EQ(RowsDrawn(), 6);

    m_Engine->SetPointerPosition(MthVector2{300, 300});
    EXPECT_EQ(m_Gui->FindScrollViewAt(), list->GetContentView());
    // The list covers y 250 to 350. The content reaches further down than that, so the point lies
    // on a row but outside the view, and the clipped part must not catch the pointer.
    m_Engine->SetPointerPosition(MthVector2{300, 200});  // below the list, over a hidden row
    EXPECT_EQ(m_Gui->FindScrollViewAt(), nullptr);
}

TEST_F(GuiMultiView, KeysSetTheOrderTheContentSizeAndTheFit) {
    struct Case {
        const char* m_Keys;
        int32_t m_Order;
        float m_Height;
        bool m_Logged;
    };
    // A height of 100 is the view's own, kept when no content size is given. An unknown order name
    // logs and falls back to Bottom, although the list was made as Top.
    const Case cases[] = {
        {"<m><orderType>Top</orderType><contentSize>200,300</contentSize></m>", GUIMultiView::ORDER_TOP, 300, false},
        {"<m><orderType>Bottom</orderType><contentSize>200,250</contentSize></m>", GUIMultiView::ORDER_BOTTOM, 250,
         false},
        {"<m><orderType>Sideways</orderType></m>", GUIMultiView::ORDER_BOTTOM, 100, true},
        {"<m><orderType></orderType></m>", GUIMultiView::ORDER_TOP, 100, false},  // unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Keys);
        GUIMultiView* list = MakeList(GUIMultiView::ORDER_TOP, -1, 0);
        ASSERT_NE(list, nullptr);
        // A new capture for each case, so that the message of the Sideways case cannot count for
        // the one after it.
        LogCapture log;
        LoadKeys(list, c.m_Keys);
        EXPECT_EQ(list->GetOrderType(), c.m_Order);
        EXPECT_EQ(list->GetContentView()->GetHeight(), c.m_Height);
        EXPECT_EQ(log.Contains("Multiview order type not specified! Sideways"), c.m_Logged);
        m_Gui->DestroyObject(list);
    }
    GUIMultiView* list = MakeList(GUIMultiView::ORDER_TOP, -1, 0);
    ASSERT_NE(list, nullptr);
    LoadKeys(list, "<m><autoContentSize>true</autoContentSize></m>");
    EXPECT_TRUE(list->GetAutoContentSize());
    // Read before any Frame(), since an update would carry out the fit and clear the mark.
    EXPECT_TRUE(list->IsContentFitPending());
}
