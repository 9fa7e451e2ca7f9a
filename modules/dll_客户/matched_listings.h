#pragma once
// The listings that match one client's requirements, as the details window's 意向匹配 page and the
// 意向匹配 window show them: the requirements in words, the listings (sortable, counted), and a
// read-only view of the chosen listing.
#include <QWidget>

#include <cstdint>

#include "client_requirements.h"

class QLabel;

namespace module_kit {
class RecordTable;
}

namespace clients {

class MatchedListings : public QWidget {
public:
    MatchedListings(int32_t connection, QWidget* parent);

    // Lists the listings matching the requirements.
    void show_for(const ClientFields& requirements);
    void clear();
    module_kit::RecordTable* listings() const { return listings_; }

private:
    int32_t connection_;
    QLabel* requirements_;
    module_kit::RecordTable* listings_;
};

// Shows one listing read-only; false, without a dialog, when there is no such listing.
bool show_listing(int32_t connection, int id);

}  // namespace clients
