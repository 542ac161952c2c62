#pragma once
// What the subject search asks of a subject's personal data.
#include <memory>
#include <string>

class zvkQZRCaptureStorage;

// Empty texts and sex -1 ask nothing.
struct zvkSubjectSearchCriteria {
    std::string name;     // a part of the name, in any case
    std::string category; // a part of the category, in any case
    int sex = -1;         // 0 male, 1 female (exactly Sex 1)
    std::string remark;   // a part of the comment, case-sensitive
};

// Case is folded letter by letter in every alphabet, not byte by byte.
bool zvkSubjectMatches(const std::shared_ptr<zvkQZRCaptureStorage>& storage, const zvkSubjectSearchCriteria& criteria);
