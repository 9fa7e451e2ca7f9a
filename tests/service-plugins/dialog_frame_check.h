#pragma once
// What every dialog of the plug-ins must look like once it is shown: modal, a title bar without
// minimise and maximise buttons, wide enough for its title, and no child cut by the dialog's edge or
// squeezed below the size its text needs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/window/dialog_frame.h"

namespace service_plugin_tests {

inline void expect_framed_and_unclipped(QWidget& dialog) {
    const QString title = dialog.windowTitle();
    EXPECT_TRUE(dialog.isModal()) << qPrintable(title);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << qPrintable(title);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << qPrintable(title);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << qPrintable(title);
    EXPECT_FALSE(title.isEmpty());
    EXPECT_GE(dialog.width(), platform::title_bar_width(title, QApplication::font("QMdiSubWindowTitleBar")))
        << qPrintable(title);
    const QRect inside = dialog.rect();
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        // Qt's own parts of a composite widget (a spin box's line edit) are sized by that widget.
        if (!child->isVisible() || child->isWindow() || child->objectName().startsWith(QLatin1String("qt_"))) continue;
        const bool shows_text =
            qobject_cast<QLabel*>(child) != nullptr || qobject_cast<QAbstractButton*>(child) != nullptr ||
            qobject_cast<QLineEdit*>(child) != nullptr || qobject_cast<QComboBox*>(child) != nullptr;
        if (!shows_text) continue;
        const QRect place(child->mapTo(&dialog, QPoint(0, 0)), child->size());
        EXPECT_TRUE(inside.contains(place))
            << qPrintable(title) << ": " << qPrintable(child->objectName()) << " sticks out of the dialog";
        const QSize needed = child->minimumSizeHint();
        EXPECT_GE(child->width(), needed.width()) << qPrintable(title) << ": " << qPrintable(child->objectName());
        EXPECT_GE(child->height(), needed.height()) << qPrintable(title) << ": " << qPrintable(child->objectName());
    }
}

}  // namespace service_plugin_tests
