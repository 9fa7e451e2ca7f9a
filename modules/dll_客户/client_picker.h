#pragma once
// The choice of one client in 客户跟进 and 意向匹配: every client as "name（phone）", newest first; typing
// part of a name or number narrows the choices.
#include <QComboBox>

#include <cstdint>

namespace clients {

class ClientPicker : public QComboBox {
public:
    ClientPicker(int32_t connection, QWidget* parent);

    // The chosen client's id; 0 when the text names none.
    int client_id() const;
    void choose(int client_id);
};

}  // namespace clients
