#pragma once
// The eleven image parameters: fixed keys (also the slot names of options
// and result frames) in a fixed order, and their display texts.
#include <string>

class zvkQZRParameters {
public:
    static int GetCount();
    // The key of parameter 0..10; empty for any other index.
    static std::string GetName(int index);
    static std::string GetTranslatedName(int index);
    // The display text of any parameter or result key.
    static std::string Translate(const std::string& key);
};
