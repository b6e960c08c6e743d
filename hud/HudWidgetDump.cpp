#include "hud/HudWidgetDump.h"

#include <cstdio>

#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"

std::string hud_dump_widgets(GUIManager* gui) {
    std::string out;
    if (gui == nullptr)
        return out;
    char line[512];
    for (int layer = 0; layer < gui->GetLayerCount(); ++layer) {
        for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot) {
            GUIObject* widget = gui->GetObject(slot, layer);
            if (widget == nullptr || widget->IsDestroyed())
                continue;
            MthVector2 min{0, 0}, max{0, 0};
            widget->GetClipBounds(&min, &max);
            const char* text =
                widget->GetTypeId() == GUITYPE_TEXT ? static_cast<GUIText*>(widget)->GetText().c_str() : "";
            std::snprintf(line, sizeof line, "L%d S%d %s \"%s\" [%.0f,%.0f %.0f,%.0f] %s a=%.2f \"%s\"\n", layer, slot,
                          widget->GetTypeName(), widget->GetId(), double(min.x), double(min.y), double(max.x),
                          double(max.y), widget->GetCanDraw() ? "drawn" : "hidden",
                          double(widget->GetAlpha() * widget->GetMasterAlpha()), text);
            out += line;
        }
    }
    return out;
}
