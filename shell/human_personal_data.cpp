/*
 * Reads and writes a subject's personal data directly in the document of a shared storage. The
 * object keeps no copy of a value, so a change is seen at once by whoever shares the storage. The
 * age is never written here: it is computed from the birth day, which in turn may be derived from
 * a stored age.
 */
#include "shell/human_personal_data.h"

#include "foundation/date_time.h"
#include "shell/qzr_capture_storage.h"

#include <boost/date_time/gregorian/gregorian.hpp>

zvkHumanPersonalData::zvkHumanPersonalData(std::shared_ptr<zvkQZRCaptureStorage> storage)
    : m_storage(std::move(storage))
{
}

std::string zvkHumanPersonalData::GetName() const
{
    return m_storage->GetDocument().GetString("Name", "");
}

void zvkHumanPersonalData::SetName(const std::string& name)
{
    m_storage->GetDocument().SetString("Name", name);
}

int zvkHumanPersonalData::GetSex() const
{
    return m_storage->GetDocument().GetLong("Sex", 0);
}

void zvkHumanPersonalData::SetSex(int sex)
{
    m_storage->GetDocument().SetLong("Sex", sex);
}

boost::gregorian::date zvkHumanPersonalData::GetBirthDay() const
{
    const zvkFrame& document = m_storage->GetDocument();
    const std::string text = document.GetString("BirthDay", "");
    if (!text.empty())
        return zvkDateFromIsoString(text);
    // An Age of any other stored type is passed over, and the result is today.
    if (document.GetValue("Age").GetTypeName() == "Unsigned Int")
        return zvkBirthDayFromAge(zvkToday(), document.GetUInt("Age", 0));
    return zvkToday();
}

void zvkHumanPersonalData::SetBirthDay(const boost::gregorian::date& birthDay)
{
    // GetBirthDay looks at this text first, so a date set here takes precedence over an Age in the
    // document.
    m_storage->GetDocument().SetString("BirthDay", zvkDateToIsoString(birthDay));
}

int zvkHumanPersonalData::GetAge() const
{
    return zvkGetFullYears(GetBirthDay(), zvkToday());
}

std::string zvkHumanPersonalData::GetComment() const
{
    return m_storage->GetDocument().GetString("Comment", "");
}

void zvkHumanPersonalData::SetComment(const std::string& comment)
{
    m_storage->GetDocument().SetString("Comment", comment);
}

boost::gregorian::date zvkBirthDayFromAge(const boost::gregorian::date& today, std::uint32_t age)
{
    using boost::gregorian::date;
    if (today.is_special())
        return date(boost::date_time::not_a_date_time);
    // The library's year type is 16 bits wide: a year outside its calendar
    // must be refused before it is narrowed.
    const std::int64_t year = std::int64_t(today.year()) - age;
    // In 64 bits even the largest age cannot wrap: 2024 - 4294967295 is a plain negative number,
    // which this test refuses.
    if (year < date(boost::gregorian::min_date_time).year() || year > date(boost::gregorian::max_date_time).year())
        return date(boost::date_time::not_a_date_time);
    const auto wholeYear = static_cast<unsigned short>(year);
    unsigned short day = today.day();
    // The date constructor throws for a day the month lacks. From 29 February 2024, age 1 gives 28
    // February 2023, while age 4 keeps the 29th in 2020.
    if (today.month() == 2 && day == 29 && !boost::gregorian::gregorian_calendar::is_leap_year(wholeYear))
        day = 28;
    return date(wholeYear, today.month(), day);
}
