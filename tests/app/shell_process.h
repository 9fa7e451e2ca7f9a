#pragma once
// Runs the Shell as its own process in a program directory of its own: the test shell, the platform
// library and the recording fake plug-ins, with a scripted scenario and a call log.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ShellRun {
    int exit_code = -1;
    bool crashed = false;
    // The process the run started (a program it starts in turn has another).
    qint64 process_id = 0;
    // Every plug-in call and platform message box, in order.
    QStringList log;
    // What the run wrote on standard output and standard error.
    QString output;
    // Present only when the start-up returned instead of ending the program.
    QMap<QString, QString> report;

    bool completed() const { return !report.isEmpty(); }
    bool logged(const QString& start) const;
    int count(const QString& start) const;
    // The lines of output that start with `start`.
    QStringList output_lines(const QString& start) const;
    // Position of the first line that starts with `start`, -1 when none.
    int position(const QString& start) const;
};

class ShellProcess {
public:
    ShellProcess();

    QString program_directory() const { return directory_.path(); }
    // The runtime directory of the run's single-instance mutex.
    QString runtime_directory() const { return runtime_.path(); }
    QString path(const QString& file_name) const { return directory_.filePath(file_name); }
    bool remove(const QString& file_name) const;
    bool write(const QString& file_name, const QByteArray& content) const;
    // Scripted answers of a fake function, used in order (the last repeats).
    void script(const QString& function, const QStringList& answers);
    // The database the fake connect plug-in connects to ("" = none).
    void use_database(const QString& name) { database_ = name; }
    // Root reads and searches everything whatever the permissions say: the runs drop the capabilities
    // that let it, so that a file's permissions keep the Shell out as they keep out an employee.
    void obey_file_permissions() { obey_file_permissions_ = true; }
    ShellRun run() const;

private:
    QTemporaryDir directory_;
    QTemporaryDir runtime_;
    QMap<QString, QStringList> script_;
    QString database_;
    bool obey_file_permissions_ = false;
};
