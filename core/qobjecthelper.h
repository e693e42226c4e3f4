#pragma once

#include <QString>

class QObject;

// Tells records apart by their exact class (a derived class does not match its base).
class QObjectHelper {
public:
    static bool isTypeOf(const QObject* a, const QObject* b);
    static bool isTypeOf(const QObject* obj, const QString& className);
};
