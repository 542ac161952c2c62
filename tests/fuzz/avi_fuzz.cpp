// libFuzzer target: any bytes taken as a video file must be opened or refused
// cleanly, and every frame handed out, read directly or decoded, must be a
// whole packed bitmap of the header's size that the picture reader can take.
#include "imaging/image.h"
#include "media/avi_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The reader takes paths: each input becomes the content of one file in
// memory, named through /proc.
class InputFile {
public:
    InputFile() : m_handle(memfd_create("avi_fuzz", 0)), m_path("/proc/self/fd/" + std::to_string(m_handle))
    {
        if (m_handle == -1)
            std::abort();
    }
    ~InputFile() { ::close(m_handle); }

    const std::string& Write(const std::uint8_t* data, std::size_t size) const
    {
        if (::ftruncate(m_handle, 0) != 0 || ::pwrite(m_handle, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
        return m_path;
    }

private:
    int m_handle;
    std::string m_path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const InputFile input;
    zvkAVIFile reader;
    if (!reader.SetFile(input.Write(data, size)))
        return 0;
    if (!reader.Acquire() || reader.GetFrameCount() < 1)
        __builtin_trap();
    const std::int32_t count = reader.GetFrameCount();
    const std::int32_t asked[] = {-1, 0, 1, 2, count / 2, count - 1, count};
    unsigned sum = 0;
    for (const std::int32_t index : asked) {
        const zvkAVIFrame frame = reader.GetFrame(index);
        if (frame.IsEmpty())
            continue;
        for (std::size_t i = 0; i < frame.GetSize(); ++i)
            sum += frame.GetData()[i];
        const zvkImage image(frame.GetData(), frame.GetSize());
        if (!image.IsEmpty() &&
            (image.GetWidth() != reader.GetFrameWidth() || image.GetHeight() != std::abs(reader.GetFrameHeight())))
            __builtin_trap();
    }
    reader.Release();
    return sum == 1 ? 1 : 0;
}
