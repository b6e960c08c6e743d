#pragma once
// Object folders for tests: fresh search paths 0 (resources) and 2 (extended resources)
// and an empty object manager, put back afterwards.

#include <gtest/gtest.h>

#include "game/files/filer.h"
#include "game/map/plugin.h"
#include "tests/support/ObjectFileBuilder.h"
#include "tests/support/TempDir.h"

class ObjectTestFolders : public ::testing::Test {
protected:
    void SetUp() override {
        filer_set_search_path(FILER_PATH_RESOURCES, m_Resources.Path().c_str());
        filer_set_search_path(FILER_PATH_EXTENDED, m_Extended.Path().c_str());
        plugin_data_init();
    }
    void TearDown() override {
        plugin_data_init();
        filer_destroy();
    }
    // Builds the object list (from the cache when it is valid): the number of steps taken.
    int BuildList() {
        if (plugin_list_load_cache())
            return 0;
        plugin_list_rebuild_begin();
        int steps = 1;
        while (!plugin_list_rebuild_step())
            ++steps;
        return steps;
    }
    ObjectHeader Resource(const ObjectFileWriter& w, ObjectFault fault = ObjectFault::None,
                          const std::string& name = "") {
        return object_file_write(m_Resources.Path(), w, fault, name);
    }

    TempDir m_Resources;
    TempDir m_Extended;
};
