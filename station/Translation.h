#pragma once

#include <QLocale>

class QCoreApplication;

namespace sekvar {

// Chooses the station's language from the system's locale: English where
// the system's language is English, Polish (the texts as written) anywhere
// else; Qt's own dialogs follow. The device window is not translated: it
// speaks Polish, as the device does. The translators are the application's
// children.
void installStationTranslation(QCoreApplication& application, const QLocale& system = QLocale::system());

}  // namespace sekvar
