#pragma once
// A user's double-click as item views see it: a click, then a second press that arrives as a
// double-click (QTest::mouseDClick alone sends only the second half).
#include <QTest>
#include <QWidget>

inline void double_click(QWidget* target, QPoint at) {
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
}
