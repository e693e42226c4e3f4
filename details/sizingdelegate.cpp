#include "sizingdelegate.h"

namespace {

// A cell whose size follows from its text alone, for one style option: no font, icon, check box or size
// of its own.
bool isPlainCell(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).typeId() == QMetaType::QString &&
           !index.data(Qt::FontRole).isValid() && !index.data(Qt::DecorationRole).isValid() &&
           !index.data(Qt::CheckStateRole).isValid() && !index.data(Qt::SizeHintRole).isValid();
}

} // namespace

QSize SizingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!plainSizes || !isPlainCell(index))
        return WholeTextDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto known = plainSizes->constFind(text);
    if (known != plainSizes->cend())
        return known.value();
    const QSize size = WholeTextDelegate::sizeHint(option, index);
    plainSizes->insert(text, size);
    return size;
}
