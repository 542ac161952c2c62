#pragma once
// The loading of the sample subjects at start-up. A long one shows its
// progress on the splash, which stays up meanwhile; the files that cannot be
// loaded are gathered and told in one message once the main window shows,
// not in boxes on an empty desktop.
#include "shell/subject_load_sink.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

class zvkSampleLoadProgress : public zvkGatheringLoadSink {
public:
    // The number of files to load.
    explicit zvkSampleLoadProgress(std::size_t total);

    void Progress(std::size_t tried, std::size_t read) override;

private:
    std::size_t m_total;
    std::string m_text;
    std::chrono::steady_clock::time_point m_lastShown;
};

// The one message for the failures: the first of them, one a line, then how
// many more there are.
std::string zvkSampleFailuresMessage(const std::vector<std::string>& failures);
