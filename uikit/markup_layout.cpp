/*
 * Breaks marked-up text into lines and places them in a rectangle, drawn or only measured. The
 * scan reads characters and groups, changing the canvas state and a scratch copy of the stack, and
 * collects words and groups as runs until the line ends. Then the canvas goes back to the state at
 * the line's start and the runs are replayed against the caller's stack, now with the line's width
 * and height known, so that words can be aligned and share a bottom. The replay ends in the state
 * the scan had reached, where the next line begins.
 */
#include "uikit/markup_layout.h"

#include "foundation/rounding.h"
#include "platform/unicode.h"
#include "uikit/markup_canvas.h"
#include "uikit/markup_code.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Positions and widths are kept in 64 bits: T advances of any size add up
// without overflow, and only what is drawn or returned is narrowed.
using Length = std::int64_t;

int narrow(Length value)
{
    return static_cast<int>(
        std::clamp<Length>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct LineRun {
    bool isCode = false;
    std::string text; // a word, or a code group as written
};

// Feed is a '\n', Break a full line, Text the end of the text. Only Feed gives an empty line
// height, and only Break lets a line be justified.
enum class LineEnd { Feed, Break, Text };

class MarkupLayout {
public:
    MarkupLayout(zvkMarkupCanvas& canvas, const zvkMarkupLayoutSettings& settings, zvkMarkupStateStack& stack,
                 const zvkRect& rect, bool draw)
        : m_canvas(canvas), m_settings(settings), m_text(settings.text), m_stack(stack), m_rect(rect), m_draw(draw)
    {
    }

    zvkPoint Run();

private:
    void scan();
    void scanCharacter(std::size_t& i);
    void readGroup(std::size_t& i);
    void flushPending();
    void endLine(LineEnd end);
    void placeLine(LineEnd end);
    void placeWord(const std::string& word, Length& x);
    zvkMarkupCode applyGroup(std::string_view text, std::size_t start, zvkMarkupStateStack& stack);

    zvkMarkupCanvas& m_canvas;
    const zvkMarkupLayoutSettings& m_settings;
    std::string_view m_text;
    zvkMarkupStateStack& m_stack;
    const zvkRect m_rect;
    const bool m_draw;

    Length m_width = 0; // W: wrapping width, 0 or below for none
    Length m_space = 0; // width of " " in the starting font: T advances and tabs
    Length m_spaceHeight = 0;
    std::string m_tabCode;
    zvkMarkupStateStack m_scratch; // the stack as the scan sees it

    // The line being collected.
    std::vector<LineRun> m_runs;
    zvkMarkupFontState m_lineStart;
    Length m_lineWidth = 0;
    Length m_lineHeight = 0;
    Length m_spaceTotal = 0;
    // Characters read for the line that still fit, spaces and the pending word included; it
    // decides when to break.
    Length m_fitWidth = 0;
    std::string m_pending;
    std::size_t m_pendingStart = 0;
    Length m_pendingWidth = 0;

    Length m_y = 0;
    Length m_resultWidth = 0;
};

zvkPoint MarkupLayout::Run()
{
    // Measured before the stack's top entry becomes the state, so that advances count in the font
    // the canvas came with.
    const zvkPoint space = m_canvas.GetTextExtent(" ");
    m_space = space.x;
    m_spaceHeight = space.y;
    if (const std::optional<zvkMarkupFontState> top = m_stack.Pop())
        m_canvas.SetState(*top);
    m_width = m_rect.size.x == 0 ? m_settings.referenceWidth : m_rect.size.x;
    m_tabCode = "~t(" + std::to_string(m_settings.tabWidth) + ")";
    // Copied after the pop, so that scan and replay start from the same entries.
    m_scratch = m_stack;
    m_lineStart = m_canvas.GetState();
    m_y = m_rect.position.y;

    scan();

    return {narrow(m_width > 0 ? m_width : m_resultWidth), narrow(m_y - m_rect.position.y)};
}

void MarkupLayout::scan()
{
    std::size_t i = 0;
    while (i < m_text.size()) {
        if (m_text[i] == '~') {
            readGroup(i);
        } else if (m_text[i] == '\n') {
            flushPending();
            endLine(LineEnd::Feed);
            ++i;
        } else {
            scanCharacter(i);
        }
    }
    flushPending();
    // Places a last line that ends in a code group. After a final character the line is already
    // done, no word is left, and the call does nothing.
    endLine(LineEnd::Text);
}

void MarkupLayout::readGroup(std::size_t& i)
{
    const zvkMarkupCode code = applyGroup(m_text, i, m_scratch);
    if (!code.empty) {
        // The word so far becomes a run ahead of the group, so that the replay draws it in the
        // font it was measured in.
        flushPending();
        m_runs.push_back({true, std::string(m_text.substr(i, code.end - i))});
        m_lineWidth += Length{code.advance} * m_space;
    }
    i = code.end;
}

void MarkupLayout::scanCharacter(std::size_t& i)
{
    const bool isTab = m_text[i] == '\t';
    if (isTab) {
        // A tab is an advance (an unclosed T group) followed by a space.
        flushPending();
        m_lineWidth += Length{m_settings.tabWidth} * m_space;
        // Without a closing '~' the replay takes the advance from this group but changes no state
        // and saves none.
        m_runs.push_back({true, m_tabCode});
    }
    const std::size_t length = isTab ? 1 : utf8StepLength(m_text, i);
    const std::string_view c = isTab ? std::string_view(" ") : m_text.substr(i, length);
    const zvkPoint extent = m_canvas.GetTextExtent(c);
    const Length cw = extent.x;
    m_lineHeight = std::max<Length>(m_lineHeight, extent.y);

    const bool wraps = m_width > 0 && m_settings.wordWrap;
    bool breakDue = false;
    std::size_t next = i + length;
    // With a width of 50 and characters of 10, "aaa bbb c" fits up to the first b; the second
    // makes 60, so the line ends after "aaa" and "bb" is carried over.
    if (m_width > 0) {
        if (m_fitWidth + cw <= m_width)
            m_fitWidth += cw;
        else if (m_settings.wordWrap)
            breakDue = true;
    }
    if (m_pending.empty() && m_width > 0 && cw > m_width) {
        // Wider than the line: it stands alone, wrapping or not.
        m_runs.push_back({false, std::string(c)});
        m_lineWidth += cw;
        breakDue = true;
    } else if (wraps && m_pendingWidth + cw > m_width) {
        // The word is cut here; this character starts the next line.
        flushPending();
        breakDue = true;
        // The character is read again on the next line. At least one character was flushed before
        // it, so the scan still moves on.
        next = i;
    } else if (c == " ") {
        // Spaces make no run: the replay puts one gap after a word, however many were written.
        flushPending();
        m_spaceTotal += m_canvas.GetTextExtent(" ").x;
    } else {
        if (m_pending.empty())
            m_pendingStart = i;
        m_pending += c;
        m_pendingWidth += cw;
    }

    const bool last = i + length >= m_text.size();
    // Were the word only carried over, no further character would come to end its line.
    if (breakDue && last) {
        // The word in hand is read again on the next line.
        if (!m_pending.empty())
            next = m_pendingStart;
        m_pending.clear();
        m_pendingWidth = 0;
        endLine(LineEnd::Break);
    } else if (breakDue) {
        endLine(LineEnd::Break); // the word in hand opens the next line
    } else if (last) {
        flushPending();
        endLine(LineEnd::Text);
    }
    i = next;
}

void MarkupLayout::flushPending()
{
    if (m_pending.empty())
        return;
    m_lineWidth += m_pendingWidth;
    m_runs.push_back({false, std::move(m_pending)});
    m_pending.clear();
    m_pendingWidth = 0;
}

void MarkupLayout::endLine(LineEnd end)
{
    // Measured for the next line, which this word opens with its width and height.
    const zvkPoint pending = m_pending.empty() ? zvkPoint() : m_canvas.GetTextExtent(m_pending);
    m_fitWidth = pending.x;
    const bool hasWord = std::any_of(m_runs.begin(), m_runs.end(), [](const LineRun& run) { return !run.isCode; });
    if (!hasWord) {
        // Codes, spaces or nothing: all of it counts for the next line, and
        // only a line with nothing at all takes room.
        if (end == LineEnd::Feed && m_runs.empty())
            m_y += m_spaceHeight;
        return;
    }
    placeLine(end);
    m_y += m_lineHeight;
    m_lineStart = m_canvas.GetState();
    m_runs.clear();
    m_lineWidth = 0;
    m_spaceTotal = 0;
    m_lineHeight = pending.y;
}

void MarkupLayout::placeLine(LineEnd end)
{
    m_canvas.SetState(m_lineStart);
    const auto words = static_cast<Length>(
        std::count_if(m_runs.begin(), m_runs.end(), [](const LineRun& run) { return !run.isCode; }));
    const Length left = m_rect.position.x;
    const unsigned flags = m_settings.flags;
    const bool justifyLine = m_width > 0 && (flags & zvkMarkupJustify) && end == LineEnd::Break;
    const bool stretch = justifyLine && words > 1;
    // A width of 100 and three words of 69 together leave 31 pixels, so 15.5 for each of two gaps.
    const double justifyGap = stretch ? static_cast<double>(m_width - m_lineWidth) / static_cast<double>(words - 1) : 0;

    Length x = left;
    // With a width of 100, three words of 70 in all and spaces of 5, right alignment starts 20
    // from the left edge, 100 less 10 and 70, and centring starts 10 from it, 50 less half of 80.
    if (m_width > 0 && !justifyLine) {
        if (flags & zvkMarkupAlignRight)
            x = left + m_width - (words - 1) * m_space - m_lineWidth;
        else if (flags & zvkMarkupAlignCentre)
            x = left + m_width / 2 - (m_lineWidth + m_spaceTotal) / 2;
    }
    x = std::max(x, left);

    double fraction = 0;
    double gaps = 0;
    for (std::size_t k = 0; k < m_runs.size(); ++k) {
        const LineRun& run = m_runs[k];
        const bool lastRun = k + 1 == m_runs.size();
        if (run.isCode) {
            x += Length{applyGroup(run.text, 0, m_stack).advance} * m_space;
            continue;
        }
        if (lastRun)
            x += zvkRound64(fraction);
        placeWord(run.text, x);
        if (lastRun)
            continue;
        const double gap = stretch ? justifyGap : static_cast<double>(m_canvas.GetTextExtent(" ").x);
        x = static_cast<Length>(std::trunc(static_cast<double>(x) + gap));
        // Gaps are stepped in whole pixels and the fractions saved up. Two gaps of 15.5 move x by
        // 15 each, and the last word takes the remaining 1, so that its end meets the right edge.
        fraction += gap - std::trunc(gap);
        if (fraction > 1) {
            x += 1;
            fraction -= 1;
        }
        gaps += gap;
    }
    if (m_width <= 0)
        m_resultWidth = std::max(m_resultWidth, m_lineWidth + static_cast<Length>(gaps));
}

void MarkupLayout::placeWord(const std::string& word, Length& x)
{
    const zvkPoint extent = m_canvas.GetTextExtent(word);
    Length w = extent.x;
    if (m_draw) {
        const Length left = m_rect.position.x;
        const Length right = left + m_width;
        // Runs of different sizes share the bottom of the line.
        const int top = narrow(m_y + m_lineHeight - extent.y);
        if (left <= x && x + w <= right) {
            m_canvas.DrawText(word, narrow(x), top);
        } else {
            // Only the characters wholly inside appear.
            w = 0;
            // With the edges at 0 and 50, a word of four 10-pixel characters at 30 shows its first
            // two. w still sums all four, so that x moves on by the whole word.
            for (std::size_t i = 0; i < word.size();) {
                const std::size_t length = utf8StepLength(word, i);
                const std::string_view c = std::string_view(word).substr(i, length);
                const Length cw = m_canvas.GetTextExtent(c).x;
                if (left <= x + w && x + w + cw <= right)
                    m_canvas.DrawText(c, narrow(x + w), top);
                w += cw;
                i += length;
            }
        }
    }
    x += w;
}

// Reads and applies one group, in the scan with m_scratch and in the replay with m_stack. The
// returned advance counts even for an unclosed group, which leaves state and stack alone.
zvkMarkupCode MarkupLayout::applyGroup(std::string_view text, std::size_t start, zvkMarkupStateStack& stack)
{
    zvkMarkupFontState state = m_canvas.GetState();
    const zvkMarkupCode code = zvkReadMarkupCode(text, start, state, stack);
    zvkApplyMarkupCode(code, state, stack);
    m_canvas.SetState(state);
    return code;
}

} // namespace

zvkPoint zvkLayoutMarkup(zvkMarkupCanvas& canvas, const zvkMarkupLayoutSettings& settings, zvkMarkupStateStack& stack,
                         const zvkRect& rect, bool draw)
{
    return MarkupLayout(canvas, settings, stack, rect, draw).Run();
}
