#pragma once

#include <QLocale>
#include <QValidator>

#include <optional>

// The rule of an hourly rate as the program's rate fields take it: up to 999.99 with at most two decimals
// and nothing else (no sign, no exponent, no group separator). Rates are stored with a point, as every
// reader of a stored rate reads them; the Connections page's field also takes the decimal comma of a
// language that writes one.
class RateValidator : public QValidator {
    Q_OBJECT

public:
    // The validator of a field in the language of the locale. It refuses no character typed (a character
    // dropped while typing would turn "80,5" into 805 without a word): what it cannot read stays in the
    // field as unfinished input, for the field's user to refuse with a word.
    explicit RateValidator(const QLocale& locale, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

    // The rate of a text typed in the language of the locale (blanks around it aside): a point, or the
    // language's decimal comma, before the decimals; the empty text is 0. Nothing for any other text.
    static std::optional<double> read(const QString& text, const QLocale& locale);
    // Whether the text is a rate as it is stored, with a point (the empty text is one: it counts as 0).
    static bool accepts(const QString& text);

private:
    QLocale locale;
};
