#pragma once
// The program's information window: the logo on a coloured strip at the
// left; at the right, on white, the program's name, version, build date and
// the maker's rights line, then the sections (interface language, libraries)
// and OK. Escape is OK: a language chosen is stored either way. It has no
// frame of the window manager's and opens centred on its parent.
#include <wx/dialog.h>

class wxBitmap;
class wxBoxSizer;
class wxColour;
class zvkAdvancedButton;
class zvkCustomAboutSection;
class zvkLanguageSwitchingSection;
class zvkPanel;
class zvkStaticBitmap;
class zvkStaticText;

// What the modal hook is told the dialog is.
inline constexpr const char* zvkAboutDialogKind = "about dialog";

class zvkAboutDialog : public wxDialog {
public:
    // The parent's top-level window (else the application's top window)
    // becomes the parent.
    zvkAboutDialog(wxWindow* parent, const wxBitmap& logo, const wxColour& logoBackground);

    // Moves the section into the text panel below the others and fits the
    // dialog again; null is ignored.
    void AddSection(zvkCustomAboutSection* section);

    // Asks the modal hook first, as every modal window does.
    int ShowModal() override;

    zvkStaticText* GetInformationText() const { return m_information; }
    zvkLanguageSwitchingSection* GetLanguageSection() const { return m_languageSection; }
    zvkAdvancedButton* GetOkButton() const { return m_okButton; }

private:
    void OnOk(wxCommandEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCharHook(wxKeyEvent& event);

    zvkPanel* m_logoPanel;
    zvkPanel* m_textPanel;
    zvkAdvancedButton* m_okButton;
    zvkStaticBitmap* m_logo;
    zvkStaticText* m_information;
    wxBoxSizer* m_sections;
    zvkLanguageSwitchingSection* m_languageSection = nullptr;

    wxDECLARE_EVENT_TABLE();
};
