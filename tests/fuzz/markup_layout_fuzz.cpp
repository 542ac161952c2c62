// libFuzzer target: any text laid out as markup, with fixed metrics, at
// several widths and alignments. Every run drawn must lie wholly inside the
// rectangle's width, the stack must stay within its bound, and the stack a
// layout leaves must serve the next one.
#include "tests/uikit_layout/fixed_metrics_canvas.h"
#include "uikit/markup_layout.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks flags and wrapping, the second the width.
    const unsigned flags = data[0] & 0x6E;
    const bool wordWrap = (data[0] & 0x01) != 0;
    const int width = data[1] % 2 ? data[1] : -data[1] / 8;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    zvkMarkupStateStack stack;
    for (int pass = 0; pass < 2; ++pass) {
        FixedMetricsCanvas canvas;
        const zvkRect rect(3, 7, width, 0);
        const zvkPoint extent = zvkLayoutMarkup(canvas, {text, flags, 4, wordWrap, 0}, stack, rect, true);
        if (extent.y < 0 || (width > 0 && extent.x != width) || extent.x < 0)
            std::abort();
        for (const FixedMetricsCanvas::Drawn& run : canvas.drawn) {
            if (run.x < rect.position.x || run.x + run.width > rect.GetRight())
                std::abort();
        }
        if (stack.GetSize() > zvkMarkupStateStack::Capacity)
            std::abort();
    }
    return 0;
}
