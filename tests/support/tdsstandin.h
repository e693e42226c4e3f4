#pragma once

// The SQL Server stand-in for tests: a small TDS server on 127.0.0.1 backed by SQLite files
// (tests/tdsserver), run as a child process for the lifetime of this object. It reads its commands from
// its standard input and ends when that closes, so it never outlives the test, even one that crashes.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TdsStandIn {
public:
    enum class Mode { Normal, Silent };

    explicit TdsStandIn(Mode mode = Mode::Normal);
    ~TdsStandIn();
    TdsStandIn(const TdsStandIn&) = delete;
    TdsStandIn& operator=(const TdsStandIn&) = delete;

    // Starts the server and waits until it listens; false with a reason when it does not within a few
    // seconds.
    bool start(QString* error);
    // Closes the server's standard input and waits for it to end; true when it ended by itself.
    bool stop();

    quint16 port() const { return serverPort; }
    // The SERVER value of an ODBC connection string: "127.0.0.1,<port>".
    QString host() const;
    QString adminUser() const { return QStringLiteral("sa"); }
    QString adminPassword() const { return password; }
    // The folder holding the server's catalogue and one SQLite file per database; removed with this object.
    QString dataDir() const { return dataDirectory.path(); }
    qint64 processId() const { return process.processId(); }
    // The interpreter, and the environment in which "-m hvtds" finds the server's package.
    static QString pythonExecutable();
    static QProcessEnvironment serverEnvironment();

    // Silent: new connections are accepted and never answered. Normal: they are served again.
    bool setMode(Mode mode, QString* error);
    // The next `count` statements whose text matches `pattern` (a regular expression, case-insensitive) make
    // the server close that client's connection instead of answering.
    bool dropConnectionOnNext(int count, const QString& pattern, QString* error);
    // How many statements the clients had executed so far (SQL batches, prepared and cursor statements),
    // or only those whose text matches `pattern`; -1 with a reason when the server did not answer.
    int statementCount(QString* error, const QString& pattern = QString());

private:
    bool command(const QString& line, QString* error, QByteArray* answer = nullptr);
    bool readLine(int timeoutMs, QByteArray* line);

    Mode startMode;
    QString password;
    QTemporaryDir dataDirectory;
    QProcess process;
    quint16 serverPort = 0;
};
