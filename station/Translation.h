#pragma once

class QCoreApplication;

namespace sekvar {

// Chooses the station's language from the system's locale: English where
// the system's language is English, Polish (the texts as written) anywhere
// else; Qt's own dialogs follow. The device window is not translated: it
// speaks Polish, as the device does.
void installStationTranslation(QCoreApplication& application);

}  // namespace sekvar
