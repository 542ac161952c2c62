/*
 * Tests a subject against the criteria one by one; the first that fails rejects it.
 */
#include "shell/subject_search.h"

#include "platform/case_fold.h"
#include "shell/human_personal_data.h"
#include "shell/qzr_capture_storage.h"

namespace {

bool containsFolded(const std::string& text, const std::string& part)
{
    // Both sides are folded, so "ann" is found in "Joanna".
    return part.empty() || foldCase(text).find(foldCase(part)) != std::string::npos;
}

} // namespace

bool zvkSubjectMatches(const std::shared_ptr<zvkQZRCaptureStorage>& storage, const zvkSubjectSearchCriteria& criteria)
{
    const zvkHumanPersonalData data(storage);
    if (!containsFolded(data.GetName(), criteria.name))
        return false;
    if (criteria.sex != -1 && data.GetSex() != criteria.sex)
        return false;
    if (!criteria.remark.empty() && data.GetComment().find(criteria.remark) == std::string::npos)
        return false;
    // The category comes from the storage's document by path, with empty text as the default.
    return containsFolded(storage->GetDocument().GetString("AdditionalData>Category", ""), criteria.category);
}
