#pragma once

#include <QRegularExpressionValidator>

// The rule of an hourly rate as the program's rate fields take it: up to 999.99, with a point before at
// most two decimals and nothing else (no sign, no exponent), as every reader of a stored rate reads it.
class RateValidator : public QRegularExpressionValidator {
    Q_OBJECT

public:
    explicit RateValidator(QObject* parent = nullptr);

    // Whether the text is a rate the rule takes as it stands (the empty text is one: it counts as 0).
    static bool accepts(const QString& text);
};
