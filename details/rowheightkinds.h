#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringView>

#include <initializer_list>

// The rows of a table sorted into kinds of equal height, so that a table of a hundred thousand rows is
// made as high as its contents need by measuring one row of each kind instead of every row. Texts do not
// wrap: a row is as high as its highest cell, and a cell as high as its font, its lines and the fonts its
// letters come from make it. Rows of one layout (the same fonts, spans and pictures in the same columns)
// are of one kind when their texts have, column by column, as many lines and letters of the same scripts.
// The letters of the Latin-1 range are in every font the table may take; symbols and marks that belong to
// no script are told apart by their block of 128 code points, since fonts hold them by the block.
class RowHeightKinds {
public:
    // Forgets the rows and kinds noted before.
    void clear();
    // Notes the kind of the row from its layout (any number below 256 that tells rows of other fonts,
    // spans or pictures apart) and the texts of its cells in column order.
    void note(int row, int layout, std::initializer_list<QStringView> texts);
    // The kind of every row noted, by row (0 for a row not noted); kinds are numbered from 0 up.
    const QList<int>& kinds() const { return kindOfRow; }

private:
    static void appendTextKind(QByteArray& key, QStringView text);

    QList<int> kindOfRow;
    QHash<QByteArray, int> kindOfKey;
    // Built anew for each row; kept, so that a row takes no allocation.
    QByteArray key;
};
