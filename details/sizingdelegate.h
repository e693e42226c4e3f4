#pragma once

#include "wholetextdelegate.h"

#include <QHash>
#include <QSize>
#include <QString>

#include <optional>

// The connections table's item delegate: whole-text editors (WholeTextDelegate), and while the table
// sizes its columns to their contents, a plain cell (a text alone, in the table's font) measured once for
// each text: most columns repeat a few texts (durations, costs, users, a partner's name on each of its
// rows). A table on screen is sized to its rows in sight, but one that is not considers up to a thousand
// rows per column (HVTableWidget::fitColumnsToContents).
class SizingDelegate : public WholeTextDelegate {
    Q_OBJECT

public:
    using WholeTextDelegate::WholeTextDelegate;

    // The sizes measured while one lives are kept for equal texts; they are forgotten when it ends, so
    // that a later change of the font or style is measured anew.
    class Measuring {
    public:
        explicit Measuring(SizingDelegate& delegate) : delegate(delegate) { delegate.plainSizes.emplace(); }
        ~Measuring() { delegate.plainSizes.reset(); }
        Measuring(const Measuring&) = delete;
        Measuring& operator=(const Measuring&) = delete;

    private:
        SizingDelegate& delegate;
    };

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable std::optional<QHash<QString, QSize>> plainSizes;
};
