// The main window starts the capture program, for capturing or calibrating,
// and the sibling programs of its programs menu and of the load page; a
// program that cannot start is named with the file looked for.
#include "shell/qzr_wizard.h"

#include "foundation/program_environment.h"
#include "foundation/translated_string.h"
#include "shell/help_file.h"
#include "shell/program_launch.h"
#include "shell/qzr_capture_storage.h"
#include "shell/qzr_container_page.h"
#include "shell/sibling_programs.h"
#include "uikit/application_services.h"
#include "uikit/markup_escape.h"
#include "uikit/menu.h"
#include "uikit/menu_bar.h"
#include "uikit/message_boxes.h"
#include "uikit/window_housekeeping.h"
#include "uikit/window_ids.h"
#include "uikit/wx_string.h"

namespace {

constexpr const char* captureProgram = "Snapmere";

} // namespace

std::string zvkQZRWizard::ComponentProgramFile(const std::string& component)
{
    // Read afresh each time: a changed installation counts at once.
    if (m_declaredComponents.insert(component).second)
        m_components.AddString("ExecutableFilename", "", component);
    m_components.Load();
    return zvkSiblingExecutablePath(zvkGetHomeDirectory(), m_components.GetString("ExecutableFilename", component));
}

void zvkQZRWizard::StartCaptureProgram(const std::string& mode)
{
    const std::vector<std::string> arguments = zvkLaunchArguments(ComponentProgramFile(captureProgram), mode,
                                                                  zvkGetProgramName(), zvkIsDebugMode());
    zvkLaunchProgram(zvkGetDialogParent(this), captureProgram, arguments);
}

void zvkQZRWizard::OnCalibrate(wxCommandEvent&)
{
    StartCaptureProgram("calibration");
}

void zvkQZRWizard::OnCaptureImages(wxCommandEvent& event)
{
    // A text that names no registered subject has no holders to ask.
    const std::string key = zvkToStdString(event.GetString());
    const std::shared_ptr<zvkQZRCaptureStorage> storage = key.empty() ? nullptr : m_storageArray.GetStorage(key);
    const std::vector<std::string> holders = storage ? storage->GetHolderPrograms() : std::vector<std::string>{};
    if (!holders.empty()) {
        std::string programs;
        for (const std::string& holder : holders) {
            programs += "~t(8)~";
            programs += zvkMarkupEscape(holder);
            programs += "\n";
        }
        zvkTranslatedString text("tr_QZRWizard", "MsgDataLoadedInSeveralProgramsCaptureImpossible");
        text.SetArg("subject_name", zvkMarkupEscape(storage->GetName()));
        text.SetArg("prog_list", programs);
        zvkMessageBox(zvkGetDialogParent(this), text.ToString(), zvkICON_WARNING);
        return;
    }
    StartCaptureProgram("capture_fingers");
}

void zvkQZRWizard::OnProgramsMenu(wxCommandEvent& event)
{
    auto* menu = dynamic_cast<zvkMenu*>(static_cast<wxObject*>(event.GetEventObject()));
    if (!menu || GetPanelMenuBar()->GetMenuId(menu) != zvkIds.ProgramsMenu.GetId()) {
        event.Skip();
        return;
    }
    if (!SaveForSibling())
        return;
    event.Skip();
    const wxMenuItem* item = menu->FindItem(event.GetId());
    if (!item)
        return;
    const std::string sibling = zvkToStdString(item->GetItemLabelText());
    LoadIntoSibling(sibling, ComponentProgramFile(sibling));
}

void zvkQZRWizard::StartSibling(const std::string& sibling, const std::string& programFile)
{
    if (SaveForSibling())
        LoadIntoSibling(sibling, programFile);
}

bool zvkQZRWizard::SaveForSibling()
{
    if (!m_storageArray.SaveAll(this))
        return false;
    // The sibling reads the images' trailers.
    if (m_containerPage)
        m_containerPage->SaveModifiedAttributes();
    return true;
}

void zvkQZRWizard::LoadIntoSibling(const std::string& sibling, const std::string& programFile)
{
    if (zvkIsInstanceRunning(sibling)) {
        // A running sibling gets the subjects, through a conversation made
        // for them when there is none yet.
        if (m_clients.count(sibling) != 0 || ConnectToProgram(sibling))
            SendSubjectsToProgram(sibling, true);
        return;
    }
    zvkLaunchProgram(zvkGetDialogParent(this), sibling,
                     zvkLaunchArguments(programFile, "", zvkGetProgramName(), zvkIsDebugMode()));
}
