// Least body until buying lands: the guest's own money only.
#include "game/peeps/peep_buy.h"

#include "game/peeps/peep_types.h"

void peep_spend_cash(Peep& guest, int32_t amount, int, uint16_t* tally) {
    if (amount <= 0)
        return;
    const uint32_t paid = guest.m_Cash < uint32_t(amount) ? guest.m_Cash : uint32_t(amount);
    guest.m_Cash -= paid;
    guest.m_CashSpent += paid;
    if (tally != nullptr)
        *tally = uint16_t(*tally + paid > 0xFFFF ? 0xFFFF : *tally + paid);
    guest.m_WindowFlags |= PEEP_WINDOW_INVENTORY;
}
