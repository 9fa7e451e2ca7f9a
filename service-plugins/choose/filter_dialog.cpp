/*
 * Shows the given pages as tabs and stores their choices on OK. addTab puts each page under the
 * tab widget, so the dialog owns the pages from then on and the caller must not delete them. The
 * overridden accept checks and saves before it lets QDialog close; the connection and employee
 * number are kept for that moment.
 */
#include "filter_dialog.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "filter_page.h"
#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

FilterDialog::FilterDialog(int32_t connection, const QString& employee, const std::vector<FilterPage*>& pages,
                           QWidget* parent)
    : QDialog(parent), connection_(connection), employee_(employee), pages_(pages), tabs_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("筛选"));
    setWindowTitle(QStringLiteral("筛选"));
    for (FilterPage* page : pages_) tabs_->addTab(page, page->caption());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FilterDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FilterDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    resize(480, 400);
    platform::frame_dialog(*this, parent);
}

void FilterDialog::accept() {
    // All pages are checked before the first is stored, so a page without a checked column stops
    // OK before anything is written.
    for (FilterPage* page : pages_) {
        if (!page->chosen_columns().empty()) continue;
        tabs_->setCurrentWidget(page);
        platform::message_box(this, QStringLiteral("请至少选择一个显示字段。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    for (FilterPage* page : pages_) {
        // A page whose choice equals its loaded scheme is skipped, so OK does not turn an
        // unaltered default scheme into an own copy.
        if (!page->changed()) continue;
        if (!save_own_scheme(connection_, page->function_code(), employee_, page->chosen_columns())) {
            tabs_->setCurrentWidget(page);
            platform::message_box(this, QStringLiteral("显示方案保存失败。"), windowTitle(),
                                  platform::MessageIcon::warning, platform::MessageButtons::ok);
            return;
        }
    }
    QDialog::accept();
}
