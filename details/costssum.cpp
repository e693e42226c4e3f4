#include "costssum.h"

#include "tablehelper.h"

QString CostsSum::text() const
{
    // Exact up to tens of billions, beyond any sum of sessions.
    return TableHelper::costsText(double(cents) / 100);
}

// The digits of the fixed notation with two decimals, which the locale's text of the amount shows too:
// rounding the price by arithmetic could land on the other cent where the text does not.
qint64 CostsSum::shownCents(double price)
{
    QString digits = QString::number(price, 'f', 2);
    digits.remove(QLatin1Char('.'));
    bool isNumber = false;
    const qint64 cents = digits.toLongLong(&isNumber);
    return isNumber ? cents : 0;
}
