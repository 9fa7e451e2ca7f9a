/*
 * Lets an employee edit the personal settings through six combo boxes and saves them on OK. Each
 * box shows a readable text and carries the value to be stored as item data. The constructor fills
 * the boxes and selects the entries for the settings passed in; chosen() collects the item data
 * again, and accept() saves it. Settings are not read from the database here, so the caller has to
 * supply them together with the themes.
 */
#include "personal_settings_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/window/dialog_frame.h"
#include "platform/window/message_box.h"

namespace {

// The text is what the user sees and can be reworded freely; the value is what goes into gxsz and
// what select_value() searches for.
struct Choice {
    QString text;
    QString value;
};

void add_choices(QComboBox* box, const QList<Choice>& choices) {
    for (const Choice& choice : choices) box->addItem(choice.text, choice.value);
}

// Selects the choice stored as `value`; an empty value selects `empty_value`, an unknown one
// `other_value`.
void select_value(QComboBox* box, const QString& value, const QString& empty_value, const QString& other_value) {
    // findData() gives -1 for a value not in the box. For the close action, an empty value selects
    // 隐藏窗口, while an unknown "x" is not found and falls back to 退出. Both fallbacks must be among
    // the choices, or the box ends up with nothing selected.
    const int found = box->findData(value.isEmpty() ? empty_value : value);
    box->setCurrentIndex(found >= 0 ? found : box->findData(other_value));
}

// These strings are compared with the stored column values, so altering one makes rows saved
// earlier count as unknown.
const QString yes = QStringLiteral("是");
const QString no = QStringLiteral("否");
const QString maximised = QStringLiteral("主窗口最大化");
const QString minimised = QStringLiteral("主窗口最小化");
const QString normal = QStringLiteral("正常");
const QString hide_window = QStringLiteral("隐藏窗口");
const QString ask_to_quit = QStringLiteral("退出");
const QString open_reminder = QStringLiteral("1");
const QString no_reminder = QStringLiteral("0");
const QString default_theme = QStringLiteral("0");

}  // namespace

PersonalSettingsDialog::PersonalSettingsDialog(int32_t connection, QString employee, const PersonalSettings& settings,
                                               const QList<SkinTheme>& themes, QWidget* parent)
    : QDialog(parent), connection_(connection), employee_(std::move(employee)) {
    setObjectName(QStringLiteral("对话框_个性设置"));
    setWindowTitle(QStringLiteral("个性设置"));
    auto* layout = new QVBoxLayout(this);
    // Must exist before the first add_choice_row(), which adds its row to it.
    form_ = new QFormLayout;
    layout->addLayout(form_);

    login_mode_ = add_choice_row(QStringLiteral("组合框_登陆模式"), QStringLiteral("登录后主窗口"));
    add_choices(login_mode_, {{maximised, maximised}, {minimised, minimised}, {normal, normal}});
    // The two fallbacks differ: an employee without a stored mode sees maximised, one with an
    // unrecognised mode sees normal.
    select_value(login_mode_, settings.login_mode, maximised, normal);

    minimise_hides_ = add_choice_row(QStringLiteral("组合框_主窗口最小化"), QStringLiteral("最小化时隐藏主窗口"));
    add_choices(minimise_hides_, {{yes, yes}, {no, no}});
    // The choices must be in the box already, since the selection is made by searching them; each
    // row here follows that order.
    select_value(minimise_hides_, settings.minimise_hides, no, no);

    close_action_ = add_choice_row(QStringLiteral("组合框_主窗口关闭"), QStringLiteral("关闭主窗口时"));
    add_choices(close_action_,
                {{QStringLiteral("隐藏窗口"), hide_window}, {QStringLiteral("询问是否退出"), ask_to_quit}});
    select_value(close_action_, settings.close_action, hide_window, ask_to_quit);

    menu_hidden_ = add_choice_row(QStringLiteral("组合框_菜单隐藏"), QStringLiteral("启动时隐藏菜单栏"));
    add_choices(menu_hidden_, {{yes, yes}, {no, no}});
    // An empty value selects 是, unlike the minimise setting above, where it selects 否.
    select_value(menu_hidden_, settings.menu_hidden, yes, no);

    message_mode_ = add_choice_row(QStringLiteral("组合框_短消息方式"), QStringLiteral("新短消息"));
    add_choices(message_mode_,
                {{QStringLiteral("自动打开提醒窗口"), open_reminder}, {QStringLiteral("不自动打开"), no_reminder}});
    select_value(message_mode_, settings.message_mode, no_reminder, no_reminder);

    theme_ = add_choice_row(QStringLiteral("组合框_界面主题"), QStringLiteral("界面主题（下次登录生效）"));
    for (const SkinTheme& theme : themes) theme_->addItem(theme.name, theme.number);
    // An empty theme is treated as number 0, which also gets an entry of its own below if the list
    // lacks it.
    const QString theme = settings.theme.isEmpty() ? default_theme : settings.theme;
    // A theme number without a jmzt row stays selectable, so that OK does not change it unasked.
    if (theme_->findData(theme) < 0) theme_->addItem(theme, theme);
    // The search cannot fail here, because the step above has added the number if it was absent.
    theme_->setCurrentIndex(theme_->findData(theme));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("按钮组"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    platform::frame_dialog(*this, parent);
    platform::fix_dialog_size(*this);
}

// The rows appear in the order of the calls. The box belongs to the dialog, so callers keep a
// plain pointer.
QComboBox* PersonalSettingsDialog::add_choice_row(const QString& name, const QString& label) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    form_->addRow(label, box);
    return box;
}

PersonalSettings PersonalSettingsDialog::chosen() const {
    // The values are matched to the members by position, so this order must follow the declaration
    // of PersonalSettings; with six QString members the compiler would not notice a swap.
    return PersonalSettings{login_mode_->currentData().toString(),   minimise_hides_->currentData().toString(),
                            close_action_->currentData().toString(), menu_hidden_->currentData().toString(),
                            message_mode_->currentData().toString(), theme_->currentData().toString()};
}

void PersonalSettingsDialog::accept() {
    // Writes all six values, not just changed ones. For an employee without a row, OK therefore
    // stores the defaults shown, and an unrecognised value is replaced by the fallback that was
    // selected for it.
    if (!save_personal_settings(connection_, employee_, chosen())) {
        platform::message_box(this, QStringLiteral("个性设置保存失败，请稍后再试。"), windowTitle(),
                              platform::MessageIcon::warning, platform::MessageButtons::ok);
        // The dialog stays open with the choices intact, so the user can press OK again.
        return;
    }
    QDialog::accept();
}
