#pragma once
// Emptying and removing folders, and removing the files of a folder that match
// a mask, optionally under a progress dialog the user can cancel. The folder
// the caller names is used as named; a link found inside it is removed as a
// link and never followed, so nothing outside the folder is touched.
#include <functional>
#include <string>

class wxWindow;
class zvkProgressDialog;

// Removes every file, link and sub-folder of the folder, hidden ones
// included, yielding to the event loop before each removal. False when the
// path is no folder that can be opened, or at the first removal that fails.
bool zvkEmptyDirectory(const std::string& path);

// Empties the folder and removes it. False for a link, even to a folder.
bool zvkRemoveDirectory(const std::string& path);

// Removes the folder's files and links whose names match the mask ("*" and
// "?", without regard to case); sub-folders are neither entered nor removed.
// True when there is no such folder. With a progress dialog it yields before
// each removal and stops with false once the dialog is cancelled; a null
// dialog never cancels. False at the first removal that fails.
bool zvkRemoveFiles(const std::string& folder, const std::string& mask, zvkProgressDialog* progress);

// zvkRemoveFiles under a progress dialog with a Cancel button over the
// parent, the other windows disabled meanwhile; false after Cancel.
bool zvkRemoveDirectoryTree(const std::string& folder, const std::string& mask, wxWindow* parent);

// Every removal above goes through one function: a file or link is unlinked,
// an empty folder removed; an entry that is already gone counts as removed.
// A test installs its own to make a removal fail (root may remove anything);
// an empty function puts the system's back.
using zvkEntryRemover = std::function<bool(const std::string& path)>;
void zvkSetEntryRemover(zvkEntryRemover remover);
// The system's removal, for a test's remover to pass the others on to.
bool zvkRemoveEntry(const std::string& path);
