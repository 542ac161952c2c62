#pragma once
// Typed access to the personal data at the top of a subject document.
#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <cstdint>
#include <memory>
#include <string>

class zvkQZRCaptureStorage;

class zvkHumanPersonalData {
public:
    explicit zvkHumanPersonalData(std::shared_ptr<zvkQZRCaptureStorage> storage);
    virtual ~zvkHumanPersonalData() = default;

    std::string GetName() const;
    void SetName(const std::string& name);
    // 0 male, any other value female.
    int GetSex() const;
    void SetSex(int sex);
    // The stored date (not-a-date when it does not parse); without one, the
    // date an Age in years gives; without either, today.
    boost::gregorian::date GetBirthDay() const;
    // A special date is stored as empty text.
    void SetBirthDay(const boost::gregorian::date& birthDay);
    // Whole years up to today; 0 for a birth date that is not a date.
    int GetAge() const;
    std::string GetComment() const;
    void SetComment(const std::string& comment);

private:
    std::shared_ptr<zvkQZRCaptureStorage> m_storage;
};

// Today's month and day, age years back; 28 February in place of a 29th the
// year lacks; not-a-date when the year falls outside the calendar.
boost::gregorian::date zvkBirthDayFromAge(const boost::gregorian::date& today, std::uint32_t age);
