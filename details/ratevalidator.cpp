#include "ratevalidator.h"

#include <QRegularExpression>

RateValidator::RateValidator(const QLocale& locale, QObject* parent) : QValidator(parent), locale(locale) {}

QValidator::State RateValidator::validate(QString& input, int&) const
{
    return read(input, locale) ? Acceptable : Intermediate;
}

// A comma is a decimal separator only where the language writes one: elsewhere it separates thousands, and
// "80,5" is no rate. A point is one everywhere: with at most two decimals and three digits before them,
// neither "1.000" nor "80.500" is read as a thousand in one language and as 1 or 80.5 in another.
std::optional<double> RateValidator::read(const QString& text, const QLocale& locale)
{
    static const QRegularExpression withPoint(QStringLiteral("^(\\d{1,3}(\\.\\d{0,2})?|\\.\\d{1,2})?$"));
    static const QRegularExpression withComma(QStringLiteral("^(\\d{1,3}([.,]\\d{0,2})?|[.,]\\d{1,2})?$"));
    const QString rate = text.trimmed();
    const bool commaIsDecimal = locale.decimalPoint() == QLatin1String(",");
    if (!(commaIsDecimal ? withComma : withPoint).match(rate).hasMatch())
        return std::nullopt;
    if (rate.isEmpty())
        return 0.0;
    return QString(rate).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

bool RateValidator::accepts(const QString& text)
{
    return read(text, QLocale::c()).has_value();
}
