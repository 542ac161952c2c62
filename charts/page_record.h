#pragma once
// One recorded page: the vector recording in memory and the temporary file
// that holds it as a one-page PDF. A document and its printing copy share
// the records; the last owner removes the file.
#include <memory>
#include <string>

class wxDC;
typedef struct _cairo_surface cairo_surface_t;

class zvkPageRecord {
public:
    // Takes a reference of the recording; the file may be empty (none made).
    zvkPageRecord(cairo_surface_t* recording, int width, int height, const std::string& fileName);
    ~zvkPageRecord();
    zvkPageRecord(const zvkPageRecord&) = delete;
    zvkPageRecord& operator=(const zvkPageRecord&) = delete;

    const std::string& GetFileName() const { return m_fileName; }
    // Whether the page file was written whole.
    bool HasFile() const { return m_fileWritten; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    cairo_surface_t* GetRecording() const { return m_recording; }

private:
    cairo_surface_t* m_recording;
    int m_width;
    int m_height;
    std::string m_fileName;
    bool m_fileWritten = false;
};

using zvkPageRecordPtr = std::shared_ptr<const zvkPageRecord>;

// Plays the page into the DC at its logical origin, one logical unit per
// page unit times the scale. False when the DC cannot be drawn on.
bool zvkReplayPage(const zvkPageRecord& page, wxDC& dc, double scale);

// The page as a file of its own, written in one step (the target is only
// replaced when the whole file was made). False on any failure.
bool zvkWritePagePdf(const zvkPageRecord& page, const std::string& path);
// On white, one pixel per logical unit.
bool zvkWritePageBmp(const zvkPageRecord& page, const std::string& path);
