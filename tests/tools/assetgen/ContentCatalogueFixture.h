#pragma once
// The scenery catalogue read and its objects built once for every test of the binary that only
// reads them, and the object folders a test loading generated objects runs in.

#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "tests/support/ObjectTestFolders.h"
#include "tools/assetgen/ContentCatalogue.h"
#include "tools/assetgen/ContentObjects.h"
#include "tools/common/ToolFiles.h"

struct BuiltCatalogue {
    std::vector<ContentCatalogueRow> m_Rows;
    std::vector<ContentObject> m_Objects;
    std::string m_Error;
    bool m_Ok = false;
};

inline const BuiltCatalogue& built_catalogue() {
    static BuiltCatalogue* s_Built = [] {
        auto* b = new BuiltCatalogue;
        std::string text;
        b->m_Ok = tool_read_file(PW_SCENERY_CATALOGUE, text, b->m_Error) &&
                  content_catalogue_parse(text, "scenery_catalogue.txt", &b->m_Rows, &b->m_Error) &&
                  content_build_objects(&b->m_Objects, &b->m_Error);
        return b;
    }();
    return *s_Built;
}

// An object's identifier without the header's padding.
inline std::string catalogue_id_of(const ContentObject& o) {
    std::string id(o.m_Writer.FinalHeader().m_Identifier, 8);
    return id.substr(0, id.find(' '));
}

// The catalogue's object of that identifier, or null.
inline const ContentObject* catalogue_object(const std::string& identifier) {
    for (const ContentObject& o : built_catalogue().m_Objects)
        if (catalogue_id_of(o) == identifier)
            return &o;
    return nullptr;
}

// Fresh object folders over the game's memory, both put back afterwards.
struct ContentObjectFolders : ObjectTestFolders {
    void SetUp() override {
        cGame_Utils_Memory::Create();
        ObjectTestFolders::SetUp();
    }
    void TearDown() override {
        ObjectTestFolders::TearDown();
        cGame_Utils_Memory::Destroy();
    }

    // The whole built catalogue loaded, its headers in object order.
    void LoadCatalogue(std::vector<ObjectHeader>& headers) {
        ASSERT_TRUE(built_catalogue().m_Ok) << built_catalogue().m_Error;
        for (const ContentObject& o : built_catalogue().m_Objects)
            headers.push_back(Resource(o.m_Writer));
        BuildList();
        for (const ObjectHeader& h : headers)
            ASSERT_EQ(plugin_load(h), 1) << std::string(h.m_Identifier, 8);
        plugin_reinit_all();
    }
};
