#include "uikit/toolkit_texts.h"

#include "foundation/language.h"
#include "uikit/wx_string.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

void zvkTranslateToolkitTexts(int languageIndex)
{
    // The language table's English names are the toolkit's descriptions.
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(zvkToWxString(zvkGetLanguageName(languageIndex)));
    auto* translations = new wxTranslations;
    translations->SetLanguage(info ? static_cast<wxLanguage>(info->Language) : wxLANGUAGE_ENGLISH);
    {
        // A missing catalogue is no error worth a window.
        const wxLogNull quiet;
        translations->AddStdCatalog();
    }
    // The toolkit owns the object from here on and drops the one before.
    wxTranslations::Set(translations);
}

void zvkResetToolkitTexts()
{
    wxTranslations::Set(nullptr);
}
