// Sprite and object animation sets from the same XML input, then every lookup on them.
#include <cstddef>
#include <cstdint>

#include "engine/DataAnimSet.h"
#include "engine/DataObjectAnimSet.h"

// Loads the same bytes into two kinds of animation set and asks each set for its own animations,
// by index and then by name. The object animations are also asked for layers and states just
// outside their ranges.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    DataAnimSet anims;
    anims.LoadFromMemory(bytes, size);
    for (int i = 0; i < anims.GetAnimCount(); ++i) {
        const HXAnimDefinition* anim = anims.GetAnimAt(i);
        anims.GetAnim(anim->m_Name, false);
    }
    anims.GetAnim("walk", true);

    DataObjectAnimSet objects;
    objects.LoadFromMemory(bytes, size);
    for (int i = 0; i < objects.GetAnimCount(); ++i) {
        HXObjectAnim* anim = objects.GetAnimAt(i);
        objects.FindAnim(anim->GetName());
        for (int layer = -1; layer <= HXObjectAnim::LAYER_COUNT; ++layer) {
            anim->HasLayer(layer);
            int count = anim->GetStateCount(layer);
            // With a count of 3 this asks for states -1 to 3; however large the count, 255 is the
            // last.
            for (int s = -1; s <= count && s < 256; ++s)
                anim->GetState(layer, s);
        }
    }
    return 0;
}
