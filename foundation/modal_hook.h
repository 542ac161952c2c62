#pragma once
// Every modal thing of the program (message boxes, the translation error box,
// file dialogs, text entry, progress Cancel) asks here first. A hook set by a
// test records the request and answers it, so nothing ever blocks.
#include <functional>
#include <optional>
#include <string>

struct zvkModalRequest {
    std::string kind; // what would be shown, e.g. "translation error box"
    std::string caption;
    std::string text;
};

struct zvkModalAnswer {
    int button = 0;   // the id the real window would have returned
    std::string text; // entered text or chosen path, where there is one
};

using zvkModalHook = std::function<zvkModalAnswer(const zvkModalRequest&)>;

// Installs the hook for the whole process; an empty one removes it.
void zvkSetModalHook(zvkModalHook hook);

// The hook's answer, or nothing when no hook is set (then the caller shows
// the real window).
std::optional<zvkModalAnswer> zvkAskModalHook(const zvkModalRequest& request);
