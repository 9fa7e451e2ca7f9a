#pragma once
// Qt's own texts (standard buttons such as OK and Cancel, the texts of its standard dialogs) in
// Chinese, like the rest of the program and its plug-ins' dialogs, which run in the same process.

class QTranslator;

namespace shell {

// Installs Qt's Chinese translation from Qt's translations directory; the application owns it.
// nullptr when it is not there (the standard texts then stay English).
QTranslator* install_standard_translations();

}  // namespace shell
