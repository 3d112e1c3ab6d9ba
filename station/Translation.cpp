/*
 * Makes English or Polish the default locale by the system's language, then loads Qt's own texts
 * for that language and, for English alone, the station's.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sekvar {

namespace {

void install(QCoreApplication& application, const QString& file, const QString& folder)
{
    // The translator must outlive this call once installed, so the application owns it; one whose
    // file fails to load is deleted, and those texts stay as written.
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void installStationTranslation(QCoreApplication& application, const QLocale& system)
{
    const bool english = system.language() == QLocale::English;
    const QLocale language(english ? QLocale::English : QLocale::Polish,
                           english ? QLocale::AnyTerritory : QLocale::Poland);
    QLocale::setDefault(language);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    install(application, english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_pl"), qtFolder);
    if (english)
        install(application, QStringLiteral("sekvar-station_en"), QStringLiteral(":/sekvar/translations"));
}

}  // namespace sekvar
