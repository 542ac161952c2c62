#pragma once
// The check of a help book (.htb) before the toolkit's help reads it. Books
// in the user's data folder come first, so a damaged or hostile one must not
// crash the viewer or stop it with a question.
#include <string>

// Whether the book is a zip whose every project (*.hhp) names a charset the
// toolkit knows without asking the user (or none), and contents and index
// files (when it names them) that are entries of the book beside the project
// with sound lists of entries (help_sitemap.h). A book with a cached form of
// a project (which the toolkit would read in place of the project), with
// names that differ only in case, or with parts too large for a book is
// refused too.
bool zvkIsSoundHelpBook(const std::string& path);
