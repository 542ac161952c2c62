/*
 * Gives up one hold on a counted block and deletes the block once nothing holds it.
 */
#include "foundation/shared_data.h"

int zvkSharedData::Release(zvkSharedData*& block)
{
    if (!block)
        return 0;
    if (block->m_referenceCount > 0)
        --block->m_referenceCount;
    // Read before the delete, because the count lives inside the block.
    const int remaining = block->m_referenceCount;
    if (remaining == 0)
        delete block;
    block = nullptr;
    return remaining;
}
