#pragma once
// The personal settings dialog: edits the employee's `gxsz` row and saves it on OK.
#include <QDialog>
#include <QList>

#include <cstdint>

#include "personal_settings.h"

class QComboBox;
class QFormLayout;

class PersonalSettingsDialog : public QDialog {
    Q_OBJECT
public:
    PersonalSettingsDialog(int32_t connection, QString employee, const PersonalSettings& settings,
                           const QList<SkinTheme>& themes, QWidget* parent);

    // The settings as chosen in the dialog.
    PersonalSettings chosen() const;

    void accept() override;

private:
    QComboBox* add_choice_row(const QString& name, const QString& label);

    int32_t connection_;
    QString employee_;
    QFormLayout* form_;
    QComboBox* login_mode_;
    QComboBox* minimise_hides_;
    QComboBox* close_action_;
    QComboBox* menu_hidden_;
    QComboBox* message_mode_;
    QComboBox* theme_;
};
