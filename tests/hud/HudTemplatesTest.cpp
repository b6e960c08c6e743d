// The HUD's style record: what Reset restores, which fields each preset writes, and the
// setters whose names cross over (the button "tint" is the icon's, the "icon tint" the
// backing's).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hud/HudTemplates.h"

namespace {

HudColour c(float r, float g, float b, float a) { return HudColour{{r, g, b, a}}; }

// Fills the four button states in index order: normal, pressed, the third state, then toggled at
// HUD_STYLE_OFF. The array reference makes a field of another length fail to compile.
void q(HudColour (&to)[4], HudColour a, HudColour b, HudColour c2, HudColour d) {
    to[0] = a;
    to[1] = b;
    to[2] = c2;
    to[3] = d;
}

// The same state order for region numbers; the element type of the field picks the overload.
void q(int32_t (&to)[4], int32_t a, int32_t b, int32_t c2, int32_t d) {
    to[0] = a;
    to[1] = b;
    to[2] = c2;
    to[3] = d;
}

// For x and y pairs such as sizes, borders and label scales.
void p(float (&to)[2], float x, float y) {
    to[0] = x;
    to[1] = y;
}

// Every byte set, so a field a preset leaves shows as untouched.
// (Bytes, padding included: the record is compared byte for byte.)
void fill(HudTemplateRecord& r) { std::memset(&r, 0xA5, sizeof r); }

// "" when equal, else the offset of the first byte that differs.
std::string difference(const HudTemplateRecord& a, const HudTemplateRecord& b) {
    // Floats are compared by their bits here, so an expected value must be written with the same
    // literal as the style code uses. One rounded differently fails, even where it would look the
    // same on screen.
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    for (size_t i = 0; i < sizeof a; ++i)
        if (x[i] != y[i])
            return "first difference at byte " + std::to_string(i);
    return "";
}

// The reset values as the style table lists them, over `r` (the resize drag kept).
void write_reset_values(HudTemplateRecord& r) {
    // The resize drag fields are not assigned below, so they keep whatever bytes `r` came with.
    // warmHalf is warm at half alpha, used for the third state.
    const HudColour warm = c(0.75f, 0.7f, 0.65f, 1), warmHalf = c(0.75f, 0.7f, 0.65f, 0.5f);
    r.m_PanelItem = 5;
    r.m_PanelRegion = 12;
    // Darker than the table's warm tint, so that the panels' light labels read at 4.5 : 1.
    r.m_PanelTint = c(0.36f, 0.33f, 0.3f, 1);
    p(r.m_PanelBorder, 8, 8);
    r.m_ButtonItem = 5;
    p(r.m_ButtonSize, 20, 20);
    // The third tint is the first with its parts halved: 0.95, 0.9, 0.85 become 0.475, 0.45,
    // 0.425, with alpha 0.5.
    q(r.m_ButtonImageTint, c(0.95f, 0.9f, 0.85f, 1), c(0.85f, 0.8f, 0.75f, 1), c(0.475f, 0.45f, 0.425f, 0.5f),
      c(1, 0.85f, 0.25f, 1));
    // One region for all four states, so only the tints tell them apart.
    q(r.m_ButtonImageRegions, 5, 5, 5, 5);
    p(r.m_ButtonLabelScale, 0.75f, 0.75f);
    r.m_ButtonLabelColour = c(0, 0, 0, 1);
    q(r.m_ButtonBackingRegions, 3, 4, 4, 4);
    q(r.m_ButtonBackingTint, warm, c(0.55f, 0.5f, 0.45f, 1), warmHalf, warm);
    r.m_TextButtonItem = 5;
    p(r.m_TextButtonSize, 20, 20);
    p(r.m_TextButtonBorder, 8, 8);
    q(r.m_TextButtonTint, warm, c(0.65f, 0.6f, 0.55f, 1), warmHalf, warm);
    q(r.m_TextButtonRegions, 12, 12, 12, 12);
    p(r.m_TextButtonLabelScale, 0.65f, 0.65f);
    // Here the third state halves the alpha alone and keeps the colour.
    q(r.m_TextButtonLabelColour, c(0.75f, 0.75f, 0.75f, 1), c(0.75f, 0.75f, 0.75f, 1), c(0.75f, 0.75f, 0.75f, 0.5f),
      c(1, 0.85f, 0.25f, 1));
    r.m_TitleBarItem = 5;
    r.m_TitleBarRegion = 14;
    r.m_TitleBarColour = c(0.85f, 0.8f, 0.75f, 1);
    p(r.m_TitleBarPartWidths, 16, 16);
    r.m_ListButtonItem = 5;
    p(r.m_ListButtonSize, 20, 20);
    p(r.m_ListButtonBorder, 8, 8);
    // Toggled as pressed, with a dark label that reads on the light bar.
    q(r.m_ListButtonTint, warm, c(0.65f, 0.6f, 0.55f, 1), warmHalf, c(0.65f, 0.6f, 0.55f, 1));
    q(r.m_ListButtonRegions, 12, 12, 12, 12);
    p(r.m_ListButtonLabelScale, 0.75f, 0.75f);
    q(r.m_ListButtonLabelColour, c(0.15f, 0.1f, 0.05f, 1), c(0.05f, 0, 0, 1), c(0.15f, 0.1f, 0.05f, 0.5f),
      c(0.05f, 0, 0, 1));
    // Of the presets, only the file list style turns this on, so Reset has to turn it off again.
    r.m_ListButtonsToggle = 0;
}

// One row per preset. The lambdas in m_Expect capture nothing, which lets them convert to a plain
// function pointer; m_Name labels a failure.
struct PresetCase {
    const char* m_Name;
    void (HudTemplates::*m_Preset)();
    void (*m_Expect)(HudTemplateRecord&);  // the fields the preset writes, nothing else
};

// Kept at namespace scope so that the lambdas in the table can use them without a capture.
const HudColour WARM = c(0.75f, 0.7f, 0.65f, 1);
const HudColour GOLD = c(1, 0.85f, 0.25f, 1);

// Only the pressed state is darker. Unlike the reset values, the third state keeps full alpha.
void tab_backing(HudTemplateRecord& r) { q(r.m_ButtonBackingTint, WARM, c(0.55f, 0.5f, 0.45f, 1), WARM, WARM); }

// Shared by the campaign style and the three tool styles. Image tint 2 is left out on purpose:
// these presets do not write it, so it must still hold the fill bytes.
void campaign_button_part(HudTemplateRecord& r) {
    r.m_ButtonImageTint[0] = c(0.95f, 1, 0.45f, 1);
    r.m_ButtonImageTint[1] = c(0.35f, 0.5f, 0.05f, 1);
    r.m_ButtonImageTint[3] = c(0.35f, 0.5f, 0.05f, 1);
    q(r.m_ButtonImageRegions, 82, 82, 82, 82);
    q(r.m_ButtonBackingRegions, 3, 4, 4, 4);
    // The third backing has alpha 0 here; the tool styles replace it after calling this function.
    q(r.m_ButtonBackingTint, c(0.75f, 1, 0.25f, 1), c(0.55f, 0.8f, 0.05f, 1), c(0.75f, 1, 0.25f, 0),
      c(0.5f, 0.75f, 0, 1));
}

void tool_labels(HudTemplateRecord& r) {
    // The toggled label pale on its faint backing (the table's grey read at under 2 : 1).
    q(r.m_TextButtonLabelColour, c(0, 0, 0, 1), c(0, 0, 0, 1), c(0, 0, 0, 1), c(0.9f, 0.87f, 0.82f, 1));
}

// Drives the reset test and the own-fields test, so a new preset is covered only once it has a row
// here. A row must list each field that the preset writes, including ones set to their reset
// values.
const PresetCase PRESETS[] = {
    {"Toggle", &HudTemplates::UseToggleButtonStyle,
     [](HudTemplateRecord& r) {
         // Only the normal state has a visible image tint; the other three carry alpha 0.
         q(r.m_ButtonImageTint, GOLD, c(0.75f, 0.7f, 0.65f, 0), c(0.5f, 0.45f, 0.4f, 0), c(0.5f, 0.45f, 0.4f, 0));
         q(r.m_ButtonImageRegions, 23, 23, 22, 22);
         q(r.m_ButtonBackingRegions, 2, 2, 2, 2);
         q(r.m_ButtonBackingTint, WARM, c(0.65f, 0.6f, 0.55f, 1), WARM, WARM);
     }},
    {"Key", &HudTemplates::UseKeyButtonStyle,
     [](HudTemplateRecord& r) {
         // The key style touches text button fields alone, so an icon button made after it keeps
         // its earlier look.
         const HudColour pale = c(0.85f, 0.8f, 0.75f, 1);
         q(r.m_TextButtonTint, pale, WARM, pale, pale);
         q(r.m_TextButtonRegions, 1, 2, 2, 124);
         q(r.m_TextButtonLabelColour, c(0.15f, 0.1f, 0.05f, 1), c(0.05f, 0, 0, 1), GOLD, GOLD);
     }},
    {"Swatch", &HudTemplates::UseSwatchButtonStyle,
     [](HudTemplateRecord& r) {
         q(r.m_ButtonImageTint, c(0.95f, 0.9f, 0.85f, 1), c(0.8f, 0.75f, 0.7f, 1), c(0.5f, 0.45f, 0.4f, 1),
           c(0.5f, 0.45f, 0.4f, 1));
         q(r.m_ButtonImageRegions, 204, 204, 204, 204);
         q(r.m_ButtonBackingRegions, 1, 2, 124, 2);
         // The backing regions differ from those of the tab style, but the backing tints are the
         // same four.
         tab_backing(r);
     }},
    {"Tab", &HudTemplates::UseTabButtonStyle,
     [](HudTemplateRecord& r) {
         q(r.m_ButtonImageTint, c(0.85f, 0.8f, 0.75f, 1), WARM, GOLD, GOLD);
         q(r.m_ButtonImageRegions, 61, 61, 61, 61);
         q(r.m_ButtonBackingRegions, 1, 2, 2, 2);
         tab_backing(r);
     }},
    {"Close", &HudTemplates::UseCloseButtonStyle,
     [](HudTemplateRecord& r) {
         q(r.m_ButtonImageTint, c(0.95f, 0.9f, 0.85f, 1), c(0.85f, 0.8f, 0.75f, 1), GOLD, GOLD);
         q(r.m_ButtonImageRegions, 22, 22, 22, 22);
         q(r.m_ButtonBackingRegions, 3, 4, 4, 4);
         tab_backing(r);
     }},
    {"Style60", &HudTemplates::UseButtonStyle60,
     [](HudTemplateRecord& r) {
         // Tints 2 and 3 are not written, so the third and toggled states keep the colours of
         // whichever style was used before. The close style and style 33 write all four.
         r.m_ButtonImageTint[0] = c(0.95f, 0.9f, 0.85f, 1);
         r.m_ButtonImageTint[1] = c(0.85f, 0.8f, 0.75f, 1);
         q(r.m_ButtonImageRegions, 60, 60, 60, 60);
         q(r.m_ButtonBackingRegions, 3, 4, 4, 4);
         tab_backing(r);
     }},
    {"Style33", &HudTemplates::UseButtonStyle33,
     [](HudTemplateRecord& r) {
         q(r.m_ButtonImageTint, c(0.95f, 0.9f, 0.85f, 1), c(0.85f, 0.8f, 0.75f, 1), GOLD, GOLD);
         q(r.m_ButtonImageRegions, 33, 33, 33, 33);
         q(r.m_ButtonBackingRegions, 1, 2, 2, 2);
         tab_backing(r);
     }},
    {"Campaign", &HudTemplates::UseCampaignButtonStyle,
     [](HudTemplateRecord& r) {
         // The text button fields below belong to this style alone; the tool styles reuse just the
         // shared part.
         campaign_button_part(r);
         q(r.m_TextButtonTint, c(0.75f, 1, 0.25f, 1), c(0.75f, 1, 0.25f, 1), c(0.5f, 0.75f, 0, 0),
           c(0.5f, 0.75f, 0, 1));
         q(r.m_TextButtonRegions, 1, 2, 233, 2);
         q(r.m_TextButtonLabelColour, c(0, 0, 0, 1), c(0.75f, 0.75f, 0.75f, 1), c(0.5f, 0.5f, 0.5f, 0),
           c(0.5f, 0.5f, 0.5f, 1));
     }},
    {"Tool", &HudTemplates::UseToolButtonStyle,
     [](HudTemplateRecord& r) {
         campaign_button_part(r);
         // Must follow the shared part, which would overwrite it. The third backing goes from
         // alpha 0 to 0.25, and the toggled one from solid green to the same faint tint.
         r.m_ButtonBackingTint[2] = c(0.75f, 1, 0.25f, 0.25f);
         r.m_ButtonBackingTint[3] = c(0.75f, 1, 0.25f, 0.25f);
         q(r.m_TextButtonTint, c(0.75f, 1, 0.25f, 1), c(0.95f, 1, 0.45f, 1), c(0.25f, 0.25f, 0.25f, 0.4f),
           c(0.55f, 0.5f, 0.45f, 0.25f));
         q(r.m_TextButtonRegions, 1, 2, 10, 233);
         tool_labels(r);
     }},
    {"ToolB", &HudTemplates::UseToolButtonStyleB,
     [](HudTemplateRecord& r) {
         campaign_button_part(r);
         // Only the third backing is replaced, so the toggled one keeps the shared solid green,
         // unlike the other two tool styles.
         r.m_ButtonBackingTint[2] = c(0.75f, 1, 0.25f, 0.25f);
         q(r.m_TextButtonTint, c(1, 0, 0, 1), c(1, 0.25f, 0.25f, 1), c(0.25f, 0.25f, 0.25f, 0.4f),
           c(0.5f, 0.75f, 0, 1));
         q(r.m_TextButtonRegions, 1, 2, 10, 232);
         tool_labels(r);
     }},
    {"ToolC", &HudTemplates::UseToolButtonStyleC,
     [](HudTemplateRecord& r) {
         campaign_button_part(r);
         r.m_ButtonBackingTint[2] = c(0.75f, 1, 0.25f, 0.25f);
         r.m_ButtonBackingTint[3] = c(0.75f, 1, 0.25f, 0.25f);
         // The difference from the first tool style lies in the normal and pressed tints; the
         // other two are equal.
         q(r.m_TextButtonTint, c(1, 1, 0, 1), c(0.75f, 0.75f, 0, 1), c(0.25f, 0.25f, 0.25f, 0.4f),
           c(0.55f, 0.5f, 0.45f, 0.25f));
         q(r.m_TextButtonRegions, 1, 2, 10, 233);
         tool_labels(r);
     }},
    {"LightText", &HudTemplates::UseLightTextButtonTints,
     [](HudTemplateRecord& r) {
         // The first tool style's text tints with every alpha at 0. Regions and label colours are
         // not touched, so labels keep the colours chosen earlier.
         q(r.m_TextButtonTint, c(0.75f, 1, 0.25f, 0), c(0.95f, 1, 0.45f, 0), c(0.25f, 0.25f, 0.25f, 0),
           c(0.55f, 0.5f, 0.45f, 0));
     }},
    {"Round", &HudTemplates::UseRoundButtonStyle,
     [](HudTemplateRecord& r) {
         // The backing tints are not part of this style: they come from the style before, while
         // the backing regions all become 11.
         q(r.m_ButtonImageTint, c(0.45f, 0.4f, 0.35f, 1), c(0.35f, 0.3f, 0.25f, 1), c(0.25f, 0.2f, 0.15f, 1),
           c(0.35f, 0.3f, 0.25f, 1));
         q(r.m_ButtonImageRegions, 15, 11, 11, 11);
         p(r.m_ButtonLabelScale, 1.25f, 1.25f);
         r.m_ButtonLabelColour = c(1, 1, 1, 1);
         q(r.m_ButtonBackingRegions, 11, 11, 11, 11);
     }},
    {"Editor", &HudTemplates::UseEditorButtonStyle,
     [](HudTemplateRecord& r) {
         // The third state repeats the normal region and the toggled one repeats the pressed: 1,
         // 2, 1, 2.
         q(r.m_ButtonImageRegions, 1, 2, 1, 2);
         p(r.m_ButtonLabelScale, 0.9f, 0.9f);
         r.m_ButtonLabelColour = c(0, 0, 0, 1);
         q(r.m_ButtonBackingRegions, 1, 2, 1, 2);
         q(r.m_TextButtonTint, WARM, c(0.65f, 0.6f, 0.55f, 1), WARM, WARM);
         q(r.m_TextButtonLabelColour, c(0.25f, 0.2f, 0.15f, 1), c(0.15f, 0.1f, 0.05f, 1), GOLD, GOLD);
     }},
    {"DefaultPanel", &HudTemplates::UseDefaultPanelColour,
     [](HudTemplateRecord& r) {
         // The same tint and border as Reset gives, but the panel region is left as it was.
         r.m_PanelTint = c(0.36f, 0.33f, 0.3f, 1);
         p(r.m_PanelBorder, 8, 8);
     }},
    {"FileList", &HudTemplates::UseFileListButtonStyle,
     [](HudTemplateRecord& r) {
         // Changes text button labels as well as list buttons, and only states 0 and 2; the
         // pressed and toggled label colours stay as they were.
         r.m_TextButtonLabelColour[0] = c(0.1f, 0.05f, 0, 1);
         r.m_TextButtonLabelColour[2] = c(0.5f, 0.5f, 0.5f, 0);
         // The two border values differ here, 12 and 36, where Reset gives 8 for both.
         p(r.m_ListButtonBorder, 12, 36);
         q(r.m_ListButtonTint, c(1, 1, 1, 1), c(0.95f, 0.85f, 0.75f, 1), c(0.5f, 0.5f, 0.5f, 0), c(1, 1, 1, 1));
         q(r.m_ListButtonRegions, 65, 65, 65, 66);
         p(r.m_ListButtonLabelScale, 0.65f, 0.65f);
         r.m_ListButtonLabelColour[0] = c(0.1f, 0.05f, 0, 1);
         r.m_ListButtonLabelColour[2] = c(0.5f, 0.5f, 0.5f, 0);
         // No other preset writes this flag, so the toggling outlasts a later change of style.
         r.m_ListButtonsToggle = 1;
     }},
};

}  // namespace

TEST(HudTemplates, ResetRestoresEveryFieldButTheResizeDragAfterAnyPreset) {
    HudTemplates templates;
    for (const PresetCase& preset : PRESETS) {
        // With the record filled first, a field that Reset forgets shows up as either fill bytes
        // or the preset's value. The resize drag holds the fill on both sides and so compares
        // equal.
        fill(templates.Record());
        (templates.*preset.m_Preset)();
        templates.Reset();
        HudTemplateRecord expected;
        fill(expected);
        write_reset_values(expected);
        EXPECT_EQ(difference(templates.Record(), expected), "") << preset.m_Name;
    }
}

TEST(HudTemplates, EachPresetWritesOnlyItsOwnFields) {
    HudTemplates templates;
    for (const PresetCase& preset : PRESETS) {
        fill(templates.Record());
        HudTemplateRecord expected;
        fill(expected);
        preset.m_Expect(expected);
        (templates.*preset.m_Preset)();
        EXPECT_EQ(difference(templates.Record(), expected), "") << preset.m_Name;
    }
}

TEST(HudTemplates, PanelPresetKeepsTheChosenRegionAndBorderSettersKeepBothValues) {
    HudTemplates templates;
    templates.SetPanelFrame(77);
    templates.SetPanelBorder(3, 9);
    // Both values are stored as given; choosing between them is left to whoever builds the panel.
    EXPECT_EQ(templates.Record().m_PanelBorder[0], 3.0f);
    EXPECT_EQ(templates.Record().m_PanelBorder[1], 9.0f);
    templates.UseDefaultPanelColour();
    // 77 survives because the preset writes the tint and the border only.
    EXPECT_EQ(templates.Record().m_PanelRegion, 77);
    EXPECT_EQ(templates.Record().m_PanelBorder[0], 8.0f);
}

TEST(HudTemplates, ButtonTintSettersStyleTheIconAndIconTintSettersTheBacking) {
    HudTemplates templates;
    templates.SetButtonTintPressed(0.1f, 0.2f, 0.3f, 0.4f);
    templates.SetButtonIconTintToggled(0.5f, 0.6f, 0.7f, 0.8f);
    // The first four numbers go to the image regions and the last four to the backing, each in
    // state order. So 4 is the toggled image, 5 the normal backing and 8 the toggled backing.
    templates.SetButtonFrames(1, 2, 3, 4, 5, 6, 7, 8);
    const HudTemplateRecord& r = templates.Record();
    EXPECT_EQ(r.m_ButtonImageTint[HUD_STYLE_DOWN], c(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(r.m_ButtonBackingTint[HUD_STYLE_OFF], c(0.5f, 0.6f, 0.7f, 0.8f));
    EXPECT_EQ(r.m_ButtonImageRegions[HUD_STYLE_OFF], 4);
    EXPECT_EQ(r.m_ButtonBackingRegions[HUD_STYLE_NORMAL], 5);
    EXPECT_EQ(r.m_ButtonBackingRegions[HUD_STYLE_OFF], 8);
}

TEST(HudTemplates, FileListToggleStaysOnThroughOtherPresetsUntilReset) {
    HudTemplates templates;
    templates.UseFileListButtonStyle();
    for (const PresetCase& preset : PRESETS)
        (templates.*preset.m_Preset)();
    // A plain setter leaves the flag alone too; only the Reset below clears it.
    templates.SetListButtonSize(40, 10);
    EXPECT_EQ(templates.Record().m_ListButtonsToggle, 1);
    templates.Reset();
    EXPECT_EQ(templates.Record().m_ListButtonsToggle, 0);
}

TEST(HudTemplates, TheInstanceIsPublishedWhileItLives) {
    // Needs no other instance alive in the process: the constructor sets the global pointer and
    // the destructor clears it.
    EXPECT_EQ(g_HudTemplates, nullptr);
    {
        HudTemplates templates;
        EXPECT_EQ(g_HudTemplates, &templates);
        // A new record starts with the resize size at zero. Reset leaves these fields alone, so
        // this start value comes from construction.
        EXPECT_EQ(templates.Record().m_ResizeStartSize[0], 0.0f);
    }
    EXPECT_EQ(g_HudTemplates, nullptr);
}
