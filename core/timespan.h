#pragma once

#include <QString>

// A length of time in whole seconds, shown as days, hours, minutes and seconds.
class TimeSpan {
public:
    explicit TimeSpan(int seconds = 0) : totalSeconds(seconds) {}

    int seconds() const { return totalSeconds; }
    int minutes() const { return totalSeconds / 60; }
    int hours() const { return totalSeconds / 3600; }
    int days() const { return totalSeconds / 86400; }
    TimeSpan addSecs(int n) const { return TimeSpan(totalSeconds + n); }
    // "dd:hh:mm:ss", each part at least two digits; defined for zero or more seconds.
    QString toString() const;

private:
    int totalSeconds;
};
