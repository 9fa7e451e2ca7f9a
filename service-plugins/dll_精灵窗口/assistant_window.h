#pragma once
// The assistant window: a small tool window on top of the others that lists the employee's
// shortcuts. Its context menu commands the Shell through the Shell's callback label; its own hidden
// callback label takes the Shell's notifications (5: reload the shortcuts, 19: close).
#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;
class QMenu;

namespace platform {
class ListView;
}

class AssistantWindow : public QWidget {
    Q_OBJECT
public:
    AssistantWindow(int32_t shell_callback_label, int32_t connection, QString employee, QWidget* owner);

    int32_t callback_label_handle() const;
    // Refills the shortcut list; false when it cannot be read.
    bool reload_shortcuts();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void add_command(const QString& text, int command);
    void notified(int first, int second);

    int32_t shell_callback_label_;
    int32_t connection_;
    QString employee_;
    platform::ListView* shortcuts_;
    QLabel* callback_label_;
    QMenu* menu_;
};
