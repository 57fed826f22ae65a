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
    // Noon of the day, a second later at every call, so that no two moments are the same.
    QDateTime now() const override { return QDateTime(m_day, QTime(12, 0)).addSecs(m_ticks++); }
    void setToday(QDate day) { m_day = day; }

private:
    QDate m_day;
    mutable qint64 m_ticks = 0;
};
