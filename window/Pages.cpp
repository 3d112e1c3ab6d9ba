// The texts of the information pages, three read-only texts that the
// toolbar lays over the mimic.

#include "TForm1.h"

#include "window/widgets/TextPage.h"
#include "window/widgets/ToolBar.h"

#include <QFile>

namespace sekvar {

namespace {
QString pageText(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(resource));
    return QString::fromUtf8(file.readAll());
}
}  // namespace

void TForm1::loadPages()
{
    m_richEdit[1]->setPlainText(pageText(QStringLiteral(":/sekvar/pages/maker.txt")));
    m_richEdit[2]->setPlainText(pageText(QStringLiteral(":/sekvar/pages/simulator.txt")));
    m_richEdit[3]->setPlainText(pageText(QStringLiteral(":/sekvar/pages/device.txt")));
    // Each page is named by the toolbar button that opens it.
    for (int n = 1; n <= 3; ++n)
        m_richEdit[n]->setAccessibleName(m_speedButton[n]->accessibleName());
}

}  // namespace sekvar
