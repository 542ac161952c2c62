#pragma once
// The arithmetic and text rules of the subjects panel and the subject data
// dialog, without windows.
#include <array>
#include <string>
#include <vector>

// The subject list's six columns for the width of its client area: 50,
// w/3, 90, 90, 90 and the rest, w - w/3 - 320. A width the list is too narrow
// for becomes 0, not a negative width, which the toolkit reads as "automatic".
std::array<int, 6> zvkSubjectsPanelSubjectColumns(int width);
// The capture list's: 50, w/5, 135, 135, 135 and w - w/5 - 455, none below 0.
std::array<int, 6> zvkSubjectsPanelCaptureColumns(int width);

// Every line break (CR, LF or both) becomes one blank.
std::string zvkLineBreaksToBlanks(const std::string& text);

// The typed label made unique among the labels, compared exactly: at the
// first label equal to the candidate, the candidate becomes the typed label
// followed by "(n)", n counting from 1, and the search starts again.
std::string zvkUniqueCaptureLabel(const std::string& typed, const std::vector<std::string>& labels);

// Of the reported image paths, those that name regular files lying directly
// in one of the folders (no deeper): the files a cancelled capture may take
// back. Folders are never among them.
std::vector<std::string> zvkCapturedFilesToRemove(const std::vector<std::string>& reported,
                                                  const std::vector<std::string>& folders);
