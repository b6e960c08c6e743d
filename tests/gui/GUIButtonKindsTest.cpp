// The button kinds: their parts (spawned, sized, restyled by each state, gone with the button,
// forgotten when destroyed from outside), the icon kind's invisible back, the size match, the
// faded alpha a state keeps, the label's alpha on a faded text button, the list-style layouts,
// the Off warnings, the icon's shared shader, the casts and each kind's XML state elements.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/DataTexture.h"
#include "engine/HXShaderTexColor.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonScenarioNSW.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIButtonTitleNSW.h"
#include "gui/GUICustomDraw.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/FontFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int NORMAL = GUI_BUTTON_STATE_NORMAL;
constexpr int DOWN = GUI_BUTTON_STATE_DOWN;
constexpr int OFF = GUI_BUTTON_STATE_OFF;

// Each colour fills a different channel, so checking one component tells which argument arrived:
// component 2 at 1 means BLUE. Alpha is 1 in all three, so a faded result shows the button's own
// alpha directly.
const float RED[4] = {1, 0, 0, 1};
const float GREEN[4] = {0, 1, 0, 1};
const float BLUE[4] = {0, 0, 1, 1};

// Kinds on a 1024 x 768 screen at UI scale 1, with the HUD's types registered as the HUD does;
// an icon sheet of two 32 x 16 regions and a font.
class GuiButtonKinds : public GuiWidgetTest {
protected:
    // The kinds registered here must be known to the manager before a test spawns them by type id.
    // The text and icon buttons are spawned without a registration in this fixture.
    void SetUp() override {
        GuiWidgetTest::SetUp();
        m_Gui->RegisterObjectType(GUITYPE_CUSTOM_DRAW, "GUICustomDraw", &GUICustomDraw::Create);
        m_Gui->RegisterObjectType(GUITYPE_BUTTON_TITLE_NSW, "GUIButtonTitleNSW", &GUIButtonTitleNSW::Create);
        m_Gui->RegisterObjectType(GUITYPE_BUTTON_SCENARIO_NSW, "GUIButtonScenarioNSW", &GUIButtonScenarioNSW::Create);
        m_Gui->RegisterObjectType(GUITYPE_BAR_VIEW, "GUIBarView", &GUIBarView::Create);
        m_Gui->RegisterObjectType(GUITYPE_BUTTON_BAR, "GUIButtonBar", &GUIButtonBar::Create);
        m_Gui->RegisterObjectType(GUITYPE_BUTTON_FRAME, "GUIButtonFrame", &GUIButtonFrame::Create);
        gui_texture_sizes(m_Icons, 64, 16, 1, 1);
        m_Icons.SetRegionGrid(2, 1);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a font
        // that failed to build.
        ASSERT_TRUE(font_texture(m_Font));
    }
    template <typename T>
    T* SpawnKind(int32_t type, float width, float height) {
        // ASSERT macros need a void function, so a failed spawn or a wrong kind comes back as null
        // and the caller asserts. The size is set after the spawn, when the parts already exist,
        // so they are sized through the kind's own SetSize.
        T* button = T::FromObject(m_Gui->SpawnObject(type, 1));
        if (button == nullptr)
            return nullptr;
        button->SetId("Kind");
        button->SetSize(width, height);
        button->SetPositionXY(300, 300);
        return button;
    }
    static float Alpha(GameObject* object) { return object->GetAlpha(); }
    static float LabelAlpha(GUIText* label) {
        // A label's alpha is read as the fourth component of its text colour, unlike the other
        // parts, which are asked for their alpha.
        float c[4];
        label->GetColor(c);
        return c[3];
    }
    static MthVector2 Position(GUIObject* object) {
        // Starts at -1 so that a position that was never filled in cannot pass for an expected 0.
        MthVector2 p{-1, -1};
        object->GetPosition(&p);
        return p;
    }
    // Draws of the last UI pass with this texture.
    int DrawsWith(const DataTexture* texture) const {
        // Textures are compared by pointer. The count is only meaningful after DrawFrame, which
        // produces the records.
        int n = 0;
        for (const DrawRecord& r : m_Engine->m_Draws)
            n += r.m_Texture == texture ? 1 : 0;
        return n;
    }
    // Returns the number of objects the text spawned, which the XML test checks against its
    // elements.
    int32_t Load(const char* text) { return m_Gui->SpawnFromXMLText(text, strlen(text)); }
    GUIObject* Find(const char* id) {
        // Scans layers, then slots, and returns the first match, so ids have to be unique within a
        // test. The highest slot is itself in use, hence <=. Slots can be empty, and a destroyed
        // object can still sit in its slot until a later frame deletes it, so both are passed
        // over.
        for (int32_t layer = 0; layer < m_Gui->GetLayerCount(); ++layer)
            for (int32_t slot = 0; slot <= m_Gui->GetHighestSlot(layer); ++slot) {
                GUIObject* object = m_Gui->GetObject(slot, layer);
                if (object != nullptr && !object->IsDestroyed() && strcmp(object->GetId(), id) == 0)
                    return object;
            }
        return nullptr;
    }

    // Widgets and state records hold plain pointers to these two textures, so they belong to the
    // fixture and not to a single test's scope.
    DataTexture m_Icons;
    DataTexture m_Font;
};

// The children of a widget in sibling order, by type id.
std::vector<int32_t> child_types(GUIObject* parent) {
    // Direct children only; parts of parts are not listed. The order matters to the comparison in
    // the first test.
    std::vector<int32_t> types;
    for (GUIObject* child = parent->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        types.push_back(child->GetTypeId());
    return types;
}

}  // namespace

// ---- Parts -------------------------------------------------------------------------------------

TEST_F(GuiButtonKinds, EachKindSpawnsItsPartsCentredOnLayerZeroAndCastsOnlyToItself) {
    // What a freshly spawned kind must look like: its type name, its parts in sibling order, and
    // whether its own alpha starts at 0 because other parts do the drawing.
    struct Case {
        int32_t m_Type;
        const char* m_Name;
        std::vector<int32_t> m_Parts;
        bool m_OwnColorCleared;
    };
    const Case cases[] = {
        {GUITYPE_BUTTON_TEXT, "GUIButtonText", {GUITYPE_TEXT}, false},
        {GUITYPE_BUTTON_ICON, "GUIButtonIcon", {GUITYPE_VIEW, GUITYPE_TEXT}, true},
        {GUITYPE_BUTTON_BAR, "GUIButtonBar", {GUITYPE_BAR_VIEW, GUITYPE_VIEW, GUITYPE_TEXT}, true},
        {GUITYPE_BUTTON_FRAME, "GUIButtonFrame", {GUITYPE_FRAME_VIEW, GUITYPE_VIEW, GUITYPE_TEXT}, true},
        {GUITYPE_BUTTON_TITLE_NSW, "GUIButtonTitleNSW", {GUITYPE_VIEW, GUITYPE_VIEW, GUITYPE_TEXT}, false},
        {GUITYPE_BUTTON_SCENARIO_NSW, "GUIButtonScenarioNSW", {GUITYPE_VIEW, GUITYPE_VIEW, GUITYPE_TEXT}, false},
        {GUITYPE_CUSTOM_DRAW, "GUICustomDraw", {}, false},
    };
    using Cast = GUIObject* (*)(GUIObject*);
    // Entry i belongs to cases[i], so a new kind has to be added to both tables at the same place.
    // The lambdas give every FromObject one common signature, since each returns a pointer to its
    // own class.
    const Cast casts[] = {
        [](GUIObject* o) -> GUIObject* { return GUIButtonText::FromObject(o); },
        [](GUIObject* o) -> GUIObject* { return GUIButtonIcon::FromObject(o); },
        [](GUIObject* o) -> GUIObject* { return GUIButtonBar::FromObject(o); },
        [](GUIObject* o) -> GUIObject* { return GUIButtonFrame::FromObject(o); },
        [](GUIObject* o) -> GUIObject* { return GUIButtonTitleNSW::FromObject(o); },
        [](GUIObject* o) -> GUIObject* { return GUIButtonScenarioNSW::FromObject(o); },
        [](GUIObject* o) -> GUIObject* { return GUICustomDraw::FromObject(o); },
    };
    // A basic button, which every cast must refuse: being a button is not enough, the kind itself
    // has to match.
    GUIObject* plain = m_Gui->SpawnObject(GUITYPE_BUTTON, 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.m_Name);
        GUIObject* object = m_Gui->SpawnObject(c.m_Type, 1);
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->GetTypeName(), c.m_Name);
        EXPECT_EQ(casts[i](object), object);
        EXPECT_EQ(casts[i](nullptr), nullptr);
        // Opened after the null cast, so the message looked for below can only come from casting
        // the basic button.
        LogCapture log;
        EXPECT_EQ(casts[i](plain), nullptr);
        EXPECT_TRUE(log.Contains(std::string(c.m_Name) + ": Can't convert from GUIObject!"));
        EXPECT_EQ(child_types(object), c.m_Parts);
        for (GUIObject* part = object->GetFirstChild(); part != nullptr; part = part->GetNextSibling()) {
            EXPECT_EQ(part->GetLayer(), 0);
            EXPECT_EQ(part->GetHorzAnchor(), GUI_ANCHOR_CENTER);
            EXPECT_EQ(part->GetVertAnchor(), GUI_ANCHOR_CENTER);
        }
        // The static_cast below has no check at run time, so the custom draw kind is kept away
        // from it.
        if (c.m_Type != GUITYPE_CUSTOM_DRAW) {
            EXPECT_TRUE(object->HasFlags(GUI_FLAG_CAN_COLLIDE));
            EXPECT_EQ(static_cast<GUIButton*>(object)->GetStateRecord(OFF) != nullptr, true);
        }
        // Compares two truth values, so it also fails when a kind that should keep its own colour
        // starts with alpha 0.
        EXPECT_EQ(Alpha(object) == 0.0f, c.m_OwnColorCleared);
    }
    // A label shrinks to fit its button.
    auto* text = GUIButtonText::FromObject(m_Gui->SpawnObject(GUITYPE_BUTTON_TEXT, 1));
    // Resizing the button has to reach the label too: its limits become the button's 120 by 30.
    text->SetSize(120, 30);
    EXPECT_FLOAT_EQ(text->GetLabel()->GetMaxWidth(), 120.0f);
    EXPECT_FLOAT_EQ(text->GetLabel()->GetMaxHeight(), 30.0f);
}

TEST_F(GuiButtonKinds, AKindMadeWithoutAManagerSpawnsNothingAndSkipsEveryPartStep) {
    // Created with new instead of SpawnObject, so there is no manager from which Setup could spawn
    // an icon or a label. Each later call then has to cope with both parts being null.
    auto* lone = new GUIButtonIcon();
    lone->Setup(0, 0);
    EXPECT_EQ(lone->GetIcon(), nullptr);
    EXPECT_EQ(lone->GetLabel(), nullptr);
    // After the state come the icon's texture, region, resize flag and colour, then the text
    // colour and text, then the back's texture, region, resize flag and colour. Null leaves a
    // texture, colour or text unset, and -1 stands beside a null texture.
    lone->SetStateImage(NORMAL, &m_Icons, 0, false, RED, GREEN, "x", nullptr, -1, false, BLUE);
    lone->SetSize(40, 40);
    lone->SetAlpha(0.5f);
    lone->SetState(NORMAL);
    // The button itself still works without its parts: BLUE has alpha 1, and the state applied
    // after the fade leaves 0.5.
    EXPECT_FLOAT_EQ(Alpha(lone), 0.5f);
    LogCapture log;
    delete lone;  // not through a manager: logged, nothing else happens
    EXPECT_TRUE(log.Contains("Deleting GUIObject without using GUIObjectDestroy()"));
}

TEST_F(GuiButtonKinds, PartsGoWithTheButtonAndOneDestroyedFromOutsideIsForgotten) {
    auto* frame = SpawnKind<GUIButtonFrame>(GUITYPE_BUTTON_FRAME, 100, 40);
    auto* title = SpawnKind<GUIButtonTitleNSW>(GUITYPE_BUTTON_TITLE_NSW, 100, 40);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(title, nullptr);
    // Taken up front, because the getters return null once a part is gone. The indices are used
    // again below: 0 to 2 are the frame button's parts, 3 to 5 the title button's.
    GUIObject* parts[] = {frame->GetFrame(), frame->GetIcon(), frame->GetLabel(),
                          title->GetBack(),  title->GetIcon(), title->GetLabel()};
    for (GUIObject* part : parts)
        ASSERT_NE(part, nullptr);

    // The icon destroyed by someone else: forgotten at once; states still restyle the rest.
    m_Gui->DestroyObject(frame->GetIcon());
    EXPECT_EQ(frame->GetIcon(), nullptr);
    // This record holds an image and a colour for the icon that was just destroyed, so applying it
    // would touch the icon if the button still kept the pointer.
    frame->SetStateImage(NORMAL, &m_Icons, 1, true, RED, GREEN, "Go", &m_Icons, 0, BLUE);
    Frame();  // the icon is deleted here; the state after it must not reach it
    frame->SetState(NORMAL);
    EXPECT_EQ(frame->GetLabel()->GetText(), "Go");
    // Component 2 at 1 is BLUE, the part colour: the frame was still restyled although the icon is
    // missing.
    EXPECT_FLOAT_EQ(frame->GetFrame()->GetFrameColor()[2], 1.0f);
    // A label moved to another parent is no longer the button's.
    GUIText* label = frame->GetLabel();
    // Reparenting, not only destruction, ends the button's claim on a part. The next SetState has
    // the text "Go" to apply and no label to give it to.
    label->SetParent(title);
    EXPECT_EQ(frame->GetLabel(), nullptr);
    frame->SetState(NORMAL);
    // Detached before the title button is destroyed; as a child it would be destroyed along with
    // it.
    label->SetParent(nullptr);

    m_Gui->DestroyObject(frame);
    m_Gui->DestroyObject(title);
    // Index 1 is left out because that icon was already deleted by the Frame above and its pointer
    // dangles; index 2 is the moved label, checked on its own. The flags have to be read before
    // the next Frame, which deletes the destroyed objects.
    for (int i : {0, 3, 4, 5})
        EXPECT_TRUE(parts[i]->IsDestroyed()) << i;
    EXPECT_FALSE(label->IsDestroyed());
    EXPECT_EQ(title->GetBack(), nullptr);
    // The deletions happen in these frames, with the label alive and no longer attached to either
    // button.
    Frame();
    Frame();
}

// ---- Icon button ----------------------------------------------------------------------------------

TEST_F(GuiButtonKinds, AnIconButtonWithoutABackColourShowsOnlyItsIconAndLabel) {
    auto* button = SpawnKind<GUIButtonIcon>(GUITYPE_BUTTON_ICON, 80, 40);
    ASSERT_NE(button, nullptr);
    button->GetLabel()->SetFont(&m_Font);
    button->SetStateImage(NORMAL, &m_Icons, 0, true, nullptr, nullptr, "OK", nullptr, -1, false, nullptr);
    // No SetState was called: the first update applies the Normal record by itself.
    Frame();
    EXPECT_EQ(button->GetIcon()->GetTexture(), &m_Icons);
    EXPECT_FLOAT_EQ(Alpha(button), 0.0f);
    DrawFrame();
    // One draw for the icon and one for the label. With the button's alpha at 0 its own quad would
    // otherwise make a third.
    EXPECT_EQ(m_Engine->m_Draws.size(), 2u);  // the button's own quad is skipped
    EXPECT_EQ(DrawsWith(&m_Icons), 1);
    EXPECT_EQ(DrawsWith(&m_Font), 1);
    // A back colour shows the button's quad.
    button->SetStateImage(NORMAL, nullptr, -1, false, nullptr, nullptr, nullptr, nullptr, -1, false, BLUE);
    button->SetState(NORMAL);
    Frame();
    DrawFrame();
    EXPECT_EQ(m_Engine->m_Draws.size(), 3u);
}

TEST_F(GuiButtonKinds, AZeroSizedButtonTakesItsIconsSizeAndAZeroSizedIconTheButtons) {
    auto* empty = SpawnKind<GUIButtonIcon>(GUITYPE_BUTTON_ICON, 0, 0);
    auto* sized = SpawnKind<GUIButtonIcon>(GUITYPE_BUTTON_ICON, 50, 40);
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(sized, nullptr);
    // Button 0 x 0, icon 30 x 20: applying a state copies the icon's size to the button. In the
    // second case the button has 50 x 40 and the icon nothing, so the copy goes the other way.
    empty->GetIcon()->SetSize(30, 20);
    empty->SetState(NORMAL);
    EXPECT_FLOAT_EQ(empty->GetWidth(), 30.0f);
    EXPECT_FLOAT_EQ(empty->GetHeight(), 20.0f);
    EXPECT_FLOAT_EQ(empty->GetLabel()->GetMaxWidth(), 30.0f);  // sized through the kind
    sized->SetState(NORMAL);
    EXPECT_FLOAT_EQ(sized->GetIcon()->GetWidth(), 50.0f);
    EXPECT_FLOAT_EQ(sized->GetIcon()->GetHeight(), 40.0f);
    // An icon with a size keeps it.
    sized->GetIcon()->SetSize(10, 10);
    sized->SetState(NORMAL);
    EXPECT_FLOAT_EQ(sized->GetIcon()->GetWidth(), 10.0f);
}

TEST_F(GuiButtonKinds, AFadeSetBeforeAStateStaysOnTheSetColoursOnly) {
    auto* button = SpawnKind<GUIButtonIcon>(GUITYPE_BUTTON_ICON, 80, 40);
    ASSERT_NE(button, nullptr);
    // Normal sets all three colours, icon, text and back, while Down sets the back alone. Going
    // between them shows which parts a state touches.
    button->SetStateImage(NORMAL, nullptr, -1, false, RED, GREEN, nullptr, nullptr, -1, false, BLUE);
    button->SetStateImage(DOWN, nullptr, -1, false, nullptr, nullptr, nullptr, nullptr, -1, false, RED);
    // 0.8 differs from the fade of 0.5, so an icon that was left alone can be told from one that
    // was faded.
    button->GetIcon()->SetColor(1, 1, 1, 0.8f);
    button->SetAlpha(0.5f);
    button->SetState(DOWN);  // a back colour only: the icon keeps what it had
    EXPECT_FLOAT_EQ(Alpha(button), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(button->GetIcon()), 0.8f);
    // Now the record brings an icon and a text colour as well, so both take 0.5 and the icon's 0.8
    // is replaced.
    button->SetState(NORMAL);
    EXPECT_FLOAT_EQ(Alpha(button), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(button->GetIcon()), 0.5f);
    EXPECT_FLOAT_EQ(LabelAlpha(button->GetLabel()), 0.5f);
    // The fade must not build up: taking 0.5 of an already faded 0.5 would end at 0.25.
    button->SetState(DOWN);
    button->SetState(NORMAL);  // applying again fades no further
    EXPECT_FLOAT_EQ(Alpha(button), 0.5f);
    // Records that set no colour keep theirs as they were.
    EXPECT_FLOAT_EQ(button->GetRecord(DOWN)->m_Color[3], 1.0f);
    EXPECT_FLOAT_EQ(button->GetRecord(DOWN)->m_TextColor[3], 1.0f);
    EXPECT_FLOAT_EQ(button->GetRecord(OFF)->m_BackColor[3], 1.0f);
}

TEST_F(GuiButtonKinds, TheIconSharesAShaderSetOnTheButtonUntilShadersAreRebuilt) {
    auto* button = SpawnKind<GUIButtonIcon>(GUITYPE_BUTTON_ICON, 80, 40);
    ASSERT_NE(button, nullptr);
    GUIView* icon = button->GetIcon();
    // The true hands ownership to the button. The icon borrows the same pointer and must not own
    // it, or the shader would be deleted twice.
    button->SetShader(new HXShaderTexColor(), true);
    EXPECT_EQ(icon->GetShader(), button->GetShader());
    EXPECT_FALSE(icon->OwnsShader());
    // A second one replaces the first in both (the first is deleted once).
    button->SetShader(new HXShaderTexColor(), true);
    EXPECT_EQ(icon->GetShader(), button->GetShader());
    // States keep an installed shader; rebuilding gives each its own again.
    button->SetStateImage(NORMAL, &m_Icons, 1, false, nullptr, nullptr, nullptr, &m_Icons, 0, false, nullptr);
    button->SetState(NORMAL);
    EXPECT_EQ(icon->GetShader(), button->GetShader());
    // The explicit rebuild ends the sharing: two different shaders, and the icon now owns its own.
    button->CreateShader();
    EXPECT_NE(icon->GetShader(), button->GetShader());
    EXPECT_TRUE(icon->OwnsShader());
    // An icon taken away while sharing keeps a shader of its own.
    button->SetShader(new HXShaderTexColor(), true);
    icon->SetParent(nullptr);
    EXPECT_NE(icon->GetShader(), button->GetShader());
    EXPECT_TRUE(icon->OwnsShader());
    // The button and its shader are deleted in the frames that follow, and the detached icon lives
    // on. Drawing comes last because an icon still holding the button's shader would use freed
    // memory there.
    m_Gui->DestroyObject(button);
    Frame();
    Frame();
    DrawFrame();
}

// ---- Text, bar and frame buttons ---------------------------------------------------------------------------

TEST_F(GuiButtonKinds, ALabelOnAFadedTextButtonDrawsAtTheButtonsAlpha) {
    auto* button = SpawnKind<GUIButtonText>(GUITYPE_BUTTON_TEXT, 120, 30);
    ASSERT_NE(button, nullptr);
    button->GetLabel()->SetFont(&m_Font);
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    // The text kind's call stops at the text, as it has no back or other part to style. The first
    // colour is that of the button's own quad.
    button->SetStateImage(NORMAL, nullptr, -1, false, grey, GREEN, "Play");
    button->SetAlpha(0.3f);
    button->SetState(NORMAL);
    Frame();
    EXPECT_EQ(button->GetLabel()->GetText(), "Play");
    EXPECT_FLOAT_EQ(LabelAlpha(button->GetLabel()), 0.3f);
    DrawFrame();
    // The whole word "Play" is one draw with the font texture.
    ASSERT_EQ(DrawsWith(&m_Font), 1);
    // The label is faded once: if its 0.3 were multiplied by the button's 0.3 again, the record
    // would show 0.09.
    for (const DrawRecord& r : m_Engine->m_Draws)
        EXPECT_FLOAT_EQ(r.m_Color[3], 0.3f);  // the button's quad and the label
}

TEST_F(GuiButtonKinds, BarAndFrameTakeTheButtonsSizeAndEachStatesPartLook) {
    auto* bar = SpawnKind<GUIButtonBar>(GUITYPE_BUTTON_BAR, 150, 30);
    auto* frame = SpawnKind<GUIButtonFrame>(GUITYPE_BUTTON_FRAME, 90, 50);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(frame, nullptr);
    // The bar exists as soon as the button is spawned and sized, before any state has been applied
    // to it.
    EXPECT_TRUE(bar->GetBar()->HasBar());
    EXPECT_FLOAT_EQ(bar->GetBar()->GetWidth(), 150.0f);
    EXPECT_FLOAT_EQ(bar->GetLabel()->GetMaxWidth(), 150.0f);
    EXPECT_FLOAT_EQ(frame->GetFrame()->GetFrameSize().x, 90.0f);
    EXPECT_FLOAT_EQ(frame->GetFrame()->GetFrameSize().y, 50.0f);
    EXPECT_FLOAT_EQ(frame->GetLabel()->GetMaxHeight(), 50.0f);
    // For these kinds the part's texture, region and colour follow the text, without the resize
    // flag that the icon kind has for its back. RED goes to the icon, GREEN to the text and BLUE
    // to the bar or frame.
    bar->SetStateImage(DOWN, &m_Icons, 1, true, RED, GREEN, "Row", &m_Icons, 0, BLUE);
    frame->SetStateImage(DOWN, &m_Icons, 1, true, RED, GREEN, "Key", &m_Icons, 1, BLUE);
    bar->SetState(DOWN);
    frame->SetState(DOWN);
    EXPECT_FLOAT_EQ(bar->GetBar()->GetBarColor()[2], 1.0f);
    EXPECT_FLOAT_EQ(frame->GetFrame()->GetFrameColor()[2], 1.0f);
    EXPECT_EQ(frame->GetFrame()->GetFrameTexture(), &m_Icons);
    EXPECT_EQ(frame->GetFrame()->GetFrameRegion(), 1);
    // Both kinds treat their icon alike. Region 1 of the sheet is 32 wide, and the resize flag
    // applies that size although the buttons are 150 and 90 wide.
    for (GUIView* icon : {bar->GetIcon(), frame->GetIcon()}) {
        EXPECT_EQ(icon->GetTexture(), &m_Icons);
        EXPECT_FLOAT_EQ(icon->GetWidth(), 32.0f);  // resized to its region, kept by the button
        EXPECT_FLOAT_EQ(Alpha(icon), 1.0f);
    }
    EXPECT_EQ(frame->GetLabel()->GetText(), "Key");
    // A fade: bar, icon and text colours take the alpha at the next state.
    bar->SetAlpha(0.25f);
    bar->SetState(DOWN);
    EXPECT_FLOAT_EQ(bar->GetBar()->GetBarColor()[3], 0.25f);
    EXPECT_FLOAT_EQ(Alpha(bar->GetIcon()), 0.25f);
    EXPECT_FLOAT_EQ(LabelAlpha(bar->GetLabel()), 0.25f);
}

TEST_F(GuiButtonKinds, AFrameButtonWithAnInvisibleFrameIsNotInteractive) {
    auto* frame = SpawnKind<GUIButtonFrame>(GUITYPE_BUTTON_FRAME, 90, 50);
    ASSERT_NE(frame, nullptr);
    Frame();
    EXPECT_TRUE(m_Gui->IsInteractive(frame));
    // (300, 300) is where SpawnKind places the button, so the search hits its middle.
    EXPECT_EQ(m_Gui->FindInteractiveObjectAt(MthVector2{300, 300}, 0), frame);
    // 0.0005 is not 0 but already counts as invisible, so the rule compares with a small limit.
    // The frame's alpha has to decide, because this kind is spawned with its own alpha at 0.
    frame->GetFrame()->SetFrameColor(1, 1, 1, 0.0005f);
    EXPECT_FALSE(m_Gui->IsInteractive(frame));
    EXPECT_EQ(m_Gui->FindInteractiveObjectAt(MthVector2{300, 300}, 0), nullptr);
    // Without its frame part the test does not apply.
    m_Gui->DestroyObject(frame->GetFrame());
    EXPECT_TRUE(m_Gui->IsInteractive(frame));
}

// ---- List-style buttons -----------------------------------------------------------------------------------

TEST_F(GuiButtonKinds, ListStyleButtonsLayOutBackLabelAndIconAcrossTheRow) {
    // The expected places for a row 200 wide and h high. The icon's x is counted from the right
    // edge, so it is negative.
    struct Case {
        int32_t m_Type;
        float m_LabelX;
        float m_IconSize;
        float m_IconX;
    };
    const float h = 40.0f;
    const float w = GUIButtonTitleNSW::ICON_WIDTH;
    // With h = 40 and an icon of 21.105, the title kind's icon goes to -(18.895 / 2) - 21.105 =
    // -30.5525 and its label starts one row height in, at 40. The scenario kind's icon is a 40
    // square at -20, and its label starts at 5.
    const Case cases[] = {
        {GUITYPE_BUTTON_TITLE_NSW, h, w, -(h - w) / 2.0f - w},
        {GUITYPE_BUTTON_SCENARIO_NSW, 5.0f, h, -h / 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Type);
        // One pointer type serves both kinds, which needs the scenario kind to derive from the
        // title kind, as this cast checks nothing at run time.
        auto* button = static_cast<GUIButtonTitleNSW*>(m_Gui->SpawnObject(c.m_Type, 1));
        ASSERT_NE(button, nullptr);
        button->SetSize(200, h);
        // The first test finds these kinds with a visible colour of their own right after
        // spawning, so it is the sizing above that clears it and leaves the drawing to the back
        // part.
        EXPECT_FLOAT_EQ(Alpha(button), 0.0f);
        GUIView* back = button->GetBack();
        EXPECT_FLOAT_EQ(back->GetWidth(), 200.0f);
        EXPECT_FLOAT_EQ(back->GetHeight(), h);
        EXPECT_FLOAT_EQ(Position(back).x, 0.0f);
        // The back covers the whole row. Without the collision flag on it, or on the icon below,
        // hits are left to the button itself.
        EXPECT_FALSE(back->HasFlags(GUI_FLAG_CAN_COLLIDE));
        GUIText* label = button->GetLabel();
        EXPECT_EQ(label->GetHorzAnchor(), GUI_ANCHOR_LEFT);
        EXPECT_EQ(label->GetVertAnchor(), GUI_ANCHOR_CENTER);
        EXPECT_EQ(label->GetHorzJustify(), GUIText::JUSTIFY_LEFT);
        EXPECT_FLOAT_EQ(Position(label).x, c.m_LabelX);
        // The limit is the full row width, whatever x the label starts at.
        EXPECT_FLOAT_EQ(label->GetMaxWidth(), 200.0f);
        GUIView* icon = button->GetIcon();
        EXPECT_EQ(icon->GetHorzAnchor(), GUI_ANCHOR_RIGHT);
        EXPECT_EQ(icon->GetVertAnchor(), GUI_ANCHOR_CENTER);
        EXPECT_FLOAT_EQ(icon->GetWidth(), c.m_IconSize);
        EXPECT_FLOAT_EQ(icon->GetHeight(), c.m_IconSize);
        EXPECT_FLOAT_EQ(Position(icon).x, c.m_IconX);
        EXPECT_FALSE(icon->HasFlags(GUI_FLAG_CAN_COLLIDE));
    }
}

TEST_F(GuiButtonKinds, TheScenarioKindHidesAnIconWithoutImageTheTitleKindFitsItsIcon) {
    auto* scenario = SpawnKind<GUIButtonScenarioNSW>(GUITYPE_BUTTON_SCENARIO_NSW, 200, 40);
    auto* title = SpawnKind<GUIButtonTitleNSW>(GUITYPE_BUTTON_TITLE_NSW, 200, 40);
    ASSERT_NE(scenario, nullptr);
    ASSERT_NE(title, nullptr);
    scenario->SetState(NORMAL);
    EXPECT_FALSE(scenario->GetIcon()->GetCanDraw());
    // In the list kinds the image goes to the icon and the one colour to the back, hence the
    // back's alpha of 1 checked below.
    scenario->SetStateImage(DOWN, &m_Icons, 1, false, BLUE);
    scenario->SetState(DOWN);
    EXPECT_TRUE(scenario->GetIcon()->GetCanDraw());
    EXPECT_FLOAT_EQ(scenario->GetBack()->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(scenario->GetIcon()->GetWidth(), 40.0f);  // the row's square, no fit
    // Normal has no image, so the icon is hidden again even though Down had just given it one.
    scenario->SetState(NORMAL);
    EXPECT_FALSE(scenario->GetIcon()->GetCanDraw());

    // 32 x 16 regions: the shorter side becomes 21.105 each time a state brings one.
    const float w = GUIButtonTitleNSW::ICON_WIDTH;
    title->SetStateImage(DOWN, &m_Icons, 0, false, BLUE);
    title->SetState(DOWN);
    EXPECT_FLOAT_EQ(title->GetIcon()->GetHeight(), w);
    // The 16 high region is scaled by 21.105 / 16, so its width of 32 becomes 42.21 and the
    // proportions stay.
    EXPECT_FLOAT_EQ(title->GetIcon()->GetWidth(), 2.0f * w);
    EXPECT_TRUE(title->GetIcon()->GetCanDraw());
    // A size no layout would produce, to show whether the next state touches the icon at all.
    title->GetIcon()->SetSize(5, 5);
    title->SetState(NORMAL);  // no image: left as it is
    EXPECT_FLOAT_EQ(title->GetIcon()->GetWidth(), 5.0f);
    title->SetState(DOWN);
    EXPECT_FLOAT_EQ(title->GetIcon()->GetWidth(), 2.0f * w);
}

TEST_F(GuiButtonKinds, ListStyleRecordsCarryFontTextAndIconColourSetInCode) {
    auto* title = SpawnKind<GUIButtonTitleNSW>(GUITYPE_BUTTON_TITLE_NSW, 0, 0);
    ASSERT_NE(title, nullptr);
    // The record is filled in directly, since the list kinds' short SetStateImage call has no
    // place for font, text or icon colour.
    GUIButtonTitleNSW::StateRecord* record = title->GetRecord(NORMAL);
    ASSERT_NE(record, nullptr);
    record->m_Font = &m_Font;
    record->m_Text = "Park";
    // The m_Has fields tell SetState which values to apply, so each has to be set together with
    // its value. The font has no such field here.
    record->m_HasText = 1;
    memcpy(record->m_TextColor, RED, sizeof RED);
    record->m_HasTextColor = 1;
    memcpy(record->m_IconColor, GREEN, sizeof GREEN);
    record->m_HasIconColor = 1;
    // Set before the state, so the text and the icon colour both come out at 0.5 although the
    // record holds alpha 1.
    title->SetAlpha(0.5f);
    title->SetState(NORMAL);
    EXPECT_EQ(title->GetLabel()->GetFont(), &m_Font);
    EXPECT_EQ(title->GetLabel()->GetText(), "Park");
    EXPECT_FLOAT_EQ(LabelAlpha(title->GetLabel()), 0.5f);
    EXPECT_FLOAT_EQ(title->GetIcon()->GetAlpha(), 0.5f);
    // The size match in whole units: a button under 1 x 1 takes the icon's size, which is
    // then laid out square.
    EXPECT_FLOAT_EQ(title->GetHeight(), 21.105f);
}

TEST_F(GuiButtonKinds, ATogglesMissingOffLookIsLoggedWithTheKindsName) {
    // The text kind reports under the basic "GUIButton" name; the others use their own.
    const std::pair<int32_t, const char*> kinds[] = {
        {GUITYPE_BUTTON_TEXT, "GUIButton"},
        {GUITYPE_BUTTON_ICON, "GUIButtonIcon"},
        {GUITYPE_BUTTON_BAR, "GUIButtonBar"},
        {GUITYPE_BUTTON_FRAME, "GUIButtonFrame"},
        {GUITYPE_BUTTON_TITLE_NSW, "GUIButtonTitleNSW"},
        {GUITYPE_BUTTON_SCENARIO_NSW, "GUIButtonScenarioNSW"},
    };
    for (const auto& [type, name] : kinds) {
        SCOPED_TRACE(name);
        auto* button = static_cast<GUIButton*>(m_Gui->SpawnObject(type, 1));
        ASSERT_NE(button, nullptr);
        button->SetId("Toggle");
        LogCapture log;
        // Switching the toggle off asks for the Off look, which has no content yet. The count of 1
        // also fails if both calls were to warn.
        button->SetToggle(true);
        button->SetToggleState(false);
        EXPECT_EQ(log.Count(std::string(name) + ": Warning! Toggle set but no OFF state ID:Toggle"), 1);
        // Cleared so that the first warning is not counted again; the second search leaves out the
        // kind's name and so catches the warning under any name.
        log.Clear();
        button->SetStateImage(OFF, nullptr, -1, false, RED);  // a first colour is enough
        button->SetState(OFF);
        EXPECT_EQ(log.Count("Warning! Toggle set but no OFF state"), 0);
    }
}

// ---- XML ----------------------------------------------------------------------------------------------------

TEST_F(GuiButtonKinds, EachKindReadsItsOwnStateElements) {
    // Made on the heap and handed to the engine's store, so the test does not delete it. It has to
    // be stored before Load, because the XML finds it by name: "ui,1" is ui.png without its
    // extension, region 1.
    auto* ui = new DataTexture();
    ui->SetFileName("ui.png");
    gui_texture_sizes(*ui, 64, 16, 1, 1);
    ui->SetRegionGrid(2, 1);
    m_Engine->StoreData(ui);
    // Some elements are there to be ignored: a frameColor on the bar button, a barTexture on the
    // frame button and a text on the scenario row. The first two come after the element the kind
    // does read, so a kind that took them by mistake would overwrite the right value.
    const char* xml = R"(
<GUIObject GUIType="GUIButtonText"><ID>Text</ID><size>100,30</size>
  <buttonStates><buttonState state="Down">
    <texture resizeToRegion="true">ui,1</texture><color>1,0,0,1</color>
    <textColor>0,1,0,0.5</textColor><text>Pressed</text>
  </buttonState></buttonStates>
</GUIObject>
<GUIObject GUIType="GUIButtonIcon"><ID>Icon</ID>
  <buttonStates><buttonState state="Off">
    <texture>ui,1</texture><color>0,0,1,1</color><textColor>1,1,0,1</textColor><text>Off</text>
    <backTexture resizeToRegion="true">ui,0</backTexture><backColor>0.5,0.5,0.5,1</backColor>
  </buttonState></buttonStates>
</GUIObject>
<GUIObject GUIType="GUIButtonBar"><ID>Bar</ID>
  <buttonStates><buttonState state="Normal">
    <texture>ui,0</texture><textColor>1,0,1,1</textColor><barTexture>ui,1</barTexture><barColor>0,0,1,0.5</barColor>
    <frameColor>1,1,1,1</frameColor>
  </buttonState></buttonStates>
</GUIObject>
<GUIObject GUIType="GUIButtonFrame"><ID>Frame</ID>
  <buttonStates><buttonState state="Normal">
    <frameTexture>ui,1</frameTexture><frameColor>0,1,0,1</frameColor><text>Key</text>
    <barTexture>NoSuchTexture,0</barTexture>
  </buttonState></buttonStates>
</GUIObject>
<GUIObject GUIType="GUIButtonScenarioNSW"><ID>Row</ID>
  <buttonStates><buttonState state="Normal"><texture>ui,1</texture><color>0,0,1,1</color><text>No</text>
  </buttonState></buttonStates>
</GUIObject>
)";
    // Five top-level elements; the parts that each button spawns for itself are not counted.
    ASSERT_EQ(Load(xml), 5);

    // FromObject passes null through, so the one assert covers both an id that was not found and
    // an object of the wrong kind.
    auto* text = GUIButtonText::FromObject(Find("Text"));
    ASSERT_NE(text, nullptr);
    const GUIButtonText::StateRecord* t = text->GetRecord(DOWN);
    EXPECT_EQ(t->m_Texture, ui);
    EXPECT_EQ(t->m_Region, 1);
    EXPECT_EQ(t->m_Resize, 1);
    EXPECT_EQ(t->m_HasColor, 1);
    EXPECT_EQ(t->m_HasTextColor, 1);
    EXPECT_FLOAT_EQ(t->m_TextColor[3], 0.5f);
    EXPECT_EQ(t->m_Text, "Pressed");
    // Only Down has an element in the XML, so the Normal record must stay without text.
    EXPECT_EQ(text->GetRecord(NORMAL)->m_HasText, 0);

    auto* icon = GUIButtonIcon::FromObject(Find("Icon"));
    ASSERT_NE(icon, nullptr);
    const GUIButtonIcon::StateRecord* i = icon->GetRecord(OFF);
    EXPECT_EQ(i->m_Texture, ui);
    // The texture element has no resizeToRegion attribute here, which reads as 0, while the
    // backTexture element asks for it.
    EXPECT_EQ(i->m_Resize, 0);
    EXPECT_FLOAT_EQ(i->m_Color[2], 1.0f);
    EXPECT_EQ(i->m_Text, "Off");
    EXPECT_EQ(i->m_BackTexture, ui);
    EXPECT_EQ(i->m_BackRegion, 0);
    EXPECT_EQ(i->m_BackResize, 1);
    EXPECT_EQ(i->m_HasBackColor, 1);
    EXPECT_EQ(icon->GetRecord(NORMAL)->m_BackResize, 1);  // the record's initial value

    auto* bar = GUIButtonBar::FromObject(Find("Bar"));
    ASSERT_NE(bar, nullptr);
    // Bar and frame records share the m_Part field names; which XML elements fill them depends on
    // the kind.
    const GUIButtonBar::StateRecord* b = bar->GetRecord(NORMAL);
    EXPECT_EQ(b->m_PartTexture, ui);
    EXPECT_EQ(b->m_PartRegion, 1);
    EXPECT_FLOAT_EQ(b->m_PartColor[3], 0.5f);  // barColor; the frame's key is not the bar's
    EXPECT_EQ(b->m_HasTextColor, 1);
    EXPECT_EQ(b->m_HasText, 0);

    auto* frame = GUIButtonFrame::FromObject(Find("Frame"));
    ASSERT_NE(frame, nullptr);
    const GUIButtonFrame::StateRecord* f = frame->GetRecord(NORMAL);
    // Still ui, so the barTexture with the unknown name was not read as the frame's.
    EXPECT_EQ(f->m_PartTexture, ui);
    EXPECT_FLOAT_EQ(f->m_PartColor[1], 1.0f);
    EXPECT_FLOAT_EQ(f->m_PartColor[0], 0.0f);
    EXPECT_EQ(f->m_Text, "Key");
    // Applies the loaded states to all five buttons, so the row's icon and back checked at the end
    // depend on it too.
    Frame();
    EXPECT_EQ(frame->GetFrame()->GetFrameTexture(), ui);  // applied at the first update

    // The list kinds read only the base keys: texture (icon) and color (back).
    auto* row = GUIButtonScenarioNSW::FromObject(Find("Row"));
    ASSERT_NE(row, nullptr);
    const GUIButtonScenarioNSW::StateRecord* r = row->GetRecord(NORMAL);
    EXPECT_EQ(r->m_Texture, ui);
    EXPECT_EQ(r->m_HasColor, 1);
    // The element's text "No" was skipped, since these kinds take text only from a record filled
    // in by code.
    EXPECT_EQ(r->m_HasText, 0);
    // The scenario kind hides an icon without an image, so a visible one shows that the loaded
    // texture was applied.
    EXPECT_TRUE(row->GetIcon()->GetCanDraw());
    EXPECT_FLOAT_EQ(row->GetBack()->GetAlpha(), 1.0f);
}
