/*
 * Builds a borderless dialog from two panels side by side and stacks sections in the right one.
 * The constructor finishes the fixed layout first, because AddSection, which it then uses for its
 * own two sections, adds to m_sections and refits the dialog around them. ShowModal may be
 * answered by the modal hook without anything being shown. OK and Escape meet in OnOk, which
 * stores a changed language before the base class ends the dialog.
 */
#include "uikit/about_dialog.h"

#include "foundation/modal_hook.h"
#include "foundation/program_information.h"
#include "foundation/translated_string.h"
#include "uikit/about_sections.h"
#include "uikit/advanced_button.h"
#include "uikit/advanced_button_factory.h"
#include "uikit/dialog_placement.h"
#include "uikit/panel.h"
#include "uikit/static_bitmap.h"
#include "uikit/static_text.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <boost/version.hpp>
#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/version.h>

#include <cstdio>

namespace {

constexpr const char* dictionary = "tr_AboutDialog";
constexpr unsigned centredLines = 0x04;
// The dialog has no frame of the window manager: its own frame, in the logo's
// colour, parts its white panel from whatever white lies behind it.
constexpr int frameWidth = 2;

// Name in bold 16 points, the rest in 12 points, one line each.
std::string informationText()
{
    const zvkProgramInformation& info = zvkGetProgramInformation();
    return "~BP(16)~" + info.GetName() + "~#~" + "~P(12)~" + "\n" +
        zvkTranslatedString(dictionary, "Version").SetArg("Version", info.GetVersionText()).GetText() + "\n" +
        zvkTranslatedString(dictionary, "BuildDateTime").SetArg("BuildDateTime", info.GetBuildDateText()).GetText() +
        "\n" + zvkTranslate(dictionary, "CopyrightPrefix") + info.GetShortCompanyName() + "~#~";
}

std::string versionName(const char* name, int major, int minor, int release)
{
    // A text longer than 63 characters is cut to fit.
    char text[64];
    std::snprintf(text, sizeof text, "%s %d.%d.%d", name, major, minor, release);
    return text;
}

} // namespace

wxBEGIN_EVENT_TABLE(zvkAboutDialog, wxDialog)
    EVT_BUTTON(wxID_OK, zvkAboutDialog::OnOk)
    EVT_INIT_DIALOG(zvkAboutDialog::OnInitDialog)
    EVT_CHAR_HOOK(zvkAboutDialog::OnCharHook)
wxEND_EVENT_TABLE()

zvkAboutDialog::zvkAboutDialog(wxWindow* parent, const wxBitmap& logo, const wxColour& logoBackground)
    : wxDialog(zvkGetDialogParent(parent), wxID_ANY, zvkToWxString(zvkTranslate(dictionary, "Title")),
               wxDefaultPosition, wxSize(560, 1000), wxBORDER_NONE, "dialog")
{
    const int s = zvkAboutSpacing();

    m_logoPanel = new zvkPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel");
    m_logoPanel->SetBackgroundColour(logoBackground);
    m_logoPanel->SetForegroundColour(*wxWHITE);
    m_logo = new zvkStaticBitmap(m_logoPanel, zvkFitNaturalSize);
    m_logo->SetBitmap(logo);
    auto* logoSizer = new wxBoxSizer(wxHORIZONTAL);
    logoSizer->Add(m_logo, 0, wxALL, s);
    m_logoPanel->SetSizer(logoSizer);

    m_textPanel = new zvkPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "zvkPanel");
    m_textPanel->SetBackgroundColour(*wxWHITE);
    m_textPanel->SetForegroundColour(*wxBLACK);

    m_information = new zvkStaticText(m_textPanel, wxID_ANY, informationText(), centredLines, wxSize(0, 0), false,
                                      false);
    m_information->FitSize(0, 0);
    m_sections = new wxBoxSizer(wxVERTICAL);
    m_okButton = zvkCreateAdvancedButton(m_textPanel, wxID_OK, zvkTranslate(dictionary, "BtnOk"), wxNullBitmap, 0);

    auto* textSizer = new wxBoxSizer(wxVERTICAL);
    textSizer->Add(m_information, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, s);
    textSizer->Add(m_sections, 0, wxEXPAND, 0);
    textSizer->Add(m_okButton, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, s);
    // The stretching spacer takes the height left over when the logo side is the taller one, so
    // the text and OK stay at the top.
    textSizer->Add(s, s, 1);
    m_textPanel->SetSizer(textSizer);

    auto* dialogSizer = new wxBoxSizer(wxHORIZONTAL);
    dialogSizer->Add(m_logoPanel, 0, wxEXPAND, 0);
    dialogSizer->Add(m_textPanel, 0, wxEXPAND, 0);
    // The dialog's own background shows only in the margin that the framed sizer leaves around the
    // two panels; that margin is the frame.
    SetBackgroundColour(logoBackground);
    auto* framed = new wxBoxSizer(wxVERTICAL);
    framed->Add(dialogSizer, 1, wxEXPAND | wxALL, frameWidth);
    SetSizer(framed);
    Fit();

    // Kept in a member because OnOk asks this section for the choice when the dialog closes.
    m_languageSection = new zvkLanguageSwitchingSection(m_textPanel);
    AddSection(m_languageSection);

    auto* libraries = new zvkLibrariesUsageSection(m_textPanel);
    libraries->AddLibrary(versionName("wxWidgets", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER));
    // The macro packs three numbers into one: 100203 would give 1, then 1002 % 1000 = 2, then 3,
    // so 1.2.3.
    libraries->AddLibrary(
        versionName("Boost", BOOST_VERSION / 100000, BOOST_VERSION / 100 % 1000, BOOST_VERSION % 100));
    AddSection(libraries);
    zvkCentreOnParentWhenShown(*this);
}

void zvkAboutDialog::AddSection(zvkCustomAboutSection* section)
{
    if (!section)
        return;
    const int s = zvkAboutSpacing();
    // A sizer can only lay out children of its own window, and a caller may have made the section
    // with another parent.
    section->Reparent(m_textPanel);
    m_sections->Add(section, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, s);
    m_textPanel->Layout();
    // The dialog changes size with each section, so it has to be centred again after the fit.
    Fit();
    CentreOnParent();
}

int zvkAboutDialog::ShowModal()
{
    if (const auto answer = zvkAskModalHook({zvkAboutDialogKind, zvkToStdString(GetTitle()), ""})) {
        // No modal loop runs here, so the return code is set by hand to keep GetReturnCode in step
        // with the returned value.
        SetReturnCode(answer->button);
        return answer->button;
    }
    return wxDialog::ShowModal();
}

void zvkAboutDialog::OnOk(wxCommandEvent& event)
{
    // Runs before the base class sees the event, so the restart message appears while this dialog
    // is still open.
    if (m_languageSection && m_languageSection->IsLanguageChanged())
        m_languageSection->ApplyLanguage();
    // The dialog's own OK handling ends it.
    event.Skip();
}

void zvkAboutDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    // The default item answers Return from controls that do not handle the key themselves; the
    // focus makes OK the first to get keys.
    SetDefaultItem(m_okButton);
    m_okButton->SetFocus();
}

void zvkAboutDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_ESCAPE || !GetHandle()) {
        event.Skip();
        return;
    }
    // Escape is sent as an OK button event through the event table, so it takes the same way
    // through OnOk and the base class as a real press.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(this);
    ProcessWindowEvent(ok);
    // The modal loop may be waiting for an event.
    wxWakeUpIdle();
}
