/*
 * Pairs each stacked page with a caption at the same index and passes on page changes as
 * page_selected. Both lists grow only in add_page, which keeps them in step.
 */
#include "platform/units/tab_control.h"

namespace platform {

TabControl::TabControl(const QString& name, QWidget* parent) : QStackedWidget(parent) {
    register_unit(this, name);
    connect(this, &QStackedWidget::currentChanged, this, [this](int page) { emit page_selected(this, page); });
}

QWidget* TabControl::add_page(const QString& caption) {
    auto* page = new QWidget(this);
    // The caption goes in first because adding the first page makes it current and emits
    // page_selected at once.
    captions_ << caption;
    addWidget(page);
    return page;
}

QString TabControl::page_caption(int page) const { return captions_.value(page); }

void TabControl::select_page(int page) {
    if (page >= 0 && page < count()) setCurrentIndex(page);
}

QWidget* TabControl::make_copy(QWidget* parent) const {
    auto* copy = new TabControl(objectName(), parent);
    copy->setGeometry(geometry());
    // Pages are recreated empty; their child units are not copied here.
    for (const QString& caption : captions_) copy->add_page(caption);
    return copy;
}

}  // namespace platform
