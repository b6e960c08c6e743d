#pragma once
// The widget documents of the XML loading tests. The fuzz target's seed generator writes the
// same documents as its corpus, so the fuzzer starts from every shape the tests know.
//
// Resources they name: a texture "ui" (two regions side by side) where a test provides it,
// and nothing called "NoSuchTexture".

#include <string>

struct GuiXmlDocument {
    const char* m_Name;
    const char* m_Text;
};

// 0 to 1023 by 768: a widget at y 10 with height 40, then one placed from the screen and LAST.
inline constexpr const char* GUI_XML_LAST_VALUES = R"(
<GUIObject GUIType="GUIView" layer="1">
  <ID>First</ID><size>50,40</size><position>100,10</position>
</GUIObject>
<GUIObject GUIType="GUIView" layer="1">
  <ID>Second</ID><position>SCREEN:W/2,LAST:Y+LAST:H</position>
</GUIObject>
)";

// Two templates of one name (the first stays), a copy, a copy of a missing template, and a
// widget reading LAST:W after the copy (a template's size is not recorded).
inline constexpr const char* GUI_XML_TEMPLATES = R"(
<GUIObject GUIType="GUIView" templateName="Card" canSpawn="false">
  <ID>FirstCard</ID><tag>1</tag><size>10,10</size><addFlag>CanCollide</addFlag>
</GUIObject>
<GUIObject GUIType="GUIView" templateName="Card" canSpawn="false"><tag>2</tag></GUIObject>
<GUIObject GUIType="GUIView" copyTemplate="Card"><ID>Copy</ID></GUIObject>
<GUIObject GUIType="GUIView" copyTemplate="Missing"><ID>Orphan</ID><tag>5</tag></GUIObject>
<GUIObject GUIType="GUIView"><ID>AfterCopy</ID><tag>LAST:W+3</tag></GUIObject>
)";

// A template's children restyled by the copying element's own: the n-th element of a type
// restyles the n-th child of that type, the surplus one spawns. A switch's own knob is
// restyled the same way.
inline constexpr const char* GUI_XML_RESTYLE = R"(
<GUIObject GUIType="GUIView" templateName="Row" canSpawn="false">
  <children>
    <GUIObject GUIType="GUIView"><ID>Cell</ID><tag>1</tag></GUIObject>
    <GUIObject GUIType="GUIView"><ID>Cell</ID><tag>2</tag></GUIObject>
  </children>
</GUIObject>
<GUIObject GUIType="GUIView" copyTemplate="Row">
  <ID>Row1</ID>
  <children>
    <GUIObject GUIType="GUIView"><tag>10</tag></GUIObject>
    <GUIObject GUIType="GUIView"><tag>20</tag></GUIObject>
    <GUIObject GUIType="GUIView"><ID>Third</ID></GUIObject>
    <GUIObject GUIType="GUIView" canSpawn="false"><ID>Never</ID></GUIObject>
  </children>
  <masterAlpha>0.5</masterAlpha>
</GUIObject>
<GUIObject GUIType="GUISwitch">
  <ID>Switch</ID><size>90,30</size>
  <children>
    <GUIObject GUIType="GUISwitchToggle"><ID>Knob</ID><size>20,30</size></GUIObject>
    <GUIObject GUIType="GUISwitchToggle"><ID>Extra</ID></GUIObject>
  </children>
</GUIObject>
)";

// Sizes, positions and the terms that reach the parent, the previous sibling and the widget
// itself.
inline constexpr const char* GUI_XML_LAYOUT = R"(
<GUIObject GUIType="GUIView">
  <ID>Panel</ID><size>200,100</size><position>300,200</position>
  <anchorType>Left,Bottom</anchorType>
  <children>
    <GUIObject GUIType="GUIView">
      <ID>A</ID><tag>7</tag><size>PARENT:W/2,PARENT:H-20</size><position>10,5</position>
    </GUIObject>
    <GUIObject GUIType="GUIView">
      <ID>B</ID><tag>PREV:TAG*2</tag><size>PREV:W,PREV:H</size><position>PREV:X+PREV:W,OBJ:H</position>
      <center>0,0</center>
    </GUIObject>
  </children>
</GUIObject>
)";

// Values the readers refuse or fall back on.
inline constexpr const char* GUI_XML_BAD_VALUES = R"(
<GUIObject GUIType="GUIView">
  <ID>Anchors</ID><anchorType>Middle,Up</anchorType>
  <addFlag>CanCollide|CanFly|CanDrag</addFlag><removeFlag>CanDraw</removeFlag>
</GUIObject>
<GUIObject GUIType="GUIView">
  <ID>OneAnchor</ID><anchorType>Right</anchorType><color>1,0.5</color>
</GUIObject>
<GUIObject GUIType="GUIView">
  <ID>Values</ID><size>10,20</size><size>30,40</size>
  <position canScaleX="false">5,6,7</position>
</GUIObject>
<GUIObject GUIType="GUIView">
  <ID>ThreeSizes</ID><size>10,20,30</size><position>9</position><dragArea>1,2,3</dragArea>
</GUIObject>
<GUIObject GUIType="GUIView">
  <ID>AVeryLongIdentifierThatRunsOnAndOnPastTheSixtyFourBytesOfItsBufferForSure</ID>
  <tag>99999999999999999999</tag><angle>90</angle><hasToolTip>true</hasToolTip>
  <additiveBlend>yes</additiveBlend><color>0.25,0.5,0.75,1</color>
</GUIObject>
)";

// Textures found and missing; a switch and a slider with their own keys.
inline constexpr const char* GUI_XML_TEXTURES = R"(
<GUIObject GUIType="GUIView"><ID>Textured</ID><texture resizeToRegion="true">ui,1</texture></GUIObject>
<GUIObject GUIType="GUIView"><ID>Plain</ID><texture>NoSuchTexture,2</texture></GUIObject>
<GUIObject GUIType="GUISwitch">
  <ID>Switch</ID><size>90,30</size><switchTexture>ui,0,1</switchTexture><toggleState>true</toggleState>
</GUIObject>
<GUIObject GUIType="GUISlider">
  <ID>Slider</ID><size>200,20</size>
  <backTexture>ui,0</backTexture><middleTexture>ui,1</middleTexture><frontTexture>NoSuchTexture</frontTexture>
</GUIObject>
)";

// A framed toggle button with a label, the label's font being "ui" (two regions: every glyph of
// the table beyond them is left out), and a word too wide for its box.
inline constexpr const char* GUI_XML_WIDGETS = R"(
<GUIObject GUIType="GUIButton" layer="1">
  <ID>Toggle</ID><size>120,40</size><position>512,384</position>
  <buttonStates>
    <buttonState state="Normal"><texture>ui,0</texture><color>1,1,1,1</color></buttonState>
    <buttonState state="Off"><texture>ui,1</texture></buttonState>
    <buttonState state="Unknown"><color>0.5,0.5,0.5,0.5</color></buttonState>
  </buttonStates>
  <canToggle>true</canToggle><toggleState>false</toggleState>
  <children>
    <GUIObject GUIType="GUIFrameView">
      <ID>Frame</ID><frameSize>120,40</frameSize><frameTexture>ui,1</frameTexture>
      <frameCornerSize>80,80</frameCornerSize><hideParts>false,true,,true</hideParts>
    </GUIObject>
    <GUIObject GUIType="GUIText">
      <ID>Label</ID><fontTexture>ui</fontTexture><text>Go\nnow 0123 caf&#233;</text>
      <textMaxSize>100,30</textMaxSize><textAutoScale>true,0.5</textAutoScale><textJustify>Right,Top</textJustify>
    </GUIObject>
    <GUIObject GUIType="GUIText">
      <ID>Narrow</ID><fontTexture>ui</fontTexture><text>00000000</text><textMaxSize>0,0</textMaxSize>
    </GUIObject>
  </children>
</GUIObject>
)";

// Documents that must load nothing, or stop where they go wrong.
inline constexpr const char* GUI_XML_TRUNCATED = R"(<GUIObject GUIType="GUIView"><ID>Cut</I)";
inline constexpr const char* GUI_XML_UNKNOWN_TYPE = R"(<GUIObject GUIType="GUIWidget"><ID>Nobody</ID></GUIObject>)";
inline constexpr const char* GUI_XML_BAD_LAYER = R"(<GUIObject GUIType="GUIView" layer="99"><ID>Far</ID></GUIObject>)";
inline constexpr const char* GUI_XML_SELF_COPY = R"(
<GUIObject GUIType="GUIView" templateName="Loop">
  <ID>Loop</ID>
  <children><GUIObject GUIType="GUIView" copyTemplate="Loop"><tag>1</tag></GUIObject></children>
</GUIObject>
)";

// A chain of `depth` widgets, each the only child of the one before.
inline std::string gui_xml_nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<GUIObject GUIType=\"GUIView\"><tag>" + std::to_string(i) + "</tag><children>";
    for (int i = 0; i < depth; ++i)
        text += "</children></GUIObject>";
    return text;
}

inline constexpr GuiXmlDocument GUI_XML_DOCUMENTS[] = {
    {"last_values", GUI_XML_LAST_VALUES}, {"templates", GUI_XML_TEMPLATES},       {"restyle", GUI_XML_RESTYLE},
    {"layout", GUI_XML_LAYOUT},           {"bad_values", GUI_XML_BAD_VALUES},     {"textures", GUI_XML_TEXTURES},
    {"truncated", GUI_XML_TRUNCATED},     {"unknown_type", GUI_XML_UNKNOWN_TYPE}, {"bad_layer", GUI_XML_BAD_LAYER},
    {"self_copy", GUI_XML_SELF_COPY},     {"widgets", GUI_XML_WIDGETS},
};
