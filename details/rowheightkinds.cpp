#include "rowheightkinds.h"

#include <QChar>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// A text of one line in the table's own font: the Latin-1 range, no control character.
bool isPlain(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0xff; });
}

// The part of a character in the kind of its text: its script, or for a character of no script (symbols,
// marks, control characters) its block.
quint32 fontClass(char32_t character)
{
    const QChar::Script script = QChar::script(character);
    if (script == QChar::Script_Common || script == QChar::Script_Inherited ||
        script == QChar::Script_Unknown)
        return 0x10000 + (character >> 7);
    return quint32(script);
}

void appendNumber(QByteArray& key, quint32 number)
{
    key.append(reinterpret_cast<const char*>(&number), sizeof number);
}

} // namespace

void RowHeightKinds::clear()
{
    kindOfRow.clear();
    kindOfKey.clear();
}

void RowHeightKinds::note(int row, int layout, std::initializer_list<QStringView> texts)
{
    key.resize(0);
    key.append(char(layout));
    for (const QStringView text : texts)
        appendTextKind(key, text);
    auto known = kindOfKey.constFind(key);
    if (known == kindOfKey.cend())
        known = kindOfKey.insert(key, int(kindOfKey.size()));
    if (row >= kindOfRow.size())
        kindOfRow.resize(row + 1);
    kindOfRow[row] = known.value();
}

// A plain text adds one byte; any other its number of lines, whether it has Latin-1 letters, and its
// scripts and blocks in ascending order.
void RowHeightKinds::appendTextKind(QByteArray& key, QStringView text)
{
    if (isPlain(text)) {
        key.append('\0');
        return;
    }
    quint32 lines = 1;
    bool latin1 = false;
    QVarLengthArray<quint32, 8> classes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text.at(i).unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (character == '\n') {
            ++lines;
        } else if (character >= 0x20 && character <= 0xff) {
            latin1 = true;
        } else {
            const quint32 found = fontClass(character);
            if (std::find(classes.cbegin(), classes.cend(), found) == classes.cend())
                classes.append(found);
        }
    }
    std::sort(classes.begin(), classes.end());
    key.append('\1');
    appendNumber(key, lines);
    key.append(latin1 ? '\1' : '\0');
    appendNumber(key, quint32(classes.size()));
    for (const quint32 found : classes)
        appendNumber(key, found);
}
