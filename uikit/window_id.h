#pragma once
// Control and command ids that are the same number in every run: they are
// handed out at compile time, in the order of uikit/window_ids.h, by one
// counter that starts at 6999.

// The counter; only the id list owns one.
class zvkWindowIDCounter {
public:
    static constexpr int FirstId = 6999;

    // The id the next zvkWindowID will take.
    constexpr int GetNext() const { return m_next; }

private:
    friend class zvkWindowID;
    int m_next = FirstId;
};

class zvkWindowID {
public:
    // Takes the counter's next id.
    constexpr explicit zvkWindowID(zvkWindowIDCounter& counter) : m_id(counter.m_next++) { }

    // Takes a block of count ids; the owner uses GetId() + 0 ... GetId() + count - 1.
    static constexpr zvkWindowID Reserve(zvkWindowIDCounter& counter, int count)
    {
        const zvkWindowID first(counter);
        counter.m_next += count - 1;
        return first;
    }

    constexpr int GetId() const { return m_id; }

private:
    int m_id;
};
