/*
 * Builds a translated message for each kind of load failure and appends it to the sink's list, one
 * entry per call and in call order. The path goes through zvkMarkupEscape first, so that markup
 * characters in it show as plain text.
 */
#include "shell/subject_load_sink.h"

#include "foundation/translated_string.h"
#include "uikit/markup_escape.h"

std::string zvkFileAlreadyLoadedText(const std::string& path)
{
    return zvkTranslatedString("tr_ILoadPage", "FileAlreadyLoaded").SetArg("filename", zvkMarkupEscape(path)).GetText();
}

std::string zvkFileReadErrorText(const std::string& path)
{
    return zvkTranslatedString("tr_SubjectPanel", "FileReadError").SetArg("filename", zvkMarkupEscape(path)).GetText();
}

void zvkGatheringLoadSink::AlreadyLoaded(const std::string& path)
{
    m_failures.push_back(zvkFileAlreadyLoadedText(path));
}

void zvkGatheringLoadSink::ReadFailed(const std::string& path)
{
    m_failures.push_back(zvkFileReadErrorText(path));
}
