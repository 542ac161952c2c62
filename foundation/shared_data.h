#pragma once
// Reference-counted block behind the program's copy-on-write values (variant,
// frame, sector set). The count is a plain integer: blocks and their handles
// belong to the GUI thread.

class zvkSharedData {
public:
    virtual ~zvkSharedData() = default;

    // A new block of the same derived type holding a deep copy of the payload,
    // count 0.
    virtual zvkSharedData* Clone() const = 0;

    int GetReferenceCount() const { return m_referenceCount; }

    // The handle gives up its hold on the block (null is allowed): the count
    // drops unless it is 0 already, and at 0 the block is deleted. Gives the
    // count that remains; the pointer is null afterwards.
    static int Release(zvkSharedData*& block);

protected:
    zvkSharedData() = default;
    // A copied block starts unheld whatever the source's count.
    zvkSharedData(const zvkSharedData&) : m_referenceCount(0) { }
    zvkSharedData& operator=(const zvkSharedData&) = delete;

private:
    template <class Block>
    friend class zvkCowHandle;

    int m_referenceCount = 0;
};
