#pragma once
// The question the container asks when a file it writes cannot be saved:
// the message names the file and the cause, and offers Skip (the default),
// Skip to all, Retry and Abort.
#include <string>

class wxWindow;

// messageKey: a text of the container's dictionary with the arguments
// FileName and Cause; causeKey: the container's text for the cause. The
// answer is the id of the button chosen.
int zvkAskAboutSaveFailure(wxWindow* parent, const std::string& messageKey, const std::string& path,
                           const std::string& causeKey);
