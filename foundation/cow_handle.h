#pragma once
// The one copy-on-write handle scheme: a handle is a single pointer to a
// zvkSharedData block. Copies share the block; a change first detaches, which
// clones the block only while others still hold it.
#include "foundation/shared_data.h"

#include <cstddef>
#include <type_traits>

template <class Block>
class zvkCowHandle {
    static_assert(std::is_base_of_v<zvkSharedData, Block>);

public:
    // A new value: a fresh empty block held by this handle alone.
    zvkCowHandle() : m_block(nullptr) { take(new Block); }

    // A null handle: the empty value of the handle type.
    explicit zvkCowHandle(std::nullptr_t) : m_block(nullptr) { }

    // Cannot fail, so that containers of handles move their elements.
    zvkCowHandle(const zvkCowHandle& other) noexcept : m_block(nullptr) { take(other.m_block); }

    // The other block is taken before the own one is released: the other
    // handle may live inside the block that the release deletes.
    zvkCowHandle& operator=(const zvkCowHandle& other)
    {
        if (this != &other) {
            zvkSharedData* previous = m_block;
            take(other.m_block);
            zvkSharedData::Release(previous);
        }
        return *this;
    }

    ~zvkCowHandle() { release(); }

    // The block that reads go through; null for a null handle.
    const Block* GetBlock() const { return m_block; }

    // The block that this handle alone holds and may change.
    Block* Detach()
    {
        if (!m_block) {
            take(new Block);
        } else if (m_block->m_referenceCount >= 2) {
            Block* copy = static_cast<Block*>(m_block->Clone());
            release();
            take(copy);
        }
        return m_block;
    }

    // Puts a fresh block in place of the current one; the old block is
    // released, not changed.
    void Replace(Block* fresh)
    {
        release();
        take(fresh);
    }

private:
    void take(Block* block)
    {
        m_block = block;
        if (m_block)
            ++m_block->m_referenceCount;
    }

    void release()
    {
        zvkSharedData* block = m_block;
        zvkSharedData::Release(block);
        m_block = nullptr;
    }

    Block* m_block;
};
