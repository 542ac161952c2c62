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
