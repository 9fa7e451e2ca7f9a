#pragma once
// 已读统计: per notice how many of the staff have read it; for the chosen notice, who has read it and
// when, and who has not.
#include <QDialog>

#include "module_kit/module_context.h"

namespace module_kit {
class RecordTable;
}

namespace notices {

class ReadStatisticsDialog : public QDialog {
public:
    explicit ReadStatisticsDialog(const module_kit::ModuleContext& context);

    void load();

private:
    void show_readers();

    module_kit::ModuleContext context_;
    module_kit::RecordTable* notices_;
    module_kit::RecordTable* readers_;
    module_kit::RecordTable* others_;
};

// "3/26（12%）": readers of staff, with the share in whole percent.
QString read_share_text(int readers, int staff);

}  // namespace notices
