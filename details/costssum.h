#pragma once

#include <QString>
#include <QtGlobal>

// The costs of rows as an invoice made from the table adds them: each row's amount to the cent, as the
// table shows it, then the sum of those. A summary of unrounded prices can differ from its rows by a cent
// or more (twelve rows of 1,26 over 15,10). The stored prices stay unrounded; the summaries on screen, and
// so in the exported file and on the page for printing, which copy them, add up.
class CostsSum {
public:
    void add(double price) { cents += shownCents(price); }
    // The sum as TableHelper::costsText shows an amount.
    QString text() const;

    // The amount the table shows for the price, in cents (0 for a price that shows no number).
    static qint64 shownCents(double price);

private:
    qint64 cents = 0;
};
