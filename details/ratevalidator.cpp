#include "ratevalidator.h"

RateValidator::RateValidator(QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}(\\.\\d{0,2})?")), parent)
{
}

bool RateValidator::accepts(const QString& text)
{
    QString checked = text;
    int position = 0;
    return RateValidator().validate(checked, position) == QValidator::Acceptable;
}
