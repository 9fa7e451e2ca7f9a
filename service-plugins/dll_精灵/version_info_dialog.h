#pragma once
// 版本信息: the program's plug-ins and modules with the version each reports; a file that is missing,
// cannot be loaded or reports no version is marked.
#include <QDialog>

#include "program_files.h"

class VersionInfoDialog : public QDialog {
    Q_OBJECT
public:
    VersionInfoDialog(const QList<ProgramFile>& files, QWidget* parent);
};

// The state of a file as the window shows it.
QString state_text(FileState state);
