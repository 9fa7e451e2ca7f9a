#pragma once
// Where the assistant window stands and how large it is. Until the employee moves or resizes it, it
// fits its content and stands beside its owner, the main window, following the owner as it moves or
// changes size. Once he has, it stays where he put it; that place is remembered per employee in the
// settings file and restored at his next login while it still lies on a screen.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <optional>

#include "assistant_memory.h"

class QWidget;

class AssistantGeometry : public QObject {
public:
    // `owner` may be null: the window then stands in the corner of the primary screen.
    AssistantGeometry(QWidget* window, QWidget* owner, QString settings_file, QString employee);

    // The client size the content asks for: taken unless the employee sized the window himself.
    void set_content_size(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore_remembered();
    void resize_window(QSize size);
    void place_beside_owner();
    void geometry_settled();
    void remember();

    QWidget* window_;
    QPointer<QWidget> owner_;
    QString settings_file_;
    QString employee_;
    std::optional<RememberedPlace> remembered_;
    bool restore_tried_ = false;
    bool chosen_by_employee_ = false;  // moved or resized by him, or restored from his last place
    bool sized_by_employee_ = false;
    // Set by the window's own moves and resizes: the geometry reached when they settle is the
    // program's, whatever the window manager made of it, and not a choice of the employee.
    bool settling_ = true;
    QRect settled_;
    QTimer settle_timer_;
    QTimer owner_timer_;
};
