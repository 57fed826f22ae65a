#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Today's date, replaceable so that tests run on a fixed day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // This moment, to the second: backups are named by it.
    virtual QDateTime now() const = 0;

    // Today's date as the records store it, such as 5.3.2006.
    QString todayText() const;
    // The year of today's date as text, such as 2006.
    QString todayYear() const;
};

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
