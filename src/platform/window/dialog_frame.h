#pragma once
// How every dialog of the program and its plug-ins sits on the screen: owned by the window it is
// about, centred on it, modal, with a title bar that offers only closing, and sized by its layout so
// that neither its contents nor its title are cut.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QDialog;
class QWidget;

namespace platform {

// The window dialogs belong to when their caller names none: set by the program once its main
// window exists (nullptr clears it).
void set_application_window(QWidget* window);
QWidget* application_window();

// The owner of a dialog opened now: the modal dialog in front, else the application window while it
// is shown and not minimised; nullptr when there is none (the dialog is centred on the screen).
QWidget* dialog_owner();

// Window flags of a dialog: a title and a close button, no minimise or maximise button; kept above
// other windows while popups that are (see popup_stack.h) are shown, so that they cannot cover it.
Qt::WindowFlags dialog_flags();

// The least window width at which a title bar shows title whole in font: the text and room for the
// window manager's icon, close button and borders.
int title_bar_width(const QString& title, const QFont& font);

// Where a window of size goes to be centred on owner_frame, moved inside available where it would
// stick out (its top-left corner stays on the available area when it is larger).
QPoint centred_position(const QRect& owner_frame, const QSize& size, const QRect& available);

// Gives dialog its owner (dialog_owner() for nullptr), the dialog flags, application modality and a
// least size from its layout and title. Called once its contents and title are set; Qt centres a
// dialog on its owner when it is shown.
void frame_dialog(QDialog& dialog, QWidget* owner = nullptr);

// Fixes a framed dialog's size at its present one (its layout's at least): for dialogs whose contents
// cannot use more room, so that window managers offer no maximise button either.
void fix_dialog_size(QDialog& dialog);

// The same for a window that is not a QDialog: flags, owner, modality and its place centred on its
// owner (or on the screen).
void frame_dialog_window(QWidget& window, QWidget* owner = nullptr);

}  // namespace platform
