#pragma once
// An owned array with its element count, for system calls and readers that
// fill a block of known size. Resizing never keeps the contents.
#include <cstddef>
#include <limits>
#include <new>

template <typename T>
class zvkBuffer {
public:
    explicit zvkBuffer(std::size_t count = 0) { Resize(count); }
    ~zvkBuffer() { delete[] m_data; }
    zvkBuffer(const zvkBuffer&) = delete;
    zvkBuffer& operator=(const zvkBuffer&) = delete;

    T* GetData() { return m_data; }
    const T* GetData() const { return m_data; }
    std::size_t GetCount() const { return m_count; }

    // A new array of count elements, not initialised. Count 0 frees the array
    // and gives false. When the array cannot be had the count becomes 0 and
    // the old array is kept (and freed later); the result is false.
    bool Resize(std::size_t count)
    {
        if (count == 0) {
            delete[] m_data;
            m_data = nullptr;
            m_count = 0;
            return false;
        }
        T* data = allocate(count);
        if (data == nullptr) {
            m_count = 0;
            return false;
        }
        delete[] m_data;
        m_data = data;
        m_count = count;
        return true;
    }

private:
    static T* allocate(std::size_t count)
    {
        // No object may be larger than the address difference type can
        // express; such counts fail here rather than in the allocator.
        if (count > static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(T))
            return nullptr;
        try {
            return new T[count];
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    T* m_data = nullptr;
    std::size_t m_count = 0;
};

// Narrow text, registry data and image bytes.
using zvkCharBuffer = zvkBuffer<char>;
// UTF-16 text.
using zvkWideCharBuffer = zvkBuffer<char16_t>;
