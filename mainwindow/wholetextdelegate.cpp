/*
 * The base delegate builds every cell's editor; a line editor then gets its length cap lifted.
 */
#include "wholetextdelegate.h"

#include <QLineEdit>

#include <limits>

QWidget* WholeTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Any other editor is returned unchanged.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setMaxLength(std::numeric_limits<int>::max());
    return editor;
}
