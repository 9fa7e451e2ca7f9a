#pragma once
// Tab control: pages stacked in one place; the window's own buttons choose the page, so no tab row
// is drawn and each page fills the whole control.
#include <QStackedWidget>
#include <QStringList>

#include "platform/units/unit.h"

namespace platform {

class TabControl : public QStackedWidget, public Unit {
    Q_OBJECT
public:
    TabControl(const QString& name, QWidget* parent);

    // Adds a page with a caption and returns it; units of the page are its children.
    QWidget* add_page(const QString& caption);
    QString page_caption(int page) const;
    // 0-based; out-of-range pages are ignored.
    void select_page(int page);
    int selected_page() const { return currentIndex(); }

    QWidget* make_copy(QWidget* parent) const override;

signals:
    void page_selected(platform::TabControl* source, int page);

private:
    QStringList captions_;
};

}  // namespace platform
