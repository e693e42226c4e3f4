#pragma once

// The messages of a Qt Linguist translation file (.ts) as its translator left them: context, source
// text, comment, the translation (one text per plural form of a numerus message) and whether it is
// marked finished. Shared by the test of the files themselves and the tests of the translated program.

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

// The accelerator letters of a text, in lower case: each single "&" before a letter or digit. "&&" is the
// ampersand itself, and "&amp;" and its kind in rich texts are entities.
inline QStringList acceleratorLetters(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("^&(#[0-9]+|[A-Za-z]+);"));
    QStringList letters;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text.at(i + 1).isLetterOrNumber() && !entity.match(text.mid(i)).hasMatch())
            letters << text.at(i + 1).toLower();
    }
    return letters;
}

struct TranslationMessage {
    QString context;
    QString source;
    QString comment;
    QStringList translations;
    bool numerus = false;
    bool finished = true;

    // What identifies a message for lupdate: the same text may stand in several contexts.
    QString key() const { return context + QChar(0x1f) + source + QChar(0x1f) + comment; }
    // How a problem names the message.
    QString label() const { return context + QStringLiteral(" | ") + source; }
};

class TranslationCatalogue {
public:
    // A catalogue with error() set when the file cannot be read or is no translation file.
    static TranslationCatalogue read(const QString& path)
    {
        TranslationCatalogue catalogue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            catalogue.problem = QStringLiteral("cannot read ") + path;
            return catalogue;
        }
        QXmlStreamReader xml(&file);
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("TS")) {
                catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
                continue;
            }
            if (xml.name() == QLatin1String("context")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("name"))
                        context = xml.readElementText();
                    else if (xml.name() == QLatin1String("message"))
                        catalogue.entries.append(readMessage(xml, context));
                    else
                        xml.skipCurrentElement();
                }
                continue;
            }
            xml.skipCurrentElement();
        }
        if (xml.hasError())
            catalogue.problem = path + QStringLiteral(": ") + xml.errorString();
        else if (catalogue.language.isEmpty())
            catalogue.problem = path + QStringLiteral(": no translation file");
        return catalogue;
    }

    const QList<TranslationMessage>& messages() const { return entries; }
    QString error() const { return problem; }

    // The finished translation of a message that is not a numerus one; a null text when the file does
    // not hold it finished.
    QString translation(const QString& context, const QString& source) const
    {
        for (const TranslationMessage& message : entries) {
            if (message.context == context && message.source == source && message.finished &&
                !message.numerus)
                return message.translations.value(0);
        }
        return QString();
    }

    QString language;

private:
    static TranslationMessage readMessage(QXmlStreamReader& xml, const QString& context)
    {
        TranslationMessage message;
        message.context = context;
        message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // "unfinished" waits for the translator; "vanished" and "obsolete" are texts the sources
                // no longer have.
                message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                if (message.numerus) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("numerusform"))
                            message.translations << xml.readElementText();
                        else
                            xml.skipCurrentElement();
                    }
                } else {
                    message.translations << xml.readElementText();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
        return message;
    }

    QList<TranslationMessage> entries;
    QString problem;
};
