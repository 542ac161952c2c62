#pragma once
// Collects the subject files of a folder tree while a progress dialog with a
// Cancel button shows; Cancel stops the walk, keeping what was found. The
// walk keeps the window responsive and follows no symbolic link to a folder.
#include <wx/dir.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class wxWindow;
class zvkProgressDialog;

class wxDirTraverserCancelable : public wxDirTraverser {
public:
    // Shows the progress dialog at once, the other windows disabled.
    wxDirTraverserCancelable(wxWindow* parent, std::vector<std::string>& foundPaths);
    // Closes the progress dialog.
    ~wxDirTraverserCancelable() override;

    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;

private:
    // Lets the event loop run when it has not for a while: often enough for
    // repaints and Cancel, seldom enough not to cost more than the walk.
    void letEventsThrough();

    std::vector<std::string>& m_foundPaths;
    std::shared_ptr<zvkProgressDialog> m_progress;
    std::chrono::steady_clock::time_point m_lastYield;
};
