#pragma once
// The sections below the About dialog's information text: the interface
// language with a way to choose the one of the next start, and the
// libraries the program was built with.
#include "foundation/reg_file.h"
#include "uikit/panel.h"

#include <string>

class wxMenu;
class zvkAdvancedButton;
class zvkStaticText;

class zvkCustomAboutSection : public zvkPanel {
public:
    explicit zvkCustomAboutSection(wxWindow* parent);
};

// "This program developed using following libraries:" over the names.
class zvkLibrariesUsageSection : public zvkCustomAboutSection {
public:
    explicit zvkLibrariesUsageSection(wxWindow* parent);

    void AddLibrary(const std::string& name);
    const std::string& GetLibraryList() const { return m_libraries; }
    zvkStaticText* GetText() const { return m_text; }

private:
    zvkStaticText* m_text;
    std::string m_libraries;
};

// The language in use and the "Change..." button. The choice is kept in the
// per-maker "language" setting and takes effect at the next start; building
// the section records the language in use there.
class zvkLanguageSwitchingSection : public zvkCustomAboutSection {
public:
    explicit zvkLanguageSwitchingSection(wxWindow* parent);

    // Whether the stored language differs from the selected one; a stored
    // label that names no language counts as different.
    bool IsLanguageChanged();
    // When changed: stores the selected language and says that it applies
    // from the next start.
    void ApplyLanguage();

    // A check item per available language, the selected one checked.
    wxMenu* CreateLanguageMenu() const;
    int GetSelectedLanguage() const { return m_selectedLanguage; }
    zvkStaticText* GetText() const { return m_text; }
    zvkAdvancedButton* GetChangeButton() const { return m_changeButton; }

private:
    void showLanguage();
    void OnChange(wxCommandEvent& event);
    void OnLanguageChosen(wxCommandEvent& event);

    zvkRegFile m_settings;
    zvkStaticText* m_text;
    zvkAdvancedButton* m_changeButton;
    int m_selectedLanguage;

    wxDECLARE_EVENT_TABLE();
};

// Twice the standard border: the spacing of the whole dialog.
int zvkAboutSpacing();
