#pragma once

#include <QStyledItemDelegate>

// The item delegate of the views whose cells edit texts the database holds (the tree's names, the
// connections' comments). The toolkit's line editor takes at most 32,767 characters and cuts a longer
// text put into it: opened on a text another program stored and closed without a change, it would write
// the shortened text back. This one's editor takes a text of any length.
class WholeTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};
