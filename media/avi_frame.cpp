/*
 * Keeps the reader's hold count in step with the handles: construction and copying acquire, moving
 * passes the hold on, and Release or destruction gives it back.
 */
#include "media/avi_frame.h"

#include "media/avi_file.h"

#include <utility>

zvkAVIFrame::zvkAVIFrame(zvkAVIFile& reader, const std::uint8_t* data, std::size_t size)
{
    if (!reader.Acquire())
        return;
    m_reader = &reader;
    m_data = data;
    m_size = size;
}

zvkAVIFrame::zvkAVIFrame(const zvkAVIFrame& other)
{
    if (other.m_reader != nullptr)
        *this = zvkAVIFrame(*other.m_reader, other.m_data, other.m_size);
}

zvkAVIFrame::zvkAVIFrame(zvkAVIFrame&& other) noexcept
    : m_reader(std::exchange(other.m_reader, nullptr)),
      m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0))
{
}

// The swap leaves the old hold in other, whose destructor gives it back after the new one is in
// place.
zvkAVIFrame& zvkAVIFrame::operator=(zvkAVIFrame other) noexcept
{
    std::swap(m_reader, other.m_reader);
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    return *this;
}

zvkAVIFrame::~zvkAVIFrame()
{
    Release();
}

void zvkAVIFrame::Release()
{
    if (m_reader != nullptr)
        std::exchange(m_reader, nullptr)->Release();
    m_data = nullptr;
    m_size = 0;
}
