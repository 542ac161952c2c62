#pragma once
// The question the container and the frame extraction ask when a file they
// write cannot be saved: the message names the file and the cause, and offers
// Skip (the default), Skip to all, Retry and Abort.
#include <string>

class wxWindow;

// messageKey: a text of the dictionary with the arguments FileName and
// Cause; causeKey: the dictionary's text for the cause. The answer is the id
// of the button chosen.
int zvkAskAboutSaveFailure(wxWindow* parent, const char* dictionary, const std::string& messageKey,
                           const std::string& path, const std::string& causeKey);
