#pragma once
// A frame of a video, handed out by zvkAVIFile::GetFrame. The handle holds its
// reader's file open while it lives. The bytes belong to the reader, which
// reuses one buffer for every frame: they stay valid only while the handle
// lives and until the next frame is fetched from the same reader. A handle
// must not outlive its reader.
#include <cstddef>
#include <cstdint>

class zvkAVIFile;

class zvkAVIFrame {
public:
    zvkAVIFrame() = default;
    // Takes a hold of its own on the same reader.
    zvkAVIFrame(const zvkAVIFrame& other);
    // Takes the other's hold over.
    zvkAVIFrame(zvkAVIFrame&& other) noexcept;
    zvkAVIFrame& operator=(zvkAVIFrame other) noexcept;
    ~zvkAVIFrame();

    // Gives the hold back; the handle becomes empty.
    void Release();

    bool IsEmpty() const { return m_data == nullptr; }
    // A packed bitmap: the 40-byte info header, its masks or colour table,
    // the pixel rows. Null for the empty handle.
    const std::uint8_t* GetData() const { return m_data; }
    std::size_t GetSize() const { return m_size; }

private:
    friend class zvkAVIFile;
    // Takes a hold on reader; empty when none can be had.
    zvkAVIFrame(zvkAVIFile& reader, const std::uint8_t* data, std::size_t size);

    zvkAVIFile* m_reader = nullptr;
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};
