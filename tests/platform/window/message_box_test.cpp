/*
 * Opens real modal message boxes and answers them from a timer, since the opening call blocks
 * until the box is closed. Each test arms answer_next_box first, then opens the box; the timer
 * fires inside the box's own event loop, copies what is shown into a SeenBox and clicks a button
 * or dismisses it. The test then compares both the returned answer and the recorded contents.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "orvanta_sdk.h"
#include "platform/text/gbk.h"
#include "platform/window/message_box.h"

namespace {

struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Waits for the next message box, records what it shows and answers it with `answer`
// (NoButton: closes it without choosing).
void answer_next_box(QMessageBox::StandardButton answer, SeenBox& seen) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    // `seen` is held by reference and written later, so it must outlive the box. The timer has no
    // parent and frees itself once it has answered.
    QObject::connect(poll, &QTimer::timeout, [poll, answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box is open yet, or another kind of modal widget is in front; try again at the next
        // tick.
        if (box == nullptr) return;
        // Stopped before answering, so that it cannot fire again for a later box. Deletion is
        // deferred because this code runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        // Copied before the answer, because the box may be gone once it closes.
        seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
        if (answer == QMessageBox::NoButton)
            box->reject();
        else
            box->button(answer)->click();
    });
    poll->start();
}

}  // namespace

TEST(MessageBox, FlagsChooseIconButtonsAndAnswer) {
    const QMessageBox::StandardButtons yes_no = QMessageBox::Yes | QMessageBox::No;
    const struct {
        uint32_t type;
        QMessageBox::StandardButton click;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        // What MessageBoxA must return, as opposed to `click`, the Qt button pressed to get it.
        int32_t answer;
    } cases[] = {
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, IDOK},
        {MB_OK | MB_ICONWARNING, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, IDOK},
        {MB_OK | MB_ICONERROR, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, IDOK},
        {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, IDOK},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, QMessageBox::Question, yes_no, IDYES},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, QMessageBox::Question, yes_no, IDNO},
    };
    for (const auto& c : cases) {
        SeenBox seen;
        answer_next_box(c.click, seen);
        // Named variables keep the GBK bytes alive for as long as the box is open.
        const QByteArray text = platform::to_gbk(QStringLiteral("另一登入ip客户地址：10.0.0.7"));
        const QByteArray caption = platform::to_gbk(QStringLiteral("信息："));
        EXPECT_EQ(MessageBoxA(0, text.constData(), caption.constData(), c.type), c.answer) << c.type;
        EXPECT_EQ(seen.text, QStringLiteral("另一登入ip客户地址：10.0.0.7"));
        EXPECT_EQ(seen.title, QStringLiteral("信息："));
        EXPECT_EQ(seen.icon, c.icon) << c.type;
        EXPECT_EQ(seen.buttons, c.buttons) << c.type;
    }
}

TEST(MessageBox, ClosingAYesNoBoxAnswersNoAndEmptyCaptionShowsTheApplication) {
    QApplication::setApplicationDisplayName(QStringLiteral("Orvanta"));
    SeenBox seen;
    // Dismisses the box without pressing either button; for a yes/no box that has to count as no.
    answer_next_box(QMessageBox::NoButton, seen);
    EXPECT_EQ(platform::message_box(nullptr, QStringLiteral("至少需要选中一个"), QString(), platform::MessageIcon::none,
                                    platform::MessageButtons::yes_no),
              platform::MessageAnswer::no);
    EXPECT_EQ(seen.title, QStringLiteral("Orvanta"));
}
