#pragma once
// Records every modal request while it lives and answers each with a fixed
// answer (Yes unless told otherwise), so that no test ever blocks.
#include "foundation/modal_hook.h"

#include <wx/defs.h>

#include <string>
#include <vector>

class ModalRecorder {
public:
    explicit ModalRecorder(int button = wxYES)
    {
        zvkSetModalHook([this, button](const zvkModalRequest& request) {
            requests.push_back(request);
            return zvkModalAnswer{button, {}};
        });
    }
    ~ModalRecorder() { zvkSetModalHook({}); }
    ModalRecorder(const ModalRecorder&) = delete;
    ModalRecorder& operator=(const ModalRecorder&) = delete;

    // The messages of the translation error boxes shown, without the question.
    std::vector<std::string> messages() const
    {
        const std::string question = "\n\nContinue program execution?";
        std::vector<std::string> texts;
        for (const zvkModalRequest& request : requests) {
            std::string text = request.text;
            if (text.size() >= question.size() &&
                text.compare(text.size() - question.size(), question.size(), question) == 0)
                text.resize(text.size() - question.size());
            texts.push_back(text);
        }
        return texts;
    }
    void clear() { requests.clear(); }

    std::vector<zvkModalRequest> requests;
};
