/*
 * Compares objects by the exact class names their meta-objects report, so a derived class never
 * matches its base, and a null object never matches anything.
 */
#include "qobjecthelper.h"

#include <QMetaObject>
#include <QObject>

bool QObjectHelper::isTypeOf(const QObject* a, const QObject* b)
{
    return a && b && a->metaObject() && b->metaObject() &&
           qstrcmp(a->metaObject()->className(), b->metaObject()->className()) == 0;
}

bool QObjectHelper::isTypeOf(const QObject* obj, const QString& className)
{
    return obj && obj->metaObject() && QLatin1String(obj->metaObject()->className()) == className;
}
