#pragma once
// What the listing windows share beside the module kit: buttons with names, and messages over a window.
#include <QString>

class QPushButton;
class QWidget;

namespace house_listings {

// A button that Enter does not press unless it is made the default.
QPushButton* named_button(const QString& text, const QString& name, QWidget* parent);

// Shows a warning or a notice over the window, titled like it.
void warn(QWidget* window, const QString& text);
void inform(QWidget* window, const QString& text);

}  // namespace house_listings
