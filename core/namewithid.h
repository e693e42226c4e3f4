#pragma once

#include <QString>

// How a partner is shown where its name and its remote-control ID stand together: "Name (ID)", or the
// one of them that is not empty. Beside a right-to-left script, or a name that opens a directional
// embedding, the bidirectional algorithm would take a blank-separated ID into the name's direction and
// show its groups in reverse order ("(999 321 321)" for "321 321 999"); there the ID is set apart in a
// left-to-right isolate. Only for showing: stored texts never hold the marks, and a name in a
// left-to-right script gets none.
class NameWithID {
public:
    static QString text(const QString& name, const QString& id);
    // The same without the marks that set the ID apart, as the name and the ID are stored: for a file
    // that holds the texts, not their looks.
    static QString plainText(const QString& name, const QString& id);
    // Whether text() sets the ID apart, so that it differs from plainText().
    static bool isolatesID(const QString& name, const QString& id);

private:
    // Whether the text holds a character that can turn the direction of what stands beside it.
    static bool turnsNeighbours(const QString& text);
};
