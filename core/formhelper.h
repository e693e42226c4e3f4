#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// Settings kept in the database table UserSetting: the switches shared under the user "All", and each
// operating-system user's window geometry.
class FormHelper {
public:
    static void setUserSetting(const QString& name, const QString& userName, const QVariant& value);
    // The stored text, or the integer 0 when there is no such row.
    static QVariant getUserSetting(const QString& name, const QString& userName);
    static void storeState(QWidget* window);
    static void restoreState(QWidget* window);
};
