#pragma once
// 意向匹配: the listings on offer that match the requirements of a client chosen here.
#include <QDialog>

#include "module_kit/module_context.h"

namespace clients {

class ClientPicker;
class MatchedListings;

class MatchWindow : public QDialog {
public:
    explicit MatchWindow(const module_kit::ModuleContext& context);

    // Lists the matches of the chosen client; says so when the text names no client.
    void match();

private:
    module_kit::ModuleContext context_;
    ClientPicker* picker_;
    MatchedListings* matches_;
};

}  // namespace clients
