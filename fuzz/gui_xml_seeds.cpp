// Writes the seed corpus of the widget XML fuzz target, the documents of the XML loading
// tests, into the folder given as the first argument.
#include <string>

#include "platform/host/AtomicFile.h"
#include "tests/gui/GuiXmlDocuments.h"

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    bool ok = true;
    for (const GuiXmlDocument& document : GUI_XML_DOCUMENTS) {
        const std::string text = document.m_Text;
        ok &= write_file_atomic(dir + "/" + document.m_Name + ".xml", text.data(), text.size());
    }
    const std::string nested = gui_xml_nested(100);
    ok &= write_file_atomic(dir + "/deep_nesting.xml", nested.data(), nested.size());
    return ok ? 0 : 1;
}
