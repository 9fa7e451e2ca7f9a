#pragma once
// One listing's details: its fields, editable and saved with the version they were read at; its status
// with 变更状态; its follow-ups and viewings, each listed with an add action. The search window and a
// double-click in the desktop panel open it.
#include <QByteArray>
#include <QDialog>

#include <cstdint>

#include "listing_search.h"
#include "listing_store.h"

class QLabel;
class QTabWidget;

namespace module_kit {
class RecordTable;
}

namespace house_listings {

class ListingForm;

class ListingDialog : public QDialog {
public:
    ListingDialog(int32_t connection, QByteArray token, const Listing& listing, QWidget* parent);

    // Whether anything of the listing was written while the window was open.
    bool changed() const { return changed_; }

    void reject() override;

private:
    QWidget* fields_page();
    QWidget* records_page(RecordKind kind);
    void show_listing();
    // Reads the listing again; false when it is gone.
    bool reload();
    void load_records(RecordKind kind);
    void save();
    void change_status();
    void add_record(RecordKind kind);

    int32_t connection_;
    QByteArray token_;
    Listing listing_;
    bool changed_ = false;
    QTabWidget* tabs_;
    ListingForm* form_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* agent_ = nullptr;
    QLabel* listed_ = nullptr;
    module_kit::RecordTable* follow_ups_ = nullptr;
    module_kit::RecordTable* viewings_ = nullptr;
};

// The window's title for a listing: "房源 " and its code.
QString listing_title(const QString& code);

}  // namespace house_listings
