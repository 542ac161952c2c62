/*
 * Builds the main window in one pass through the constructor: settings first, then the look, then
 * the load page, and last the sample subjects read into that page. The base's own subject and
 * container pages are taken out, so the load page is the one shown. Files that fail to load do not
 * stop the start. Their names wait in m_sampleFailures until the window is shown, when OnShown
 * queues reportSampleFailures to tell them in one box.
 */
#include "shell/rostrix_wizard.h"

#include "foundation/program_environment.h"
#include "foundation/translated_string.h"
#include "shell/application.h"
#include "shell/capture_processor_kinds.h"
#include "shell/load_page.h"
#include "shell/processing_defaults.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_container_page.h"
#include "shell/sample_folder.h"
#include "shell/sample_subjects_progress.h"
#include "shell/subject_file_listing.h"
#include "shell/subject_panel_page.h"
#include "uikit/message_boxes.h"
#include "uikit/panel.h"
#include "uikit/pictures.h"
#include "uikit/wx_string.h"

#include <wx/icon.h>

#include <initializer_list>

namespace {

const wxColour windowColour(228, 151, 113);
const wxColour pageColour(244, 230, 199);
const wxColour frameGrey(155, 155, 155);

wxBitmap png(const std::string& name)
{
    return zvkLoadBitmap(name, wxBITMAP_TYPE_PNG);
}

} // namespace

RostrixWizard::RostrixWizard(wxWindow* parent)
    : zvkQZRWizard(parent, zvkGetDiagramProcessorName(), false, zvkDefaultNoiseFilter, zvkDefaultViewScheme,
                   zvkDefaultCenteringMethod, png("HEADBAND_BMP")),
      m_settings("HKEY_CURRENT_USER", "RostrixWizard", 0, "Common")
{
    const wxApplication* application = zvkGetApplication();
    // Without a started application the window stays bare: m_loadPage remains null and OnShown is
    // not bound, so GetLoadPage can return null.
    if (!application || !application->IsStarted())
        return;
    // The window list, the taskbar and a second start of the program find
    // the main window by the program's name.
    SetTitle(zvkToWxString(zvkGetProgramName()));
    m_settings.AddString("last_file_to_save", "");
    m_settings.Load();
    // A static of the storage class, so it holds for all storages; it is set before
    // loadSampleSubjects fills any from the sample folder.
    zvkQZRCaptureStorage::MaxFileSets = 2;

    dress();
    GetStorageArray().AddProcessor(std::make_shared<zvkSpecialDiagramProcessor>());

    m_loadPage = new zvkLoadPage(this, wxID_ANY, zvkTranslate("tr_Rostrix", "TitlePageLoad"));
    m_loadPage->drawFrame = true;
    m_loadPage->framePen = wxPen(frameGrey, 1, wxPENSTYLE_SOLID);
    m_loadPage->frameRadius = 4;
    m_loadPage->bitmap = png("BMP_LABEL_PAGE_LOAD");
    AddPage(m_loadPage, false);

    // Either page may be null here. One that exists is disabled as well as removed.
    for (zvkWizardPage* page : std::initializer_list<zvkWizardPage*>{m_subjectPage, m_containerPage}) {
        if (!page)
            continue;
        page->enabled = false;
        RemovePage(page);
    }
    ShowMenuLine(false);
    ShowButtonBar(false);

    SetStorageArrayOnPages();
    ShowPage(m_loadPage);
    loadSampleSubjects();
    // Bound after the samples are loaded, so m_sampleFailures is already filled when the first
    // show event gets here.
    Bind(wxEVT_SHOW, &RostrixWizard::OnShown, this);
}

RostrixWizard::~RostrixWizard()
{
    m_settings.Save();
}

void RostrixWizard::dress()
{
    wxIcon icon;
    icon.CopyFromBitmap(zvkLoadBitmap("AAA_QZR_ORVELT_ICON", wxBITMAP_TYPE_ICO));
    SetIcon(icon);
    aboutLogo = png("ABOUT_LOGO");
    aboutColour = windowColour;

    SetHelpButtonBitmaps(png("BTN_HELP"), png("BTN_HELP_ACTIVE"), png("BTN_HELP_DISABLED"));
    SetIconizeButtonBitmaps(png("BTN_ICONIZE"), png("BTN_ICONIZE_ACTIVE"), png("BTN_ICONIZE_DISABLED"));
    SetMaximizeButtonBitmaps(png("BTN_MAXIMIZE"), png("BTN_MAXIMIZE_ACTIVE"), png("BTN_MAXIMIZE_DISABLED"));
    SetRestoreButtonBitmaps(png("BTN_RESTORE"), png("BTN_RESTORE_ACTIVE"), png("BTN_RESTORE_DISABLED"));
    SetCloseButtonBitmaps(png("BTN_CLOSE"), png("BTN_CLOSE_ACTIVE"), png("BTN_CLOSE_DISABLED"));
    nextBitmap = zvkLoadMaskedBitmap("NEXT_BMP", wxBITMAP_TYPE_BMP, *wxWHITE);
    backBitmap = zvkLoadMaskedBitmap("BACK_BMP", wxBITMAP_TYPE_BMP, *wxWHITE);

    pageButtonFaceColour = wxColour(226, 226, 226);
    pageButtonBorderColour = frameGrey;
    SetBackgroundColour(windowColour);
    SetPagesBackgroundColour(pageColour);
    SetPagesForegroundColour(*wxBLACK);
    SetTitleBarItemBorder(3);
    SetTitleBarBorder(5);
    zvkPanel* titleBar = GetTitleBar();
    titleBar->drawFrame = true;
    titleBar->framePen = wxPen(frameGrey, 1, wxPENSTYLE_SOLID);
    titleBar->frameRadius = 4;
    SetTitleBarColour(pageColour);
    SetContentBorder(5);
    SetLogo(png("LOGO"));
}

// The sink needs the number of files before loading begins, because it shows "tried / total" on
// the splash. It is a local object, so its failures are copied to the member before it goes out of
// scope.
void RostrixWizard::loadSampleSubjects()
{
    const std::vector<std::string> paths = zvkListSubjectFiles(zvkGetSampleFolder());
    zvkSampleLoadProgress progress(paths.size());
    m_loadPage->LoadSubjectFiles(paths, progress);
    m_loadPage->SortSubjectList();
    m_sampleFailures = progress.GetFailures();
}

void RostrixWizard::OnShown(wxShowEvent& event)
{
    // Skip lets the event go on to the other handlers. Hiding sends the same event type, hence the
    // IsShown test below.
    event.Skip();
    // After the window has painted itself, not on an empty desktop.
    if (event.IsShown() && !m_sampleFailures.empty())
        CallAfter(&RostrixWizard::reportSampleFailures);
}

void RostrixWizard::reportSampleFailures()
{
    // Two show events can queue this call twice; the first run empties the list and the second
    // stops here.
    if (m_sampleFailures.empty())
        return;
    const std::string message = zvkSampleFailuresMessage(m_sampleFailures);
    // Cleared before the box opens, because a modal box runs its own event loop and a second
    // queued call could run inside it.
    m_sampleFailures.clear();
    zvkMessageBox(this, message, zvkICON_ERROR);
}
