#include "translationcatalogue.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

// The translation files against the sources: lupdate (with the options the project keeps them by) must
// find nothing to add or drop, every translation must be finished and keep the source's placeholders and
// accelerator, and every text with a placeholder must be filled where the program uses it. The check
// proves itself first on a fixture of its own that the test breaks in one way per case.

namespace {

const QStringList gLanguages{"da", "de", "es", "fr", "it", "nl", "pt"};
// The folders whose texts the program shows, as the translation files are kept by
// "lupdate -no-obsolete -locations none core mainwindow details -ts ...".
const QStringList gSourceFolders{"core", "mainwindow", "details"};

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// Runs lupdate as the project does, in the folder that holds the source folders; the error text is empty
// when it ran.
QString runLupdate(const QString& root, const QStringList& folders, const QString& tsFile)
{
    QProcess lupdate;
    lupdate.setWorkingDirectory(root);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(HV_LUPDATE),
                  QStringList{"-no-obsolete", "-locations", "none"} + folders + QStringList{"-ts", tsFile});
    if (!lupdate.waitForFinished(60000))
        return QStringLiteral("lupdate did not finish");
    if (lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAll());
    return QString();
}

// %1 to %99 (also in their localised form %L1) and the plural count %n (%Ln).
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9][0-9]?|n)(?![0-9])"));
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(QLatin1Char('%') + it.next().captured(1));
    QStringList sorted(found.begin(), found.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Everything wrong with a translation file, one line per fault: "context | source: what". `fresh` is
// what lupdate made of a copy of the file, so it holds exactly the texts of the sources.
QStringList problemsOf(const TranslationCatalogue& file, const TranslationCatalogue& fresh)
{
    QStringList problems;
    QSet<QString> inFile;
    for (const TranslationMessage& message : file.messages())
        inFile.insert(message.key());
    QSet<QString> inSources;
    for (const TranslationMessage& message : fresh.messages()) {
        inSources.insert(message.key());
        if (!inFile.contains(message.key()))
            problems << message.label() + QStringLiteral(": missing from the translation file");
    }
    for (const TranslationMessage& message : file.messages()) {
        if (!inSources.contains(message.key())) {
            problems << message.label() + QStringLiteral(": no longer in the sources");
            continue;
        }
        if (!message.finished) {
            problems << message.label() + QStringLiteral(": unfinished");
            continue;
        }
        const bool empty = message.translations.isEmpty() ||
                           std::any_of(message.translations.cbegin(), message.translations.cend(),
                                       [](const QString& text) { return text.isEmpty(); });
        if (empty) {
            problems << message.label() + QStringLiteral(": empty translation");
            continue;
        }
        const QStringList wanted = placeholders(message.source);
        for (const QString& translation : message.translations) {
            const QStringList found = placeholders(translation);
            if (found != wanted)
                problems << message.label() +
                                QStringLiteral(": placeholders [%1] in the source, [%2] in \"%3\"")
                                    .arg(wanted.join(QLatin1Char(' ')), found.join(QLatin1Char(' ')),
                                         translation);
            if (!acceleratorLetters(message.source).isEmpty() && acceleratorLetters(translation).isEmpty())
                problems << message.label() +
                                QStringLiteral(": accelerator dropped in \"%1\"").arg(translation);
        }
    }
    return problems;
}

// Checks a translation file against the sources in `root` (a copy of it goes through lupdate).
QStringList check(const QString& root, const QStringList& folders, const QString& tsFile)
{
    const TranslationCatalogue file = TranslationCatalogue::read(tsFile);
    if (!file.error().isEmpty())
        return {file.error()};
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QFileInfo(tsFile).fileName());
    if (!QFile::copy(tsFile, copy))
        return {QStringLiteral("cannot copy ") + tsFile};
    const QString failure = runLupdate(root, folders, copy);
    if (!failure.isEmpty())
        return {failure};
    const TranslationCatalogue fresh = TranslationCatalogue::read(copy);
    if (!fresh.error().isEmpty())
        return {fresh.error()};
    return problemsOf(file, fresh);
}

// The accelerator letters that two different texts of one form share: a form's texts are those of its
// generated class ("OptionsFormClass") and of its own code ("OptionsForm"); `text` gives the text shown
// for a message (its translation, or the source). One line per shared letter: "form x: text, text".
QStringList sharedAcceleratorsByForm(const TranslationCatalogue& catalogue,
                                     const std::function<QString(const TranslationMessage&)>& text)
{
    QMap<QString, QMap<QString, QSet<QString>>> textsByLetterByForm;
    for (const TranslationMessage& message : catalogue.messages()) {
        QString form = message.context;
        if (form.endsWith(QLatin1String("Class")))
            form.chop(5);
        const QString shown = text(message);
        for (const QString& letter : acceleratorLetters(shown))
            textsByLetterByForm[form][letter].insert(shown);
    }
    QStringList shared;
    for (auto form = textsByLetterByForm.cbegin(); form != textsByLetterByForm.cend(); ++form) {
        for (auto letter = form.value().cbegin(); letter != form.value().cend(); ++letter) {
            if (letter.value().size() < 2)
                continue;
            QStringList texts(letter.value().begin(), letter.value().end());
            texts.sort();
            shared << form.key() + QLatin1Char(' ') + letter.key() + QStringLiteral(": ") +
                          texts.join(QStringLiteral(", "));
        }
    }
    return shared;
}

// ---- where the program fills its placeholders

struct TextCall {
    QString text; // the source text, adjacent literals joined
    int line = 0;
    bool filled = false;
};

// Skips a C++ string literal starting at `i` (at its quote); returns the index after it and appends its
// contents (escapes kept as written, which leaves "%1" as it is).
int skipLiteral(const QString& code, int i, QString* contents = nullptr)
{
    for (++i; i < code.size() && code.at(i) != QLatin1Char('"'); ++i) {
        const bool escape = code.at(i) == QLatin1Char('\\') && i + 1 < code.size();
        if (contents)
            contents->append(code.mid(i, escape ? 2 : 1));
        if (escape)
            ++i;
    }
    return i + 1;
}

int skipSpace(const QString& code, int i)
{
    while (i < code.size() && code.at(i).isSpace())
        ++i;
    return i;
}

// Every tr() and translate() call of a source file whose text has a placeholder: filled when .arg()
// follows the call, or, for a plural "%n", when the call passes the count.
QList<TextCall> placeholderCalls(const QString& code)
{
    static const QRegularExpression call(QStringLiteral("\\b(tr|translate)\\s*\\("));
    QList<TextCall> calls;
    for (auto it = call.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        int i = skipSpace(code, match.capturedEnd());
        if (match.captured(1) == QLatin1String("translate")) {
            if (i >= code.size() || code.at(i) != QLatin1Char('"'))
                continue;
            i = skipSpace(code, skipLiteral(code, i));
            if (i >= code.size() || code.at(i) != QLatin1Char(','))
                continue;
            i = skipSpace(code, i + 1);
        }
        TextCall found;
        found.line = code.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
        if (i >= code.size() || code.at(i) != QLatin1Char('"'))
            continue;
        while (i < code.size() && code.at(i) == QLatin1Char('"'))
            i = skipSpace(code, skipLiteral(code, i, &found.text));
        const QStringList wanted = placeholders(found.text);
        if (wanted.isEmpty())
            continue;
        // The rest of the call's arguments, up to its closing parenthesis.
        int depth = 1;
        int arguments = 1;
        for (; i < code.size() && depth > 0; ++i) {
            const QChar c = code.at(i);
            if (c == QLatin1Char('"')) {
                i = skipLiteral(code, i) - 1;
            } else if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')')) {
                --depth;
            } else if (c == QLatin1Char(',') && depth == 1) {
                ++arguments;
            }
        }
        const bool numbered = wanted != QStringList{QStringLiteral("%n")};
        const bool withArg = code.mid(skipSpace(code, i)).startsWith(QLatin1String(".arg("));
        const bool withCount = arguments >= 3;
        found.filled = (!numbered || withArg) && (!wanted.contains(QLatin1String("%n")) || withCount);
        calls << found;
    }
    return calls;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // The check on its own fixture: the fixture as it is passes, and each way of breaking a copy of the
    // fixture's source or translation file is reported.
    void checkFindsFaultsInItsFixture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        const QString ts = QStringLiteral("fixture_de.ts");
        const QString source = QStringLiteral("src/fixture.cpp");
        QTest::newRow("in step and complete") << ts << QString() << QString() << QStringList();
        QTest::newRow("a new text nobody translated yet")
            << source << "tr(\"Save\");"
            << "tr(\"Save\");\n        tr(\"Save as...\");"
            << QStringList{"Fixture | Save as...: missing from the translation file"};
        QTest::newRow("a text the sources dropped")
            << source << "tr(\"Save\");"
            << "" << QStringList{"Fixture | Save: no longer in the sources"};
        QTest::newRow("unfinished") << ts << "<translation>Speichern</translation>"
                                    << "<translation type=\"unfinished\">Speichern</translation>"
                                    << QStringList{"Fixture | Save: unfinished"};
        QTest::newRow("empty") << ts << "<translation>Speichern</translation>"
                               << "<translation></translation>"
                               << QStringList{"Fixture | Save: empty translation"};
        QTest::newRow("a plural form empty") << ts << "<translation>\n            <numerusform>%n Partner"
                                             << "<translation>\n            <numerusform>"
                                             << QStringList{"Fixture | %n partner(s): empty translation"};
        QTest::newRow("placeholder dropped")
            << ts << "%1 nach %2 kopieren"
            << "%1 kopieren"
            << QStringList{
                   "Fixture | Copy %1 to %2: placeholders [%1 %2] in the source, [%1] in \"%1 kopieren\""};
        QTest::newRow("placeholder added")
            << ts << "%1 nach %2 kopieren"
            << "%1 nach %2 kopieren (%3)"
            << QStringList{"Fixture | Copy %1 to %2: placeholders [%1 %2] in the source, [%1 %2 %3] in "
                           "\"%1 nach %2 kopieren (%3)\""};
        QTest::newRow("plural count dropped")
            << ts << "<translation>\n            <numerusform>%n Partner"
            << "<translation>\n            <numerusform>ein Partner"
            << QStringList{"Fixture | %n partner(s): placeholders [%n] in the source, [] in \"ein Partner\""};
        QTest::newRow("accelerator dropped")
            << ts << "Ö&amp;ffnen"
            << "Öffnen" << QStringList{"Fixture | &Open: accelerator dropped in \"Öffnen\""};
        QTest::newRow("an ampersand itself is no accelerator")
            << ts << "Plug &amp;&amp; Play</translation>"
            << "Plug und Play</translation>" << QStringList();
    }

    void checkFindsFaultsInItsFixture()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        QTemporaryDir copy;
        const QDir fixture(QStringLiteral(HV_TESTDATA_DIR "/translations"));
        QVERIFY(QDir(copy.path()).mkpath(QStringLiteral("src")));
        for (const QString& name : {QStringLiteral("fixture_de.ts"), QStringLiteral("src/fixture.cpp")})
            QVERIFY(QFile::copy(fixture.filePath(name), copy.filePath(name)));
        if (!from.isEmpty()) {
            const QString text = fileText(copy.filePath(file));
            QVERIFY2(text.contains(from), qPrintable(from));
            QVERIFY(writeFile(copy.filePath(file), QString(text).replace(from, to)));
        }
        QCOMPARE(check(copy.path(), {QStringLiteral("src")}, copy.filePath(QStringLiteral("fixture_de.ts"))),
                 expected);
    }

    // The program's own translation files.
    void translationFileInStepAndComplete_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : gLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void translationFileInStepAndComplete()
    {
        QFETCH(QString, language);
        const QString path =
            QStringLiteral(HV_SOURCE_DIR "/Resources/translations/hvmanager_%1.ts").arg(language);
        QCOMPARE(TranslationCatalogue::read(path).language, language);
        const QStringList problems = check(QStringLiteral(HV_SOURCE_DIR), gSourceFolders, path);
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 problems, the first ones:\n").arg(problems.size()) +
                            problems.mid(0, 25).join(QLatin1Char('\n'))));
    }

    // Within one form no letter is the accelerator of two texts, in English and in every translation.
    void acceleratorsDifferWithinAForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        for (const QString& language : gLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void acceleratorsDifferWithinAForm()
    {
        QFETCH(QString, language);
        const bool english = language == QLatin1String("en");
        const TranslationCatalogue catalogue =
            TranslationCatalogue::read(QStringLiteral(HV_SOURCE_DIR "/Resources/translations/hvmanager_%1.ts")
                                           .arg(english ? "de" : language));
        QVERIFY2(catalogue.error().isEmpty(), qPrintable(catalogue.error()));
        const QStringList shared =
            sharedAcceleratorsByForm(catalogue, [english](const TranslationMessage& message) {
                return english ? message.source : message.translations.value(0);
            });
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    // The check of shared accelerators on a form of two dialogs' worth of texts.
    void sharedAcceleratorsAreFound()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("form_de.ts"));
        QVERIFY(writeFile(
            path, QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"de\">\n"
                      "<context><name>FormClass</name>\n"
                      "<message><source>&amp;Open</source><translation>Ö&amp;ffnen</translation></message>\n"
                      "<message><source>&amp;OK</source><translation>&amp;OK</translation></message>\n"
                      "</context>\n<context><name>Form</name>\n"
                      "<message><source>&amp;OK</source><translation>&amp;OK</translation></message>\n"
                      "<message><source>&amp;File</source><translation>&amp;Datei</translation></message>\n"
                      "<message><source>Fi&amp;nd</source><translation>&amp;Finden</translation></message>\n"
                      "</context>\n<context><name>Other</name>\n"
                      "<message><source>&amp;Find</source><translation>&amp;Finden</translation></message>\n"
                      "</context>\n</TS>\n")));
        const TranslationCatalogue catalogue = TranslationCatalogue::read(path);
        QVERIFY2(catalogue.error().isEmpty(), qPrintable(catalogue.error()));
        // The same text twice (a form's text set again by its code) shares nothing; another form does not
        // count.
        QCOMPARE(sharedAcceleratorsByForm(catalogue, [](const TranslationMessage& m) { return m.source; }),
                 QStringList{"Form o: &OK, &Open"});
        QCOMPARE(sharedAcceleratorsByForm(
                     catalogue, [](const TranslationMessage& m) { return m.translations.value(0); }),
                 QStringList{"Form f: &Finden, Ö&ffnen"});
    }

    // The source scan that finds a text whose placeholder stays unfilled, on snippets of code.
    void placeholderScan_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("filled");
        QTest::newRow("no placeholder") << "tr(\"Save\");" << QStringList() << QList<bool>();
        QTest::newRow("filled") << "box.setText(tr(\"Copy %1\").arg(name));" << QStringList{"Copy %1"}
                                << QList<bool>{true};
        QTest::newRow("left as it is")
            << "box.setText(tr(\"Copy %1\"));" << QStringList{"Copy %1"} << QList<bool>{false};
        QTest::newRow("joined literals over lines, filled on the next line")
            << "QObject::tr(\"Could not create %1. \"\n   \"Error:\\n%2\")\n   .arg(a, b)"
            << QStringList{"Could not create %1. Error:\\n%2"} << QList<bool>{true};
        QTest::newRow("an argument with parentheses before the fill")
            << "tr(\"Copy %1\", context(\"x(\")).arg(f(g(1)))" << QStringList{"Copy %1"} << QList<bool>{true};
        QTest::newRow("translate with its context") << "QCoreApplication::translate(\"Ctx\", \"%1 of %2\");"
                                                    << QStringList{"%1 of %2"} << QList<bool>{false};
        QTest::newRow("plural with its count")
            << "tr(\"%n partner(s)\", nullptr, count)" << QStringList{"%n partner(s)"} << QList<bool>{true};
        QTest::newRow("plural without a count")
            << "tr(\"%n partner(s)\")" << QStringList{"%n partner(s)"} << QList<bool>{false};
        QTest::newRow("a percent sign is no placeholder")
            << "tr(\"100% done\")" << QStringList() << QList<bool>();
    }

    void placeholderScan()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, filled);
        QStringList foundTexts;
        QList<bool> foundFilled;
        for (const TextCall& call : placeholderCalls(code)) {
            foundTexts << call.text;
            foundFilled << call.filled;
        }
        QCOMPARE(foundTexts, texts);
        QCOMPARE(foundFilled, filled);
    }

    // Every text with a placeholder that the program translates (message boxes, captions, the log) gets
    // its placeholders filled where it is used.
    void everyPlaceholderIsFilledWhereUsed()
    {
        QStringList unfilled;
        int calls = 0;
        for (const QString& folder : gSourceFolders) {
            const QDir dir(QStringLiteral(HV_SOURCE_DIR "/") + folder);
            for (const QString& name :
                 dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
                for (const TextCall& call : placeholderCalls(fileText(dir.filePath(name)))) {
                    ++calls;
                    if (!call.filled)
                        unfilled
                            << QStringLiteral("%1/%2:%3: %4").arg(folder, name).arg(call.line).arg(call.text);
                }
            }
        }
        QVERIFY2(unfilled.isEmpty(), qPrintable(unfilled.join(QLatin1Char('\n'))));
        // The scan saw the program's texts: the database creation alone has seven.
        QVERIFY2(calls >= 15, qPrintable(QString::number(calls)));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
