/*
 * Shows one schedule entry in a small window: start time and title in bold, the content wrapped
 * below, and a button that closes it.
 */
#include "reminder_popup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ReminderPopup::ReminderPopup(const ScheduleEntry& entry) {
    // Qt deletes the object once it is closed, so it must be created with new, and a plain pointer
    // to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("日程提醒"));
    setWindowTitle(QStringLiteral("日程提醒"));
    auto* heading = new QLabel(QStringLiteral("%1  %2").arg(entry.start_time, entry.title), this);
    heading->setObjectName(QStringLiteral("提醒标题"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* content = new QLabel(entry.content, this);
    content->setObjectName(QStringLiteral("提醒内容"));
    content->setWordWrap(true);
    auto* dismiss = new QPushButton(QStringLiteral("知道了"), this);
    connect(dismiss, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(dismiss);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(content);
    layout->addLayout(buttons);
    resize(300, 140);
}
