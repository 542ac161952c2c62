#pragma once
// The date-time control's check of its fields: the texts of the shown
// fields replace the components of the last value, and the result must be
// an existing date-time within the bounds.
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <optional>
#include <string>

// The texts of the shown fields; a field that is not shown has none.
struct zvkDateTimeFieldTexts {
    std::optional<std::string> day, month, year, hour, minute, second;
};

struct zvkDateTimeEntry {
    bool valid = false;
    // The date-time the fields form, also when it lies outside the bounds;
    // the previous value when they form none.
    boost::posix_time::ptime value;
};

// Leading zeros are ignored, digits after the number too; an empty text keeps
// the value's component, a text without digits gives 0, and a number beyond
// int makes the entry invalid.
zvkDateTimeEntry zvkCheckDateTimeEntry(const boost::posix_time::ptime& value, const zvkDateTimeFieldTexts& texts,
                                       const boost::posix_time::ptime& lower, const boost::posix_time::ptime& upper);
