#pragma once
// The assistant window: a small tool window of the main window that lists the employee's shortcuts
// with their pictures; a double-click opens one as the Shell's shortcuts panel does. Its context menu
// commands the Shell through the Shell's callback label; its own hidden callback label takes the
// Shell's notifications (5: reload the shortcuts, 19: close).
#include <QString>
#include <QWidget>

#include <cstdint>

class AssistantGeometry;
class QAction;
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
    // Refills the shortcut list and fits the window to it; false when it cannot be read.
    bool reload_shortcuts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* add_command(const QString& text, int command);
    void command_shell(int command);
    void show_refresh_state();
    void notified(int first, int second);
    void open_shortcut(int row);
    void fit_to_content();

    int32_t shell_callback_label_;
    int32_t connection_;
    QString employee_;
    platform::ListView* shortcuts_;
    QLabel* callback_label_;
    QMenu* menu_;
    QAction* pause_refresh_;
    QAction* resume_refresh_;
    // What the window last told the Shell about its refresh; the Shell refreshes when it starts.
    bool refreshing_ = true;
    AssistantGeometry* geometry_;
};
