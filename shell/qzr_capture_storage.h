#pragma once
// One subject in memory: the subject file's frame tree with typed access to
// its captures, their file sets and the per-program node in which a sibling
// program keeps its settings for a capture. Subject files are only read:
// every change lives in memory until the storage ends.
#include "foundation/frame.h"
#include "imaging/qzr_sector_set.h"
#include "shell/file_set_names.h"
#include "shell/qzr_capture.h"
#include "uikit/event_generator.h"

#include <wx/event.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>
#include <vector>

class wxWindow;

class zvkQZRCaptureStorage : public zvkEventGenerator {
public:
    // How many file sets of a capture the program works with.
    static int MaxFileSets;

    // eventSourceId: the id of every event the storage sends.
    zvkQZRCaptureStorage(const std::string& subjectFilePath, int eventSourceId);
    ~zvkQZRCaptureStorage() override = default;

    // Document and subject.

    // Reads the file (empty: the subject file path) and repairs what the
    // capture program may have left out: capture times, LastCaptureIndex and
    // an allowed capture. False, with nothing changed, when it cannot be read.
    bool Load(const std::string& path = "");
    // The reading alone: the file's slots merged into the document.
    bool LoadFrameFile(const std::string& path = "");
    // Subject files are never written: true, writing nothing.
    bool Save(const std::string& path, bool beforeRemoval, wxWindow* parent, const std::string& caption);

    const zvkFrame& GetDocument() const { return m_document; }
    zvkFrame& GetDocument() { return m_document; }
    std::string GetName() const;
    const std::string& GetProgramName() const { return m_programName; }
    // Names the per-program node of every capture (the capture processors
    // and the messages between programs set it).
    void SetProgramName(const std::string& programName) { m_programName = programName; }
    const std::string& GetSubjectFilePath() const { return m_subjectFilePath; }
    void SetSubjectFilePath(const std::string& path) { m_subjectFilePath = path; }
    bool IsMuted() const { return m_muted; }
    void SetMute(bool muted) { m_muted = muted; }

    bool IsAllowed() const;
    void SetAllowed(bool allowed);

    // The other programs that hold this subject loaded.
    void AddHolderProgram(const std::string& programName);
    // 0 when removed, -1 when it was not listed.
    int RemoveHolderProgram(const std::string& programName);
    std::vector<std::string> GetHolderPrograms() const { return m_holderPrograms; }

    // Captures, named by their slot names under Captures.

    unsigned GetCaptureCount() const;
    std::vector<std::string> GetCaptureNames() const;
    std::vector<std::string> GetAllowedCaptureNames() const;
    int GetAllowedCaptureCount() const;
    bool HasCapture(const std::string& name) const;
    // Captures with at least one file set that lists images.
    int CountCapturesWithImages() const;

    // Nothing for a capture that does not exist.
    void SelectCapture(const std::string& name);
    const std::string& GetCurrentCaptureName() const { return m_currentCapture; }
    // True for a capture that does not exist.
    bool IsCaptureAllowed(const std::string& name) const;
    void SetCaptureAllowed(const std::string& name, bool allowed);
    // Leaves an allowed capture current: the current one when it is allowed,
    // else the next allowed one after it, wrapping round; with none allowed
    // the last capture is allowed and made current, as loading does.
    void EnsureCurrentCaptureAllowed();

    // The capture's label; its name when the label is empty.
    std::string GetCaptureLabel(const std::string& name) const;
    void SetCaptureLabel(const std::string& name, const std::string& label);
    // "<subject name> - <capture label>".
    std::string GetCaptureTitle(const std::string& name) const;
    // "Capture<n>" for the first free n from LastCaptureIndex on.
    std::string NewCaptureName() const;
    std::string NewCaptureLabel() const;
    void IncrementLastCaptureIndex();
    // Stores a new capture, allowed and current; false when the name exists.
    bool AddCapture(const std::string& name, const zvkQZRCapture& capture);
    // The capture's record; a new capture's without program name or subject
    // file path when it does not exist.
    zvkQZRCapture GetCapture(const std::string& name) const;
    // Replaces the capture's frame, keeping its label.
    void SetCapture(const std::string& name, const zvkQZRCapture& capture);
    boost::posix_time::ptime GetCaptureDateTime(const std::string& name) const;
    void UpdateCaptureDateTime(const std::string& name);
    void SetRemark(const std::string& name, const std::string& remark);

    // The per-program node of a capture; nothing, or empty, without a program
    // name or for a capture that does not exist.

    void SetMode(const std::string& name, int mode);
    // 1 or 2 as stored, else 0.
    int GetMode(const std::string& name) const;
    void SetFrameLimits(const std::string& name, int startFrame, int endFrame);
    void SetSectors(const std::string& name, const zvkQZRSectorSet& sectors);
    zvkQZRSectorSet GetSectors(const std::string& name) const;

    // File sets, named by a path inside the capture's FileSets: a set name
    // or a position (#n).

    // Full paths in stored order.
    std::vector<std::string> GetFileNames(const std::string& name, const zvkSlotPath& set) const;
    // Stores the full paths relative to the subject file path and updates
    // the capture time; false, changing nothing, when the set does not exist.
    bool SetFileNames(const std::string& name, const zvkSlotPath& set, const std::vector<std::string>& paths);
    // A label equal to the standard label of the set's position is stored as
    // empty text; false when the set does not exist.
    bool SetFileSetLabel(const std::string& name, const zvkSlotPath& set, const std::string& label);
    // "<subject folder>/<subject> (QZRImages)/<capture folder>/<set folder>",
    // numbered " (1)", " (2)" ... past capture folders whose set folder
    // exists. The capture folder is the folder text, else the capture label.
    // Empty when a part is missing; nothing is created.
    std::string MakeExportFolder(const std::string& name, const std::string& folderText, int position) const;

    // "WithoutFilter" and "WithFilter" with their labels in the language of
    // the first call.
    static const zvkFileSetNames& GetStandardFileSets();

private:
    // The path with the tail's elements appended.
    static zvkSlotPath Below(zvkSlotPath path, const zvkSlotPath& tail);
    static zvkSlotPath CaptureAt(std::uint32_t position);
    static zvkSlotPath CapturePath(const std::string& name);
    void Send(wxEventType type, const std::string& text);
    // Captures>name>program name; none without a program name or capture.
    bool ProgramNodePath(const std::string& name, zvkSlotPath& path) const;
    static zvkSlotPath FileSetPath(const std::string& name, const zvkSlotPath& set);
    bool IsCaptureAllowedAt(std::uint32_t position) const;
    void RepairCaptureTimes();
    void RepairLastCaptureIndex();
    // With captures and none allowed: the last one becomes allowed and
    // current.
    void RepairAllowedCapture();

    std::vector<std::string> m_holderPrograms;
    zvkFrame m_document{"Frame"};
    std::string m_programName;
    std::string m_subjectFilePath;
    bool m_muted = false;
    std::string m_currentCapture;
};
