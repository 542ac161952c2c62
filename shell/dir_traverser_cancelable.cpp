/*
 * Collects the .yeb files that a wxDir walk reports, into the caller's vector, which must outlive
 * this object. Each callback lets pending events through before it asks for cancellation, so a
 * click handled there stops the walk at that very entry.
 */
#include "shell/dir_traverser_cancelable.h"

#include "foundation/translated_string.h"
#include "uikit/progress_dialog.h"
#include "uikit/window_housekeeping.h"
#include "uikit/wx_string.h"

#include <filesystem>
#include <system_error>

namespace {

// At most about 20 yields a second.
constexpr std::chrono::milliseconds yieldInterval(50);

} // namespace

wxDirTraverserCancelable::wxDirTraverserCancelable(wxWindow* parent, std::vector<std::string>& foundPaths)
    : m_foundPaths(foundPaths), m_progress(std::make_shared<zvkProgressDialog>(parent, 0, 0))
{
    m_progress->AddText(zvkTranslate("tr_ILoadPage", "MsgSearchingFiles"), false, 0);
    m_progress->AddPleaseWait(0);
    m_progress->AddCancelButton("");
    m_progress->Show(true);
}

wxDirTraverserCancelable::~wxDirTraverserCancelable()
{
    m_progress->Close();
}

void wxDirTraverserCancelable::letEventsThrough()
{
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (now - m_lastYield < yieldInterval)
        return;
    // Taken before the yield, so its own duration counts: after one of 60 ms the next entry yields
    // again.
    m_lastYield = now;
    zvkYield();
}

wxDirTraverseResult wxDirTraverserCancelable::OnFile(const wxString& path)
{
    letEventsThrough();
    const std::string file = zvkToStdString(path);
    // The extension is compared exactly: "x.YEB" is no subject file here.
    if (std::filesystem::path(file).extension() == ".yeb")
        m_foundPaths.push_back(file);
    // Asked after the file was added, so the entry at which Cancel is noticed is not lost.
    return m_progress->IsCancelled() ? wxDIR_STOP : wxDIR_CONTINUE;
}

wxDirTraverseResult wxDirTraverserCancelable::OnDir(const wxString& path)
{
    letEventsThrough();
    if (m_progress->IsCancelled())
        return wxDIR_STOP;
    // A link back up the tree would make the walk endless.
    std::error_code error;
    // A path that cannot be examined sets the error instead of throwing, counts as no link and is
    // walked.
    if (std::filesystem::is_symlink(zvkToStdString(path), error))
        return wxDIR_IGNORE;
    return wxDIR_CONTINUE;
}
