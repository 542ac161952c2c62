#pragma once
// Writes a user's file so that a failure never harms what was there: the bytes
// go to a temporary file in the target's folder, and only Commit puts it in
// the target's place, in one rename. An existing target keeps its mode; a new
// one gets the usual mode for new files (0666 less the umask). A writer
// dropped before Commit deletes its temporary file.
//
// A temporary is named after its target and the writing process
// (".<name>.<pid>.tmp-XXXXXX") and locked by its writer while it lives. A
// process killed while writing leaves it behind; the next writer of the same
// target removes such temporaries that no live writer holds (the lock, not
// the process id, tells: ids are used again).
#include <cstddef>
#include <string>

class zvkAtomicFileWriter {
public:
    // Creates the temporary file; IsOpen tells whether that worked.
    explicit zvkAtomicFileWriter(const std::string& target);
    ~zvkAtomicFileWriter();
    zvkAtomicFileWriter(const zvkAtomicFileWriter&) = delete;
    zvkAtomicFileWriter& operator=(const zvkAtomicFileWriter&) = delete;

    bool IsOpen() const { return m_handle != -1; }
    const std::string& GetTargetPath() const { return m_target; }
    // Empty once committed or dropped.
    const std::string& GetTemporaryPath() const { return m_temporary; }

    // True only when all count bytes were written. After a failed write the
    // writer is dropped: further writes and Commit fail.
    bool Write(const void* bytes, std::size_t count);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }

    // Flushes the bytes to disk, renames the temporary file over the target
    // and flushes the folder. False (the temporary file deleted, the target
    // as it was) when any step fails.
    bool Commit();

private:
    void drop();

    std::string m_target;
    std::string m_temporary;
    int m_handle = -1;
};

// The whole file in one go through a zvkAtomicFileWriter.
bool zvkWriteFileAtomically(const std::string& target, const void* bytes, std::size_t count);
