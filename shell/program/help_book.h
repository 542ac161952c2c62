#pragma once
// Opening one help book (.htb: a zip of HTML pages with a project file) in
// the toolkit's help window.
#include <string>

class wxHtmlHelpController;

// Lets the toolkit's file system read inside zip files; once per process.
void zvkEnableZipReading();

// The language a book is written in, from the label that ends its name
// ("rostrixHelpRus.htb"); English when the name ends in no known label.
int zvkHelpBookLanguage(const std::string& path);
// The viewer's texts, its window's own included, in the book's language.
void zvkSpeakHelpBookLanguage(const std::string& path);

// Adds the book to the help window and shows its contents. A book that is
// missing or cannot be read (not a zip, no project in it) opens no window:
// the "HelpFilesNotFound" box names its path and the result is false.
bool zvkShowHelpBook(wxHtmlHelpController& help, const std::string& path);
