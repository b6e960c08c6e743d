/*
 * Keeps a resource's bounded name and its single owned heap block, which the destructor frees.
 */
#include "engine/DataBase.h"

#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"

DataBase::~DataBase() { FreeRawData(); }

bool DataBase::SetFileName(const char* name) {
    if (name == nullptr)
        return false;
    size_t length = strnlen(name, FILE_NAME_CAPACITY);
    // 255 characters are the most that fit beside the terminator.
    if (length >= FILE_NAME_CAPACITY) {
        engine_log("Filename is too long to be stored for this piece of data! %s", name);
        return false;
    }
    memcpy(m_FileName, name, length + 1);
    return true;
}

void DataBase::SetRawData(void* data, size_t size) {
    // Handing back the held block only updates its size; freeing it would leave m_RawData
    // dangling.
    if (data == m_RawData) {
        m_RawDataSize = size;
        return;
    }
    FreeRawData();
    m_RawData = data;
    m_RawDataSize = data != nullptr ? size : 0;
}

void DataBase::FreeRawData() {
    free(m_RawData);
    m_RawData = nullptr;
    m_RawDataSize = 0;
}
