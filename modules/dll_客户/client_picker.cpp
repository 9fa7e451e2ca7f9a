/*
 * Fills an editable combo box once, at construction, with clients whose ids are kept as item data;
 * the text in the box decides which client counts as chosen. If the search fails, the list stays
 * empty.
 */
#include "client_picker.h"

#include <QCompleter>
#include <QLineEdit>

#include "client_store.h"

namespace clients {

ClientPicker::ClientPicker(int32_t connection, QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("客户"));
    setEditable(true);
    // Enter must not add the typed text as an item, which would have no client id.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(15);
    if (const std::optional<std::vector<ClientRecord>> found = search_clients(connection, {}))
        for (const ClientRecord& client : *found)
            addItem(QStringLiteral("%1（%2）").arg(client.fields.name, client.fields.phone), client.id);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    lineEdit()->setPlaceholderText(QStringLiteral("输入姓名或电话"));
    // Adding the first item selects it, so the choice is cleared again here.
    setCurrentIndex(-1);
}

// The whole label must match; part of a name gives 0.
int ClientPicker::client_id() const {
    const int index = findText(currentText());
    return index >= 0 ? itemData(index).toInt() : 0;
}

void ClientPicker::choose(int client_id) { setCurrentIndex(findData(client_id)); }

}  // namespace clients
