/*
 * Runs the window of one client, whose record is held in client_ as last read from the database.
 * open_client() reads that record and shows the window modally. show_record() spreads client_ over
 * the title, the form and the matches; save() goes the other way, from the form through
 * check_client_input() to update_client(), and then reads the record again. The follow-ups are
 * loaded apart from this, at the start and after one has been added.
 */
#include "client_details_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "client_form.h"
#include "follow_up_dialog.h"
#include "matched_listings.h"
#include "module_kit/module_window.h"
#include "module_kit/record_table.h"
#include "platform/window/message_box.h"

using module_kit::Cell;

namespace clients {

// The page builders create form_, registered_ and follow_ups_, which are null until then, so both
// must run before show_record() and load_follow_ups() use them.
ClientDetailsDialog::ClientDetailsDialog(const module_kit::ModuleContext& context, const ClientRecord& client,
                                         DetailsPage page)
    : context_(context),
      client_(client),
      tabs_(new QTabWidget(this)),
      matches_(new MatchedListings(context.connection, this)) {
    setObjectName(QStringLiteral("客户详情"));
    setWindowTitle(QStringLiteral("客户 ") + client_.fields.name);
    tabs_->setObjectName(QStringLiteral("选择夹_客户"));
    // The tabs must be added in the order of the DetailsPage values (0 details, 1 follow-ups, 2
    // matches), because the page asked for is cast straight to a tab index below.
    tabs_->addTab(details_page(), QStringLiteral("客户资料"));
    tabs_->addTab(follow_ups_page(), QStringLiteral("跟进记录"));
    // matches_ was created as a child of the dialog; the page's layout takes it over, so it is
    // shown and hidden with its tab.
    auto* matches_page = new QWidget(this);
    (new QVBoxLayout(matches_page))->addWidget(matches_);
    tabs_->addTab(matches_page, QStringLiteral("意向匹配"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(close);
    show_record();
    load_follow_ups();
    tabs_->setCurrentIndex(int(page));
    module_kit::dress_dialog(*this, QSize(760, 480));
}

// Besides returning the page, sets form_ and registered_ for show_record() and save(). The form
// starts out blank here.
QWidget* ClientDetailsDialog::details_page() {
    auto* page = new QWidget(this);
    form_ = new ClientForm(read_districts(context_.connection), page);
    registered_ = new QLabel(page);
    registered_->setObjectName(QStringLiteral("登记信息"));
    auto* save = new QPushButton(QStringLiteral("保存修改"), page);
    save->setObjectName(QStringLiteral("保存修改"));
    connect(save, &QPushButton::clicked, this, &ClientDetailsDialog::save);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(registered_, 1);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(form_);
    layout->addStretch();
    layout->addLayout(buttons);
    return page;
}

QWidget* ClientDetailsDialog::follow_ups_page() {
    auto* page = new QWidget(this);
    follow_ups_ = new module_kit::RecordTable(
        QStringLiteral("跟进记录"), {QStringLiteral("日期"), QStringLiteral("跟进人"), QStringLiteral("内容")}, page);
    auto* add = new QPushButton(QStringLiteral("添加跟进…"), page);
    add->setObjectName(QStringLiteral("添加跟进"));
    connect(add, &QPushButton::clicked, this, &ClientDetailsDialog::add_follow_up);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(follow_ups_, 1);
    layout->addLayout(buttons);
    return page;
}

// Used for the first display and again after a save. The title is set anew because the name may
// have been edited, and the matches follow the stored requirements, not what is being typed.
void ClientDetailsDialog::show_record() {
    setWindowTitle(QStringLiteral("客户 ") + client_.fields.name);
    form_->set_fields(client_.fields);
    // Both values go into one arg() call, so a "%2" within the agent's name would stay as it is
    // and not take the time.
    registered_->setText(QStringLiteral("经纪人：%1　登记时间：%2").arg(client_.agent_name, client_.created.left(16)));
    matches_->show_for(client_.fields);
}

// An empty fault means success at each stage: first the check of the fields, then the database's
// answer.
void ClientDetailsDialog::save() {
    const std::variant<ClientFields, QString> checked = check_client_input(form_->input());
    QString fault = std::holds_alternative<QString>(checked) ? std::get<QString>(checked) : QString();
    // update_client() may be reached only when the check passed, since std::get<ClientFields>
    // throws if the variant holds a message.
    if (fault.isEmpty())
        fault = update_client(context_.connection, context_.token, client_.id, client_.version,
                              std::get<ClientFields>(checked));
    // The form keeps what was typed, and client_ keeps its version, so another attempt is again
    // measured against the record as first read.
    if (!fault.isEmpty()) {
        platform::message_box(this, fault, windowTitle(), platform::MessageIcon::warning, platform::MessageButtons::ok);
        return;
    }
    // Brings in the version now stored, which the next save from this window has to send. If this
    // read fails, the old record stays on show, but the update has already succeeded and is
    // reported as such.
    if (const std::optional<ClientRecord> saved = read_client(context_.connection, client_.id)) {
        client_ = *saved;
        show_record();
    }
    platform::message_box(this, QStringLiteral("已保存。"), windowTitle(), platform::MessageIcon::information,
                          platform::MessageButtons::ok);
}

// exec() blocks until the dialog closes; the list is read again only if it was accepted. The name
// passed is the stored one, not an unsaved edit.
void ClientDetailsDialog::add_follow_up() {
    FollowUpDialog dialog(context_, client_.id, client_.fields.name);
    if (dialog.exec() == QDialog::Accepted) load_follow_ups();
}

// Narrows the filter to this client and leaves its other fields at their defaults. A failed read
// gives an empty table without a message.
void ClientDetailsDialog::load_follow_ups() {
    FollowUpFilter filter;
    filter.client_id = client_.id;
    std::vector<module_kit::Record> records;
    for (const FollowUp& follow_up : read_follow_ups(context_.connection, filter).value_or(std::vector<FollowUp>{}))
        records.push_back({follow_up.id, {Cell{follow_up.date}, Cell{follow_up.employee_name}, Cell{follow_up.note}}});
    follow_ups_->set_records(records);
}

// True means that the window was shown and has been closed again, whether or not anything was
// saved.
bool open_client(const module_kit::ModuleContext& context, int id, DetailsPage page) {
    const std::optional<ClientRecord> client = read_client(context.connection, id);
    if (!client) return false;
    ClientDetailsDialog dialog(context, *client, page);
    dialog.exec();
    return true;
}

}  // namespace clients
