/*
 * Hosts the subjects panel on a wizard page and keeps panel and Next button in step with the array
 * of storages. Change events come in through the event table and rebuild the panel at once, or
 * during a batch only note that a rebuild is due, which the batch-end event then carries out. The
 * action menu is filled each time it opens, from the array's state at that moment. A chosen
 * command goes on to the panel as if its button had been clicked.
 */
#include "shell/subject_panel_page.h"

#include "foundation/translated_string.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_capture_storage_array.h"
#include "shell/storage_events.h"
#include "shell/subjects_panel.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/window_ids.h"
#include "uikit/wizard.h"

#include <wx/sizer.h>

// Four kinds of change share one handler. None of the handlers calls Skip, so an event handled
// here does not travel on to the parent windows.
wxBEGIN_EVENT_TABLE(zvkSubjectPanelPage, zvkQZRCaptureStorageWizardPage)
    EVT_COMMAND(wxID_ANY, zvkEVT_SUBJECT_ADDED, zvkSubjectPanelPage::OnStorageChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_STORAGE_CHANGED, zvkSubjectPanelPage::OnStorageChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_SUBJECT_SELECTED, zvkSubjectPanelPage::OnStorageChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_STORAGE_CAPTURE_CHANGED, zvkSubjectPanelPage::OnStorageChanged)
    EVT_COMMAND(wxID_ANY, zvkEVT_SUBJECT_REMOVED, zvkSubjectPanelPage::OnSubjectRemoved)
    EVT_COMMAND(wxID_ANY, zvkEVT_SUBJECTS_CLEARED, zvkSubjectPanelPage::OnSubjectsCleared)
    EVT_COMMAND(wxID_ANY, zvkEVT_STORAGE_LOADED, zvkSubjectPanelPage::OnStorageLoaded)
    EVT_COMMAND(wxID_ANY, zvkEVT_STORAGE_BATCH_ENDED, zvkSubjectPanelPage::OnBatchEnded)
    EVT_COMMAND(wxID_ANY, zvkEVT_MENU_OPENING, zvkSubjectPanelPage::OnMenuOpening)
    EVT_MENU(wxID_ANY, zvkSubjectPanelPage::OnMenuCommand)
wxEND_EVENT_TABLE()

zvkSubjectPanelPage::zvkSubjectPanelPage(zvkWizard* wizard, wxWindowID id, const std::string& title, int pageFlags)
    : zvkQZRCaptureStorageWizardPage(wizard, id, title, pageFlags)
{
    m_panel = new zvkSubjectsPanel(this);
    m_panel->SetOwnerWindow(wizard);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel, 1, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
}

bool zvkSubjectPanelPage::SetBackgroundColour(const wxColour& colour)
{
    // m_panel is null until the constructor makes it; a call before that colours the page alone.
    if (m_panel)
        m_panel->SetBackgroundColour(colour);
    return zvkQZRCaptureStorageWizardPage::SetBackgroundColour(colour);
}

bool zvkSubjectPanelPage::SetForegroundColour(const wxColour& colour)
{
    if (m_panel)
        m_panel->SetForegroundColour(colour);
    return zvkQZRCaptureStorageWizardPage::SetForegroundColour(colour);
}

bool zvkSubjectPanelPage::HasAllowedCaptures() const
{
    // A missing array counts as having no allowed capture, which keeps the Next button disabled.
    const zvkQZRCaptureStorageArray* array = GetStorageArray();
    return array && array->HasAllowedCaptures();
}

bool zvkSubjectPanelPage::CanGoNext()
{
    return HasAllowedCaptures();
}

void zvkSubjectPanelPage::OnLeave()
{
    if (zvkQZRCaptureStorageArray* array = GetStorageArray())
        array->EnsureCurrentAllowed();
}

void zvkSubjectPanelPage::SetStorageArray(zvkQZRCaptureStorageArray* array)
{
    if (!m_followsArray)
        return;
    // The page takes the array first, so that GetStorageArray already answers with the new one if
    // the panel's choices raise events handled here.
    zvkQZRCaptureStorageWizardPage::SetStorageArray(array);
    m_panel->SetStorageArray(array);
}

void zvkSubjectPanelPage::UpdateNextButton()
{
    GetWizard()->EnableButton(zvkIds.WizardNext.GetId(), HasAllowedCaptures());
}

void zvkSubjectPanelPage::OnStorageChanged(wxCommandEvent&)
{
    zvkQZRCaptureStorageArray* array = GetStorageArray();
    // Rebuilding the lists at every subject of a batch would cost the square
    // of its size; the panel still makes each subject's choices as it comes.
    if (array && array->IsInBatch()) {
        m_panel->FollowArray(array);
        // However many changes a batch brings, they set this one flag: 100 added subjects lead to
        // one rebuild, not 100.
        m_catchUpAfterBatch = true;
        return;
    }
    UpdateNextButton();
    m_panel->SetStorageArray(array);
}

void zvkSubjectPanelPage::OnBatchEnded(wxCommandEvent& event)
{
    // A batch that sent no change to this page leaves the lists alone.
    if (!m_catchUpAfterBatch)
        return;
    // Cleared before the call, because OnStorageChanged sets it again if the array still reports a
    // batch; the rebuild then waits for the next end event.
    m_catchUpAfterBatch = false;
    OnStorageChanged(event);
}

// The lists stay as they are until the next change rebuilds them.
void zvkSubjectPanelPage::OnSubjectRemoved(wxCommandEvent&)
{
    UpdateNextButton();
}

void zvkSubjectPanelPage::OnSubjectsCleared(wxCommandEvent&)
{
    // Disabled without asking the array, so the result does not depend on whether the array is
    // emptied before or after this event.
    GetWizard()->EnableButton(zvkIds.WizardNext.GetId(), false);
}

// A storage's own loading changes nothing shown here.
void zvkSubjectPanelPage::OnStorageLoaded(wxCommandEvent&)
{
}

void zvkSubjectPanelPage::OnMenuOpening(wxCommandEvent& event)
{
    const int menuId = event.GetInt();
    zvkMenu* menu = GetWizard()->GetPanelMenuBar()->FindMenu(menuId);
    if (!menu || menuId != zvkIds.WizardMenuAction.GetId())
        return;
    const int group = zvkIds.WizardActionGroup1.GetId();
    // A command passed false is added but greyed; the conditions further down leave whole groups
    // out instead.
    const auto append = [&](const zvkWindowID& id, const char* key, bool allowed) {
        menu->Append(id.GetId(), zvkTranslate("tr_SubjectPanelPage", key), group)->Enable(allowed);
    };
    const zvkQZRCaptureStorageArray* array = GetStorageArray();
    const bool allowedCaptures = HasAllowedCaptures();
    // True for any listed subject, whatever its mark, while allowedCaptures does look at the
    // marks. With two subjects listed and no capture allowed, the save and clear commands appear
    // but the edit subject command does not.
    const bool allowedSubjects = array && array->GetCount() > 0;
    const std::shared_ptr<zvkQZRCaptureStorage> current = array ? array->GetSelected() : nullptr;
    const bool captures = allowedSubjects && current && current->GetCaptureCount() > 0;

    append(zvkIds.SubjectsPanelAddSubject, "MenuAddSubject", false);
    if (allowedCaptures) {
        append(zvkIds.SubjectsPanelEditSubject, "MenuEditSubjectData", true);
        append(zvkIds.SubjectsPanelDeleteSubject, "MenuDeleteSubjectData", false);
    }
    menu->AppendSeparator(group);
    append(zvkIds.SubjectsPanelLoadSubject, "MenuLoadSubject", false);
    append(zvkIds.SubjectsPanelLoadPerList, "MenuLoadSubjectPerList", false);
    if (allowedSubjects) {
        menu->AppendSeparator(group);
        append(zvkIds.SubjectsPanelSaveSubjects, "MenuSaveSubjects", false);
        append(zvkIds.SubjectsPanelClearList, "MenuClearList", false);
    }
    if (captures) {
        menu->AppendSeparator(group);
        append(zvkIds.SubjectsPanelAddCapture, "MenuAddCapture", false);
        append(zvkIds.SubjectsPanelEditCapture, "MenuEditCaptureData", true);
        append(zvkIds.SubjectsPanelDeleteCapture, "MenuDeleteCapture", false);
    }
    menu->AppendSeparator(group);
    // Added without the helper, because its text comes from another translation group.
    menu->Append(zvkIds.ContainerPageCalibrate.GetId(), zvkTranslate("tr_ContainerPage", "BtnCalibrate"), group)
        ->Enable(false);
}

void zvkSubjectPanelPage::OnMenuCommand(wxCommandEvent& event)
{
    // A copy keeps the propagation the main window switched off: what the
    // panel does not act on goes no further.
    wxCommandEvent click(event);
    // The panel's event table listens for button events, and the menu items carry the same ids as
    // its buttons, so changing the type is enough to reach the right handler.
    click.SetEventType(wxEVT_BUTTON);
    m_panel->GetEventHandler()->ProcessEvent(click);
}
