/*
 * Lets the user choose a client and see the listings that fit that client's stored requirements.
 * The match button, a choice in the picker and the return from the client's details all lead to
 * match(), which reads the client from the database anew and passes its fields to the
 * MatchedListings widget. The picker's client_id() is the only link between the two, and a value
 * of zero or less counts as no client.
 */
#include "match_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "client_details_dialog.h"
#include "client_picker.h"
#include "client_store.h"
#include "matched_listings.h"
#include "module_kit/module_window.h"
#include "platform/window/message_box.h"

namespace clients {

MatchWindow::MatchWindow(const module_kit::ModuleContext& context)
    : context_(context),
      picker_(new ClientPicker(context.connection, this)),
      matches_(new MatchedListings(context.connection, this)) {
    setObjectName(QStringLiteral("意向匹配"));
    setWindowTitle(QStringLiteral("意向匹配"));
    auto* match_button = new QPushButton(QStringLiteral("匹配"), this);
    match_button->setObjectName(QStringLiteral("匹配"));
    match_button->setDefault(true);
    connect(match_button, &QPushButton::clicked, this, &MatchWindow::match);
    connect(picker_, &QComboBox::activated, this, &MatchWindow::match);
    auto* client = new QPushButton(QStringLiteral("客户资料"), this);
    client->setObjectName(QStringLiteral("客户资料"));
    connect(client, &QPushButton::clicked, this, [this] {
        if (picker_->client_id() <= 0) return;
        open_client(context_, picker_->client_id());
        // The list is built again once open_client returns, so requirements saved in the meantime
        // count at once.
        match();
    });
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("客户："), this));
    top->addWidget(picker_, 1);
    top->addWidget(match_button);
    top->addWidget(client);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(matches_, 1);
    layout->addWidget(buttons);
    // setCurrentIndex does not emit activated, so match() is called here directly. With an empty
    // picker it is skipped, because it would raise its message box before the window is shown.
    if (picker_->count() > 0) {
        picker_->setCurrentIndex(0);
        match();
    }
    module_kit::dress_dialog(*this, QSize(760, 480));
}

void MatchWindow::match() {
    const std::optional<ClientRecord> client =
        picker_->client_id() > 0 ? read_client(context_.connection, picker_->client_id()) : std::nullopt;
    // Covers both no chosen client and a client that could not be read. Clearing first keeps the
    // previous client's matches from standing behind the message.
    if (!client) {
        matches_->clear();
        platform::message_box(this, QStringLiteral("请从列表中选择“客户”。"), windowTitle(),
                              platform::MessageIcon::information, platform::MessageButtons::ok);
        return;
    }
    matches_->show_for(client->fields);
}

}  // namespace clients
