#pragma once
// The research panel of the ride selector: what is being worked on, how far it is, when
// it is expected and what was invented last.
#include <cstdint>
#include "game/rides/research_texts_types.h"

// Fills the record from the park's research state.
void research_get_status_texts(ResearchStatusTexts* record);
