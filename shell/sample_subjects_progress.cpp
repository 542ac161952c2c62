#include "shell/sample_subjects_progress.h"

#include "foundation/translated_string.h"
#include "uikit/headband.h"

namespace {

// From this many files on, the start-up shows its progress.
constexpr std::size_t longLoad = 100;
// Between the first and the last file, the splash is painted anew this often.
constexpr std::chrono::milliseconds progressInterval(100);
// A message taller than this many lines would not fit the screen.
constexpr std::size_t listedFailures = 15;

} // namespace

zvkSampleLoadProgress::zvkSampleLoadProgress(std::size_t total)
    : m_total(total), m_text(zvkTranslate("tr_SubjectPanel", "LoadingSubjects"))
{
}

void zvkSampleLoadProgress::Progress(std::size_t tried, std::size_t)
{
    zvkHeadband* splash = zvkHeadband::GetCurrent();
    if (!splash || m_total < longLoad)
        return;
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (tried != 1 && tried != m_total && now - m_lastShown < progressInterval)
        return;
    m_lastShown = now;
    std::string text = m_text;
    text += ' ';
    text += std::to_string(tried);
    text += " / ";
    text += std::to_string(m_total);
    splash->ShowProgress(text, static_cast<unsigned>(tried), static_cast<unsigned>(m_total));
}

std::string zvkSampleFailuresMessage(const std::vector<std::string>& failures)
{
    std::string message;
    for (std::size_t index = 0; index < failures.size() && index < listedFailures; ++index) {
        if (!message.empty())
            message += '\n';
        message += failures[index];
    }
    if (failures.size() > listedFailures) {
        message += '\n';
        message += zvkTranslatedString("tr_ILoadPage", "MsgMoreFilesNotLoaded")
                       .SetArg("count", static_cast<int>(failures.size() - listedFailures))
                       .GetText();
    }
    return message;
}
