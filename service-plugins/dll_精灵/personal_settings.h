#pragma once
// An employee's personal settings row in `gxsz`: the columns the settings dialog edits.
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

struct PersonalSettings {
    QString login_mode;      // 登陆模式: 主窗口最大化, 主窗口最小化 or anything else (normal)
    QString minimise_hides;  // 主窗口最小化: 是 = minimising hides the main window
    QString close_action;    // 主窗口关闭: 隐藏窗口, or anything else (ask to quit)
    QString menu_hidden;     // 菜单隐藏: 是 = the menu column starts hidden
    QString message_mode;    // 短消息方式: 1 = the refresh opens the short-message reminder
    QString theme;           // 界面主题: a jmzt 界面编号
};

struct SkinTheme {
    QString number;  // 界面编号
    QString name;    // 界面名称
};

// The employee's row as stored (empty texts when there is no row); nullopt when the query fails.
std::optional<PersonalSettings> read_personal_settings(int32_t connection, const QString& employee);

// Updates the employee's row, or inserts it when there is none. False when a statement fails.
bool save_personal_settings(int32_t connection, const QString& employee, const PersonalSettings& settings);

// The skin themes of jmzt by number; nullopt when the query fails.
std::optional<QList<SkinTheme>> read_skin_themes(int32_t connection);
