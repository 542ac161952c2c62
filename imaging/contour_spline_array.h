#pragma once
// The growable array of pointers that holds a spline's points. Its storage
// grows and shrinks in blocks of GrowBy entries, always fitted to the count.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

template <class T, int GrowBy>
class T_ARRAY {
    static_assert(std::is_trivially_copyable_v<T> && GrowBy > 0);

public:
    T_ARRAY() = default;
    T_ARRAY(const T_ARRAY&) = delete;
    T_ARRAY& operator=(const T_ARRAY&) = delete;
    virtual ~T_ARRAY() { T_ARRAY::Clear(); }

    std::int32_t GetCount() const { return m_count; }
    std::int32_t GetCapacity() const { return m_capacity; }
    // No index check: the caller keeps i below GetCount.
    T& operator[](std::int32_t i) { return m_items[i]; }
    const T& operator[](std::int32_t i) const { return m_items[i]; }
    T* begin() { return m_items; }
    T* end() { return m_items + m_count; }
    const T* begin() const { return m_items; }
    const T* end() const { return m_items + m_count; }

    // The index of the new last item; -1, with the array unchanged, when no
    // storage can be had for it.
    std::int32_t Add(T item) { return InsertAt(m_count, item); }

    // Puts the item at the index (a negative index is 0, one beyond the end
    // appends); later items move up. The index, or -1 as for Add.
    std::int32_t InsertAt(std::int32_t index, T item)
    {
        if (index < 0)
            index = 0;
        if (index > m_count)
            index = m_count;
        if (!Fit(std::int64_t{m_count} + 1))
            return -1;
        std::memmove(m_items + index + 1, m_items + index, sizeof(T) * static_cast<std::size_t>(m_count - index));
        m_items[index] = item;
        ++m_count;
        return index;
    }

    // Later items move down; an index outside the array does nothing.
    void RemoveAt(std::int32_t index)
    {
        if (index < 0 || index >= m_count)
            return;
        std::memmove(m_items + index, m_items + index + 1, sizeof(T) * static_cast<std::size_t>(m_count - index - 1));
        --m_count;
        Fit(m_count);
    }

    virtual void Clear()
    {
        m_count = 0;
        Fit(0);
    }

    // Fits the storage to the count; false when it cannot be had.
    bool Reserve() { return Fit(m_count); }

private:
    static std::int64_t BlockSize(std::int64_t count) { return count == 0 ? 0 : ((count - 1) / GrowBy + 1) * GrowBy; }

    // Storage for count items, rounded up to whole blocks. A failed growth
    // leaves everything as it was; a failed shrink keeps the larger block.
    bool Fit(std::int64_t count)
    {
        const std::int64_t needed = BlockSize(count);
        if (needed == m_capacity)
            return true;
        if (needed > INT32_MAX)
            return false;
        if (needed == 0) {
            std::free(m_items);
            m_items = nullptr;
            m_capacity = 0;
            return true;
        }
        void* items = std::realloc(static_cast<void*>(m_items), sizeof(T) * static_cast<std::size_t>(needed));
        if (!items)
            return count <= m_capacity;
        m_items = static_cast<T*>(items);
        m_capacity = static_cast<std::int32_t>(needed);
        return true;
    }

    T* m_items = nullptr;
    std::int32_t m_count = 0;
    std::int32_t m_capacity = 0;
};

// A T_ARRAY of pointers that, when owning, deletes what it holds on Clear
// and when it dies (removing one item deletes nothing).
template <class T, int GrowBy>
class T_ARRAY_PTR : public T_ARRAY<T, GrowBy> {
    static_assert(std::is_pointer_v<T>);

public:
    explicit T_ARRAY_PTR(bool owning) : m_owning(owning) { }
    ~T_ARRAY_PTR() override { T_ARRAY_PTR::Clear(); }

    bool IsOwning() const { return m_owning; }

    void Clear() override
    {
        if (m_owning) {
            for (T item : *this)
                delete item;
        }
        T_ARRAY<T, GrowBy>::Clear();
    }

private:
    bool m_owning;
};
