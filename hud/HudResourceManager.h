#pragma once
// The HUD's resources, as far as the game-content widgets reach them: the UI textures by item
// number. Loading them comes with the HUD screens; until then every item is null.

class DataTexture;

class HudResourceManager {
public:
    static constexpr int ITEM_COUNT = 9;

    // Items 0 to 8; null beyond them (and for items not loaded).
    DataTexture* GetItem(int item) const { return item >= 0 && item < ITEM_COUNT ? m_Items[item] : nullptr; }

private:
    DataTexture* m_Items[ITEM_COUNT] = {};
};
