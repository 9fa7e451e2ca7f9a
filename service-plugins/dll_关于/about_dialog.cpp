/*
 * Builds a modal box of stacked labels: a bold title, the version and the library licences, closed
 * by one OK button. The constructor takes title and version from the caller and assembles
 * everything else itself. licence_text() turns the static table into one block of text, and
 * labelled() gives each label an object name and lets its text be selected.
 */
#include "about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/window/dialog_frame.h"

namespace {

struct LibraryLicence {
    const char* library;
    const char* licence;
};

constexpr LibraryLicence licences[] = {
    {"Qt 6", "LGPL-3.0"},
    {"MariaDB Connector/C", "LGPL-2.1"},
    {"libsodium", "ISC"},
    {"OpenSSL", "Apache-2.0"},
};

QString licence_text() {
    QString text = QStringLiteral("本程序使用以下程序库：");
    // Each entry brings its own leading line feed, so the heading and four entries make five lines
    // with no blank one at the end.
    for (const LibraryLicence& entry : licences)
        text += QStringLiteral("\n%1 — %2").arg(QLatin1String(entry.library), QLatin1String(entry.licence));
    return text;
}

QLabel* labelled(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(const QString& title, const QString& version) {
    setObjectName(QStringLiteral("about_dialog"));
    setWindowTitle(QStringLiteral("关于") + title);

    auto* layout = new QVBoxLayout(this);
    QLabel* title_label = labelled(title, "about_title", this);
    QFont title_font = title_label->font();
    title_font.setBold(true);
    // Scales whatever size the label already has: 10 points become 14.
    title_font.setPointSizeF(title_font.pointSizeF() * 1.4);
    title_label->setFont(title_font);
    layout->addWidget(title_label);
    layout->addWidget(labelled(QStringLiteral("版本 %1").arg(version), "about_version", this));
    layout->addWidget(labelled(licence_text(), "about_licences", this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("about_ok"));
    ok->setText(QStringLiteral("确定"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    platform::frame_dialog(*this);
    platform::fix_dialog_size(*this);
}
