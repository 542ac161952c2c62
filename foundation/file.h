#pragma once
// Owner of one open file, with 64-bit positions and reads and writes of exact
// lengths.
#include "foundation/buffer.h"

#include <cstddef>
#include <cstdint>
#include <string>

class zvkFile {
public:
    enum Mode {
        CreateAlways = 0,     // create, or empty an existing file
        CreateNew = 1,        // create; fails when the file exists
        OpenAlways = 2,       // open, creating a missing file
        OpenExisting = 3,     // open; fails when the file is missing (any other value too)
        TruncateExisting = 4, // open and empty; fails when missing or not opened for writing
    };
    enum Access { ReadOnly = 0, ReadWrite = 1 };
    enum Origin { FromBeginning = 0, FromEnd = 1, FromCurrent = 2 };

    zvkFile() = default;
    // Linux has no share modes: share is taken for what callers say, other
    // openers are never kept out.
    zvkFile(const std::string& path, int mode, int access, int share);
    ~zvkFile();
    zvkFile(const zvkFile&) = delete;
    zvkFile& operator=(const zvkFile&) = delete;

    // Closes any file held, then opens path; on success the file's full path
    // is kept. Folders cannot be opened.
    bool Open(const std::string& path, int mode, int access, int share);
    // Opens an existing regular file, for reading or (ReadWrite) for reading
    // and writing. Anything else (folder, pipe, socket, device) is refused at
    // once: opening a pipe waits for a writer, and a device may never end.
    // Every file that comes from outside is opened through here.
    bool OpenRegular(const std::string& path, int access = ReadOnly);
    void Close();
    bool IsOpen() const { return m_handle != -1; }
    // Empty while closed.
    const std::string& GetPath() const { return m_path; }

    // Any other origin counts from the beginning. Nothing happens on a closed
    // file or with a position before the beginning.
    void Seek(std::int64_t distance, int origin);
    // Ends the file at the current position.
    void Truncate();
    // 0 on a closed file.
    std::uint64_t GetSize() const;

    // True only when exactly count bytes were moved.
    bool Read(void* buffer, std::size_t count);
    bool Write(const void* buffer, std::size_t count);

    // Waits until what was written is on the disk.
    bool Sync();
    // A write lock on the whole file (open for writing), held until it is
    // closed and dropped by the system when the process dies. Without wait,
    // false at once when another open file holds one.
    bool LockForWriting(bool wait);

private:
    int m_handle = -1;
    std::string m_path;
};

// The whole content of an existing regular file (see zvkFile::OpenRegular);
// false when it cannot be read whole.
bool zvkReadRegularFile(const std::string& path, zvkBuffer<std::uint8_t>& bytes);
