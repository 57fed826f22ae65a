#pragma once

#include "core/Clock.h"

// A clock that always answers the same day.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate day = QDate(2006, 3, 5))
        : m_day(day)
    {
    }
    QDate today() const override { return m_day; }
    void setToday(QDate day) { m_day = day; }

private:
    QDate m_day;
};
