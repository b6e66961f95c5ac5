#pragma once
// A local calendar date and time as the save keeps it. The clock that fills it comes from outside
// (the host passes the calendar), never from the system here.
#include <cstdint>

namespace jiffy {

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static int DaysInMonth(int year, int month);
    // A real date and time of the years 1 to 9999.
    bool IsValid() const;
    bool SameMonthAs(const LocalDateTime& o) const { return year == o.year && month == o.month; }
    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace jiffy
