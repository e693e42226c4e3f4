#pragma once

#include <QLoggingCategory>

// The toolkit-debug channel: lines such as "Object destroyed: Partner" that only a developer following
// object lifetimes wants to read. It is off unless QT_LOGGING_RULES turns it on
// ("hv.toolkit.debug=true"), so a program started from a terminal stays quiet; the log file never
// receives these lines. Write to it with qCDebug(hvToolkit) << "...".
Q_DECLARE_LOGGING_CATEGORY(hvToolkit)
