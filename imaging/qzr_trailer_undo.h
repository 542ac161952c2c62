#pragma once
// Keeps an update of a trailer in place recoverable. Before the update the
// file's bytes from where the trailer starts to its end are saved beside it,
// whole and on disk (".<name>.trailer-undo"); once the update is on disk the
// record goes. A crash in between leaves the record, and the next opening of
// the file puts the old bytes back, so that the file holds its old trailer
// or its new one, never a torn one.
#include <cstdint>
#include <string>

class zvkFile;

// Saves the record for the file, open for writing and locked, whose bytes
// from start to its end an update will change.
bool zvkSaveTrailerUndo(zvkFile& file, std::uint64_t start);
// Puts the recorded bytes back into the file, open for writing and locked,
// and removes the record; nothing without a record. False when bytes could
// not be put back (the record then stays).
bool zvkUndoTrailerUpdate(zvkFile& file);
// Removes the file's record once its update is on disk.
void zvkDropTrailerUndo(const zvkFile& file);
// Before a file is read: undoes an update that a crash interrupted, unless a
// live update holds the file or the file cannot be written.
void zvkRecoverTrailerUpdate(const std::string& path);
