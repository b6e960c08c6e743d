#pragma once
// Scrolling lists for the multi-view and content-view tests: a 200 x 100 multi view around
// (300, 300) on a 1024 x 768 screen at UI scale 1 (x 200..400, y 250..350), rows 20 high
// hanging from the content's top edge, and the scroll events a touch script collected.

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstring>
#include <vector>

#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "tests/gui/GuiFixtures.h"
#include "tests/support/TouchScript.h"

class GuiListTest : public GuiWidgetTest {
protected:
    static constexpr float ROW_HEIGHT = 20.0f;

    // Order type, then content size (no content size when width is negative).
    GUIMultiView* MakeList(int32_t order, float contentWidth, float contentHeight, int layer = 1) {
        GUIMultiView* list = GUIMultiView::FromObject(m_Gui->SpawnObject(GUITYPE_MULTI_VIEW, layer));
        if (list == nullptr)
            return nullptr;
        list->SetId("List");
        list->SetSize(200, 100);
        list->SetPositionXY(300, 300);
        list->SetOrderType(order);
        if (contentWidth >= 0.0f)
            list->SetContentSize(contentWidth, contentHeight);
        if (GUIContentView* content = list->GetContentView()) {
            content->SetColor(0, 0, 0, 0);  // as screens make it
            content->SetId("Content");
        }
        return list;
    }
    // Row j of the full width, hanging from the content's top edge.
    GUIView* AddRow(GUIContentView* content, int j, float width = 200.0f) {
        GUIView* row = GUIView::FromObject(m_Gui->SpawnObject(GUITYPE_VIEW, 1));
        if (row == nullptr)
            return nullptr;
        row->SetParent(content);
        row->SetHorzAnchor(GUI_ANCHOR_LEFT);
        row->SetVertAnchor(GUI_ANCHOR_TOP);
        row->SetSize(width, ROW_HEIGHT);
        row->SetPositionXY(width / 2.0f, -ROW_HEIGHT / 2.0f - ROW_HEIGHT * static_cast<float>(j));
        row->SetColor(0.1f * static_cast<float>(j % 10), 0.5f, 0.5f, 1.0f);
        return row;
    }
    static MthVector2 Position(GUIObject* object) {
        MthVector2 p{0, 0};
        object->GetPosition(&p);
        return p;
    }
    // The content-view events 51 to 53 among the widget's events.
    static std::vector<int> ScrollEvents(const TouchScript& script, const GUIObject* widget) {
        std::vector<int> events;
        for (int type : script.Types(widget))
            if (type >= GUI_EVENT_CONTENT_VIEW_1 && type <= GUI_EVENT_CONTENT_VIEW_3)
                events.push_back(type);
        return events;
    }
    // The element's keys loaded into the widget, as a template would.
    static void LoadKeys(GUIObject* object, const char* keys) {
        TiXmlDocument document;
        document.Parse(keys);
        object->LoadFromXML(document.RootElement());
    }
};
