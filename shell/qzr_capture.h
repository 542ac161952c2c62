#pragma once
// One capture (one examination) of a subject, as a value: the capture's frame
// from the subject document, with the program name and the subject file path
// that give meaning to its per-program node and its image names. Changes to a
// record reach the document only when it is stored back.
#include "foundation/frame.h"
#include "imaging/qzr_sector_set.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>
#include <vector>

class zvkQZRCapture {
public:
    // A copy of a capture frame of the document.
    zvkQZRCapture(const zvkFrame& frame, const std::string& programName, const std::string& subjectFilePath);
    // A new capture: one empty file set of each standard kind, in their order.
    explicit zvkQZRCapture(const std::string& programName);

    zvkFrame GetFrame() const { return m_frame; }

    bool HasCaptureDateTime() const;
    // The stored time; the current time when it is missing or empty, and
    // not-a-date-time for text that does not parse.
    boost::posix_time::ptime GetCaptureDateTime() const;
    // Stores the earliest time of all the capture's images, in whole seconds;
    // empty text when no image gives one.
    void UpdateCaptureDateTime();

    std::string GetRemark() const;
    // The per-program sector set; empty without a program name.
    zvkQZRSectorSet GetSectors() const;

    int GetFileSetCount() const;
    // Empty beyond the file sets.
    std::string GetFileSetName(int position) const;
    // The set's label; when that is empty, the standard label of its
    // position, or past the standard kinds its slot name.
    std::string GetFileSetDisplayName(int position) const;
    // Full paths in finger order.
    std::vector<std::string> GetFileSet(int position) const;
    bool IsFileSetFilled(int position) const;
    int CountFilledFileSets() const;

private:
    // An empty frame under the program name, unless there is one.
    void AddProgramNode();

    zvkFrame m_frame;
    std::string m_programName;
    std::string m_subjectFilePath;
};

// The names of a file set's Filenames array as stored; nothing unless it is
// an array of texts.
std::vector<std::string> zvkReadStoredImageNames(const zvkFrame& fileSet);
