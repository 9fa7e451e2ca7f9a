/*
 * Creates buttons that can be found by object name and shows messages titled like the window they
 * belong to.
 */
#include "window_parts.h"

#include <QPushButton>

#include "platform/window/message_box.h"

namespace house_listings {

QPushButton* named_button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default from the start and would take Enter when focused;
    // callers that want Enter set it afterwards.
    button->setAutoDefault(false);
    return button;
}

// The window is dereferenced for its title, so it must not be null.
void warn(QWidget* window, const QString& text) {
    platform::message_box(window, text, window->windowTitle(), platform::MessageIcon::warning,
                          platform::MessageButtons::ok);
}

void inform(QWidget* window, const QString& text) {
    platform::message_box(window, text, window->windowTitle(), platform::MessageIcon::information,
                          platform::MessageButtons::ok);
}

}  // namespace house_listings
