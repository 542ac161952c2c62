/*
 * Fills the About dialog's sections for the libraries and the interface language. A language
 * choice goes through two stages: the menu changes only m_selectedLanguage and the text shown, and
 * ApplyLanguage later writes it to the setting. IsLanguageChanged compares the two. The
 * constructor first records the language in use, so a difference found later normally comes from a
 * choice in the menu.
 */
#include "uikit/about_sections.h"

#include "foundation/language.h"
#include "foundation/language_names.h"
#include "foundation/translated_string.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/message_boxes.h"
#include "uikit/static_text.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

#include <wx/menu.h>
#include <wx/sizer.h>

#include <memory>

namespace {

constexpr const char* dictionary = "tr_AboutDialog";
// Lines centred on each other.
constexpr unsigned centredLines = 0x04;
// A menu id is this base plus the language's index, so OnLanguageChosen gets the index back by
// subtraction.
constexpr int firstLanguageId = zvkIds.AboutLanguages.GetId();

// The per-maker setting that the language choice at start-up reads.
zvkRegFile languageSetting()
{
    zvkRegFile settings("HKEY_CURRENT_USER", "", 1, "Common");
    settings.AddString("language", "");
    return settings;
}

} // namespace

int zvkAboutSpacing()
{
    // Worked out at the first call and kept, so a later change of the border size has no effect
    // here.
    static const int spacing = 2 * zvkGetBorderSize();
    return spacing;
}

zvkCustomAboutSection::zvkCustomAboutSection(wxWindow* parent)
    : zvkPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel")
{
}

// ---- Libraries ----

zvkLibrariesUsageSection::zvkLibrariesUsageSection(wxWindow* parent)
    : zvkCustomAboutSection(parent),
      m_text(new zvkStaticText(this, wxID_ANY, "", centredLines, wxSize(0, 0), false, false))
{
    const int s = zvkAboutSpacing();
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // Equal stretching spacers on both sides keep the text in the middle when the section is wider
    // than it.
    sizer->Add(s, s, 1);
    sizer->Add(m_text, 0, 0, 0);
    sizer->Add(s, s, 1);
    SetSizer(sizer);
}

void zvkLibrariesUsageSection::AddLibrary(const std::string& name)
{
    // Adding A and then B gives " A, B"; the leading space is part of what GetLibraryList returns.
    if (!m_libraries.empty())
        m_libraries += ",";
    m_libraries += " " + name;
    m_text->SetText(zvkTranslate(dictionary, "LibrariesUsage") + "\n" + m_libraries, true);
    // The text has grown, so the section's minimum size must be taken from the sizer again.
    GetSizer()->SetSizeHints(this);
}

// ---- Language ----

wxBEGIN_EVENT_TABLE(zvkLanguageSwitchingSection, zvkCustomAboutSection)
    EVT_BUTTON(zvkIds.AboutChangeLanguage.GetId(), zvkLanguageSwitchingSection::OnChange)
    // One id per row of the language table; the "none" index has none.
    EVT_MENU_RANGE(firstLanguageId, firstLanguageId + zvkNoLanguage - 1, zvkLanguageSwitchingSection::OnLanguageChosen)
wxEND_EVENT_TABLE()

zvkLanguageSwitchingSection::zvkLanguageSwitchingSection(wxWindow* parent)
    : zvkCustomAboutSection(parent), m_settings(languageSetting()), m_selectedLanguage(zvkGetCurrentLanguageIndex())
{
    m_settings.Load();
    // Replaces whatever was stored, even a label that names no language, so that OK without a
    // choice has nothing to apply.
    m_settings.SetString("language", zvkGetLanguageLabel(m_selectedLanguage));
    m_settings.Save();

    m_text = new zvkStaticText(this, wxID_ANY, "", centredLines, wxSize(0, 0), false, false);
    m_text->SetFont(zvkGetStandardFont(), false, false);
    // Needs m_text and m_selectedLanguage, and must run before the sizer measures the section.
    showLanguage();
    m_changeButton = zvkCreateAdvancedButton(this, zvkIds.AboutChangeLanguage.GetId(),
                                             zvkTranslate(dictionary, "BtnChangeLanguage"), wxNullBitmap, 0);

    const int s = zvkAboutSpacing();
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(s, s, 1);
    sizer->Add(m_text, 0, wxALIGN_CENTER_VERTICAL, 0);
    if (zvkGetAvailableLanguageCount() > 1)
        sizer->Add(s, s, 0);
    sizer->Add(m_changeButton, 0, wxALIGN_CENTER_VERTICAL, 0);
    sizer->Add(s, s, 1);
    // Has to come before SetSizeHints, since a sizer leaves hidden windows out. With a single
    // language the text then stands centred alone.
    m_changeButton->Show(zvkGetAvailableLanguageCount() != 1);
    SetSizer(sizer);
    sizer->SetSizeHints(this);
}

void zvkLanguageSwitchingSection::showLanguage()
{
    m_text->SetText(zvkTranslatedString(dictionary, "CurrLanguage")
                        .SetArg("Language", zvkGetLanguageDisplayName(m_selectedLanguage))
                        .GetText(),
                    true);
}

bool zvkLanguageSwitchingSection::IsLanguageChanged()
{
    // Reads the setting afresh, so a value written elsewhere since the last load counts too.
    m_settings.Load();
    return zvkFindLanguageByLabel(m_settings.GetString("language")) != m_selectedLanguage;
}

void zvkLanguageSwitchingSection::ApplyLanguage()
{
    // The check has also just reloaded m_settings, so the new label is set on the current
    // contents.
    if (!IsLanguageChanged())
        return;
    m_settings.SetString("language", zvkGetLanguageLabel(m_selectedLanguage));
    m_settings.Save();
    const std::string message = zvkTranslatedString(dictionary, "LanguageHasChangedRestartProgram")
                                    .SetArg("CurrLanguage", zvkGetLanguageDisplayName(zvkGetCurrentLanguageIndex()))
                                    .SetArg("SelectedLanguage", zvkGetLanguageDisplayName(m_selectedLanguage))
                                    .GetText();
    zvkMessageBox(this, message, zvkICON_INFORMATION);
}

wxMenu* zvkLanguageSwitchingSection::CreateLanguageMenu() const
{
    // The caller owns the menu; OnChange holds it in a unique_ptr.
    auto* menu = new wxMenu;
    for (int index = 0; index < zvkGetLanguageCount(); ++index) {
        // Skipped languages leave holes in the ids instead of moving them: with index 1 missing,
        // the ids end in +0, +2, +3, and each still gives its own index.
        if (!zvkIsLanguageAvailable(index))
            continue;
        // A language whose name the dictionary lacks goes by its English
        // name: a menu item needs a label.
        std::string name = zvkGetLanguageDisplayName(index);
        if (name.empty())
            name = zvkGetLanguageName(index);
        wxMenuItem* item = menu->AppendCheckItem(firstLanguageId + index, zvkToWxString(name));
        item->Check(index == m_selectedLanguage);
    }
    return menu;
}

void zvkLanguageSwitchingSection::OnChange(wxCommandEvent&)
{
    // PopupMenu returns after the menu has closed, so the menu can be deleted at the end of this
    // function.
    std::unique_ptr<wxMenu> menu(CreateLanguageMenu());
    // GetRect is relative to the button's parent, which is this section, as PopupMenu expects; the
    // menu opens at the button's lower left corner.
    const wxRect button = m_changeButton->GetRect();
    PopupMenu(menu.get(), button.x, button.y + button.height);
    // With the focus on OK, Return confirms the choice instead of opening the menu again.
    if (wxWindow* ok = wxGetTopLevelParent(this)->FindWindow(wxID_OK))
        ok->SetFocus();
}

void zvkLanguageSwitchingSection::OnLanguageChosen(wxCommandEvent& event)
{
    m_selectedLanguage = event.GetId() - firstLanguageId;
    showLanguage();
    // The new name may be longer or shorter, so text and button are placed again within the
    // section's present size.
    Layout();
}
