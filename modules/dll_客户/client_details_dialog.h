#pragma once
// One client: the details (edited and saved against the version read, so that a change by someone
// else in between is refused, not overwritten), the follow-ups with the means to add one, and the
// listings that match the client's requirements.
#include <QDialog>

#include "client_store.h"
#include "module_kit/module_context.h"

class QLabel;
class QTabWidget;

namespace module_kit {
class RecordTable;
}

namespace clients {

class ClientForm;
class MatchedListings;

enum class DetailsPage { details = 0, follow_ups = 1, matches = 2 };

class ClientDetailsDialog : public QDialog {
public:
    ClientDetailsDialog(const module_kit::ModuleContext& context, const ClientRecord& client,
                        DetailsPage page = DetailsPage::details);

private:
    QWidget* details_page();
    QWidget* follow_ups_page();
    void save();
    void add_follow_up();
    void load_follow_ups();
    // Shows the record as read: the form, the agent and time, the matches.
    void show_record();

    module_kit::ModuleContext context_;
    ClientRecord client_;
    QTabWidget* tabs_;
    ClientForm* form_ = nullptr;
    QLabel* registered_ = nullptr;
    module_kit::RecordTable* follow_ups_ = nullptr;
    MatchedListings* matches_;
};

// Opens the client's details window; false, without a window, when there is no such client.
bool open_client(const module_kit::ModuleContext& context, int id, DetailsPage page = DetailsPage::details);

}  // namespace clients
