// Widgets from XML documents: spawning, templates and their copies, LAST values, restyling
// existing children, the property elements of the widget base, the view, the switch and the
// slider, refused values with their lines, malformed documents; and the layout expressions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUISlider.h"
#include "gui/GUISwitch.h"
#include "gui/GUISwitchToggle.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/gui/GuiXmlDocuments.h"
#include "tests/support/LogCapture.h"

namespace {

// Feeds XML text to the manager, then finds the spawned widgets by id and compares their state and
// the logged lines with what the document asked for. Load() returns how many top-level widgets
// were spawned, while LiveCount() includes their children. Textures must be stored with the engine
// before a document that names them is loaded. The expression tests further down skip the XML and
// call the manager's evaluator directly, setting by hand the LAST values and the object stack that
// a load would otherwise fill.
class GuiXml : public GuiWidgetTest {
protected:
    int32_t Load(const char* text) { return m_Gui->SpawnFromXMLText(text, strlen(text)); }
    // Passes the length of the string itself, so an empty or damaged text reaches the parser
    // exactly as it stands.
    int32_t Load(const std::string& text) { return m_Gui->SpawnFromXMLText(text.data(), text.size()); }
    // The first live widget with the id, in layer and slot order.
    GUIObject* Find(const char* id) {
        for (int32_t layer = 0; layer < m_Gui->GetLayerCount(); ++layer)
            for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(layer); ++slot) {
                GUIObject* object = m_Gui->GetObject(slot, layer);
                // A destroyed widget keeps its slot until the next update, so it has to be passed
                // over here.
                if (object != nullptr && !object->IsDestroyed() && strcmp(object->GetId(), id) == 0)
                    return object;
            }
        return nullptr;
    }
    // The cast is unchecked, so use it just for ids known to belong to views. A widget that was
    // not found stays null.
    GUIView* FindView(const char* id) { return static_cast<GUIView*>(Find(id)); }
    // Unlike the result of Load(), this includes children, and so shows whether a failed load left
    // anything behind.
    int32_t LiveCount() {
        int32_t count = 0;
        for (int32_t layer = 0; layer < m_Gui->GetLayerCount(); ++layer)
            for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(layer); ++slot)
                if (GUIObject* object = m_Gui->GetObject(slot, layer))
                    count += object->IsDestroyed() ? 0 : 1;
        return count;
    }
    static MthVector2 Position(GUIObject* object) {
        MthVector2 p;
        object->GetPosition(&p);
        return p;
    }
    // A texture "ui" of two regions side by side, owned by the engine.
    DataTexture* AddUITexture() {
        auto* texture = new DataTexture();
        texture->SetFileName("ui.png");
        gui_texture_sizes(*texture, 64, 32, 1, 1);
        // Two columns in one row: each region is 64 / 2 = 32 wide, the width a view resized to its
        // region must take on.
        texture->SetRegionGrid(2, 1);
        m_Engine->StoreData(texture);
        return texture;
    }
};

}  // namespace

TEST_F(GuiXml, AFramedToggleWithItsLabelsLoadsAndDraws) {
    DataTexture* ui = AddUITexture();
    LogCapture log;
    EXPECT_EQ(Load(GUI_XML_WIDGETS), 1);
    auto* button = GUIButton::FromObject(Find("Toggle"));
    // Ends the test here on failure, since the lines below dereference the pointer.
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetCanToggle());
    EXPECT_FALSE(button->GetToggleState());
    EXPECT_EQ(button->GetTexture(), ui);
    EXPECT_EQ(button->GetDisplayedRegion(), 1);  // Off
    auto* frame = GUIFrameView::FromObject(Find("Frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetParent(), button);
    EXPECT_TRUE(frame->IsPartHidden(1));
    EXPECT_FALSE(frame->IsPartHidden(2));
    EXPECT_TRUE(frame->IsPartHidden(3));
    auto* label = GUIText::FromObject(Find("Label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetFont(), ui);
    // The label is laid out in the frame, so its vertex count and its log lines can be expected
    // only afterwards.
    Frame();
    DrawFrame();
    // The font has two regions: only the digits 0 and 1 have glyphs.
    EXPECT_EQ(label->GetTextVertCount(), 12);
    EXPECT_TRUE(log.Contains("GUIText: font ui.png has 2 regions"));
    EXPECT_TRUE(log.Contains("GUIText: The text is too big for the maximum width"));
    EXPECT_FALSE(m_Engine->m_Draws.empty());
}

TEST_F(GuiXml, APositionFromTheScreenAndTheLastWidget) {
    EXPECT_EQ(Load(GUI_XML_LAST_VALUES), 2);
    GUIObject* second = Find("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_Gui->GetObjectLayer(second), 1);
    EXPECT_EQ(second->GetObjectType(), GAMEOBJECT_TYPE_GUI);
    // Half of the 1024 units of screen width.
    EXPECT_FLOAT_EQ(Position(second).x, 512.0f);
    EXPECT_FLOAT_EQ(Position(second).y, 50.0f);
    // The last position is that of the second widget, the one loaded last.
    EXPECT_FLOAT_EQ(m_Gui->GetLastX(), 512.0f);
    EXPECT_FLOAT_EQ(m_Gui->GetLastW(), 50.0f);
    // Whatever the load pushed for its expressions has been popped again.
    EXPECT_EQ(m_Gui->GetExpressionObject(), nullptr);
}

TEST_F(GuiXml, TheFirstTemplateOfANameWinsAndAMissingOneIsLogged) {
    LogCapture log;
    EXPECT_EQ(Load(GUI_XML_TEMPLATES), 3);  // the two templates do not spawn
    // A template is kept for copying and does not become a widget, so its own id cannot be found.
    EXPECT_EQ(Find("FirstCard"), nullptr);
    GUIView* copy = FindView("Copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTag(), 1);
    EXPECT_FLOAT_EQ(copy->GetWidth(), 10.0f);
    EXPECT_TRUE(copy->HasFlags(GUI_FLAG_CAN_COLLIDE));
    // A missing template costs one line but not the widget: Orphan is spawned all the same with
    // the values of its own element.
    EXPECT_EQ(log.Count("GUIManager: Can't find templatName to copy!"), 1);
    GUIObject* orphan = Find("Orphan");
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->GetTag(), 5);
    // The template's size was read with LAST recording off.
    EXPECT_EQ(Find("AfterCopy")->GetTag(), 3);
    // Recording was switched off during the copy and must be on again, or later documents would
    // read stale LAST values.
    EXPECT_TRUE(m_Gui->GetRecordLast());
    EXPECT_NE(m_Gui->FindTemplate("Card"), nullptr);
    EXPECT_EQ(m_Gui->FindTemplate("Missing"), nullptr);
}

TEST_F(GuiXml, TheNthElementOfATypeRestylesTheNthChildAndSurplusOnesSpawn) {
    EXPECT_EQ(Load(GUI_XML_RESTYLE), 2);
    GUIObject* row = Find("Row1");
    ASSERT_NE(row, nullptr);
    // Collected by walking the sibling list, so the comparison covers the order of the children as
    // well as their values.
    std::vector<std::pair<std::string, int32_t>> children;
    for (GUIObject* c = row->GetFirstChild(); c != nullptr; c = c->GetNextSibling()) {
        children.emplace_back(c->GetId(), c->GetTag());
        EXPECT_FLOAT_EQ(c->GetMasterAlpha(), 0.5f);
    }
    // The two existing cells take the new tags in order. The third element finds no child left to
    // restyle and becomes a new one at the end.
    EXPECT_EQ(children, (std::vector<std::pair<std::string, int32_t>>{{"Cell", 10}, {"Cell", 20}, {"Third", 0}}));
    // The switch's knob, spawned by the switch, is restyled; the second toggle is new.
    auto* toggle = GUISwitch::FromObject(Find("Switch"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->GetKnob(), nullptr);
    EXPECT_STREQ(toggle->GetKnob()->GetId(), "Knob");
    EXPECT_FLOAT_EQ(toggle->GetKnob()->GetWidth(), 20.0f);
    // The surplus toggle must follow the knob as a sibling and not take its place.
    GUIObject* extra = toggle->GetKnob()->GetNextSibling();
    ASSERT_NE(extra, nullptr);
    EXPECT_STREQ(extra->GetId(), "Extra");
    EXPECT_EQ(extra->GetTypeId(), GUITYPE_SWITCH_TOGGLE);
}

TEST_F(GuiXml, TermsReachTheParentThePreviousSiblingAndTheWidgetItself) {
    EXPECT_EQ(Load(GUI_XML_LAYOUT), 1);
    GUIView* a = FindView("A");
    GUIView* b = FindView("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetParent(), Find("Panel"));
    EXPECT_FLOAT_EQ(a->GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(a->GetHeight(), 80.0f);
    EXPECT_EQ(b->GetTag(), 14);
    EXPECT_FLOAT_EQ(b->GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(Position(b).x, 110.0f);
    EXPECT_FLOAT_EQ(Position(b).y, 80.0f);
    EXPECT_FLOAT_EQ(b->GetCentre().x, 0.0f);
    EXPECT_EQ(Find("Panel")->GetVertAnchor(), GUI_ANCHOR_BOTTOM);
}

TEST_F(GuiXml, RefusedValuesAreLoggedAndLeaveTheirDefaults) {
    LogCapture log;
    // All five widgets are spawned: a refused value is skipped, not the widget that carries it.
    EXPECT_EQ(Load(GUI_XML_BAD_VALUES), 5);
    const char* const lines[] = {
        "Horz anchor type not specified! Middle", "Vert anchor type not specified! Up",
        "GUI flag not specified! CanFly",         "Not enough anchor types!",
        "Not enough values for color!",           "Not enough values for size!",
        "Not enough values for position!",        "Not enough values for min max!",
    };
    for (const char* line : lines)
        EXPECT_EQ(log.Count(line), 1) << line;

    GUIObject* anchors = Find("Anchors");
    EXPECT_EQ(anchors->GetHorzAnchor(), GUI_ANCHOR_LEFT);
    EXPECT_EQ(anchors->GetVertAnchor(), GUI_ANCHOR_BOTTOM);
    EXPECT_TRUE(anchors->HasFlags(GUI_FLAG_CAN_COLLIDE | GUI_FLAG_CAN_DRAG));
    EXPECT_FALSE(anchors->HasFlags(GUI_FLAG_CAN_DRAW));

    GUIView* one = FindView("OneAnchor");
    EXPECT_EQ(one->GetVertAnchor(), GUI_ANCHOR_BOTTOM);
    float color[4];
    one->GetColor(color);
    // The colour with too few values was dropped as a whole, so the component keeps its default of
    // 1.
    EXPECT_FLOAT_EQ(color[1], 1.0f);

    // The first size element counts; a position with three values uses two.
    GUIView* values = FindView("Values");
    EXPECT_FLOAT_EQ(values->GetWidth(), 10.0f);
    EXPECT_FLOAT_EQ(Position(values).x, 5.0f);
    EXPECT_FLOAT_EQ(Position(values).y, 6.0f);

    GUIView* three = FindView("ThreeSizes");
    // A size that is refused leaves 0, not the part of it that could be read.
    EXPECT_FLOAT_EQ(three->GetWidth(), 0.0f);
    EXPECT_FALSE(three->HasDragArea());

    // The id stops at its 64-byte buffer; a tag past the int range is held at its end.
    GUIObject* big = Find("AVeryLongIdentifierThatRunsOnAndOnPastTheSixtyFourBytesOfItsBuf");
    ASSERT_NE(big, nullptr);
    // 63 characters and the terminator fill the 64 bytes. The search above has to use the
    // shortened id, since the full one no longer exists.
    EXPECT_EQ(strlen(big->GetId()), 63u);
    EXPECT_EQ(big->GetTag(), INT32_MAX);
    EXPECT_TRUE(big->HasToolTip());
    EXPECT_FALSE(big->IsAdditiveBlend());
    big->GetColor(color);
    EXPECT_FLOAT_EQ(color[2], 0.75f);
}

TEST_F(GuiXml, TexturesFoundAndMissingAndTheValueWidgetsKeys) {
    DataTexture* ui = AddUITexture();
    LogCapture log;
    EXPECT_EQ(Load(GUI_XML_TEXTURES), 4);
    // The view takes its size from the region in the update, so the width is checked after a
    // frame.
    Frame();
    EXPECT_EQ(FindView("Textured")->GetTexture(), ui);
    EXPECT_TRUE(FindView("Textured")->GetResizeToRegion());
    EXPECT_FLOAT_EQ(FindView("Textured")->GetWidth(), 32.0f);
    // A missing texture leaves the view plain: drawn with the plain-colour shader.
    GUIView* plain = FindView("Plain");
    EXPECT_EQ(plain->GetTexture(), nullptr);
    EXPECT_EQ(log.Count("Can't find texture while loading GUI! NoSuchTexture"), 2);

    auto* toggle = GUISwitch::FromObject(Find("Switch"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetTexture(), ui);
    EXPECT_EQ(toggle->GetFillRegion(), 1);
    EXPECT_TRUE(toggle->GetToggleState());
    MthVector2 knob;
    toggle->GetKnob()->GetPosition(&knob);
    EXPECT_FLOAT_EQ(knob.x, 30.0f);  // placed on, without events

    auto* slider = GUISlider::FromObject(Find("Slider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetTexture(), ui);
    EXPECT_EQ(slider->GetMiddleTexture(), ui);
    EXPECT_EQ(slider->GetFrontTexture(), nullptr);

    // Gives the view an area, so that there is something to draw.
    plain->SetSize(10, 10);
    Frame();
    DrawFrame();
    bool drewPlain = false;
    // Looks for one draw that has a shader but no texture. Other widgets draw as well, so the
    // position in the list says nothing.
    for (const DrawRecord& d : m_Engine->m_Draws)
        if (d.m_WithShader && d.m_Texture == nullptr && d.m_ShaderKind == 3)
            drewPlain = true;
    EXPECT_TRUE(drewPlain);
}

TEST_F(GuiXml, MalformedDocumentsLoadNothingOrStopWhereTheyGoWrong) {
    // spawned counts top-level widgets and live counts all of them. The deep document shows the
    // difference: its one root and the 32 levels allowed below it make 33 live widgets. A null
    // line means that the log is not checked.
    struct Case {
        const char* what;
        // Owns its text, because the nested document is built at run time.
        std::string text;
        int32_t spawned;
        int32_t live;
        const char* line;
    };
    const Case cases[] = {
        {"truncated", GUI_XML_TRUNCATED, 0, 0, "GUIManager: Can't parse GUI XML!"},
        {"unknown type", GUI_XML_UNKNOWN_TYPE, 0, 0, "GUIManager: Cannot find GUIObjectDefinition for -1 !"},
        {"layer 99", GUI_XML_BAD_LAYER, 0, 0, "GUIManager: Spawning object with an invalid layer! -99"},
        {"a template copying itself through its child", GUI_XML_SELF_COPY, 1, 3,
         "GUIManager: Template Loop copies itself, not copied again!"},
        {"100 levels deep", gui_xml_nested(100), 1, 33, "GUIManager: GUI XML nested deeper than 32 levels"},
        {"not XML at all", "\x01\x02 plain text <", 0, 0, "GUIManager: Can't parse GUI XML!"},
        {"empty", "", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        LogCapture log;
        EXPECT_EQ(Load(c.text), c.spawned);
        EXPECT_EQ(LiveCount(), c.live);
        if (c.line != nullptr) {
            EXPECT_EQ(log.Count(c.line), 1);
        }
        // A load that stops halfway must still unwind its expression objects. One left behind
        // would be used by the next OBJ term.
        EXPECT_EQ(m_Gui->GetExpressionObject(), nullptr);
        // Whatever was spawned before the stop has to survive an update.
        Frame();
    }
}

TEST_F(GuiXml, TemplatesOutliveTheTextTheyCameFrom) {
    std::string text = GUI_XML_TEMPLATES;
    Load(text);
    // The same length overwrites the characters in place, so a template that still pointed into
    // the text would now read x instead of markup.
    text.assign(text.size(), 'x');  // the caller's buffer is gone
    const char* use = R"(<GUIObject GUIType="GUIView" copyTemplate="Card"><ID>Later</ID></GUIObject>)";
    EXPECT_EQ(Load(use), 1);
    // The tag comes from the first "Card" of the earlier document, since the new element gives
    // just an id.
    EXPECT_EQ(Find("Later")->GetTag(), 1);
}

// ---- Layout expressions ------------------------------------------------------------------------

namespace {

class GuiLayoutExpr : public GuiWidgetTest {};

}  // namespace

// Subtraction splits the text before multiplication and division do, whatever the usual meaning of
// a sign. 10-2*3 gives 10 - 6 = 4, but 2*-3 is cut at the minus into (2*) - 3, which gives 2 - 3 =
// -1. An operator with an empty right side leaves its left side unchanged, and an empty left side
// counts as 0, so -5 works as 0 - 5.
TEST_F(GuiLayoutExpr, PartsCombineLevelByLevelWithoutParentheses) {
    // Makes SCALEF 2, so 0.5*SCALEF gives 1. The screen width is not affected: half of it is still
    // 512.
    SetContentScale(2);
    // With these values LAST:Y+LAST:H is 20 + 40 = 60, and LAST:X*LAST:W-SCREEN:H is 10 * 30 - 768
    // = -468.
    m_Gui->SetLastPosition(10, 20);
    m_Gui->SetLastSize(30, 40);
    struct Case {
        const char* text;
        float value;
        const char* line;
        // How often the line must appear. A zero here demands that the line is absent, as for the
        // empty divisor in 8/-2.
        int lines;
    };
    // One character over the limit. It is a named variable because the table keeps just a pointer
    // to its characters.
    const std::string longPart(128, '1');
    const Case cases[] = {
        {"SCREEN:W/2", 512, nullptr, 0},
        {"LAST:Y+LAST:H", 60, nullptr, 0},
        {"LAST:X*LAST:W-SCREEN:H", -468, nullptr, 0},
        {"8/0", 8, "GUIManager: Dividing by zero!", 1},
        // The minus splits before the slash: (8/) - 2.
        {"8/-2", 6, "GUIManager: Dividing by zero!", 0},
        {"2*-3", -1, nullptr, 0},
        {"10-2*3", 4, nullptr, 0},
        {"-5", -5, nullptr, 0},
        {"0.5*SCALEF", 1, nullptr, 0},
        {".5*SCALEF", 0, "GUIManager: Variable expression doesn't exist! .5", 1},
        // A number's trailing text is ignored; a term led by a blank matches nothing.
        {"10 + 5", 10, "GUIManager: Variable expression doesn't exist!  5", 1},
        {" 10", 0, "GUIManager: Variable expression doesn't exist!  10", 1},
        {"LAST:Z", 0, "GUIManager: Variable expression doesn't exist! LAST:Z", 1},
        {"", 0, nullptr, 0},
        {"1+", 1, nullptr, 0},
        {"100/4/5", 5, nullptr, 0},
        {"OBJ:W+PARENT:X+PREV:TAG", 0, nullptr, 0},  // nothing being loaded
        {longPart.c_str(), 0, "GUIManager: Expression part longer than 127 characters!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_FLOAT_EQ(m_Gui->Evaluate(c.text), c.value);
        if (c.line != nullptr) {
            EXPECT_EQ(log.Count(c.line), c.lines);
        }
    }
    // 127 characters are still one part.
    EXPECT_FLOAT_EQ(m_Gui->Evaluate(std::string(127, '0').c_str()), 0.0f);
    // A refused part also gives 0, so the line above proves little alone. The 7 in the last place
    // shows that all 127 characters were read.
    EXPECT_FLOAT_EQ(m_Gui->Evaluate((std::string(126, '0') + "7").c_str()), 7.0f);
}

TEST_F(GuiLayoutExpr, ANegativeDivisorTermIsRefusedLikeZero) {
    // The negative value has to come from a variable, because a minus written in the text would
    // split the expression before the division.
    GUIView* view = SpawnAt(-2, 0, 10, 10);
    m_Gui->PushExpressionObject(view);
    LogCapture log;
    // The division by -2 is skipped and the left side stays, so the result is 8 and not -4.
    EXPECT_FLOAT_EQ(m_Gui->Evaluate("8/OBJ:X"), 8.0f);
    EXPECT_EQ(log.Count("GUIManager: Dividing by zero!"), 1);
    EXPECT_FLOAT_EQ(m_Gui->Evaluate("OBJ:W*OBJ:H"), 100.0f);
    m_Gui->PopExpressionObject();
    m_Gui->PopExpressionObject();  // an empty stack stays empty
    EXPECT_EQ(m_Gui->GetExpressionObject(), nullptr);
}

TEST_F(GuiLayoutExpr, LastValuesAreRecordedOnlyWhileRecordingIsOn) {
    m_Gui->SetRecordLast(false);
    m_Gui->SetLastPosition(1, 2);
    m_Gui->SetLastSize(3, 4);
    // The setters were called but had no effect, so the four values are still at their initial 0.
    EXPECT_FLOAT_EQ(m_Gui->Evaluate("LAST:X+LAST:Y+LAST:W+LAST:H"), 0.0f);
    m_Gui->SetRecordLast(true);
    m_Gui->SetLastSize(3, 4);
    // The same size is set again with recording on and now counts: 3 * 4 = 12.
    EXPECT_FLOAT_EQ(m_Gui->Evaluate("LAST:W*LAST:H"), 12.0f);
}
