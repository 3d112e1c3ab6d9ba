// The information pages: three read-only texts laid over the mimic, and the
// way back to the operator station. Showing a page changes no state: the
// tick goes on beneath it and the front panel stays in use.

#include "TForm1.h"

#include "window/widgets/Panel.h"
#include "window/widgets/PushButton.h"
#include "window/widgets/TextPage.h"
#include "window/widgets/Visibility.h"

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
}

// Hides or shows the signalling strip and every operator button but the
// breaker buttons, which follow the mode on the way back.
void TForm1::showOperatorStation(bool shown)
{
    setShown(m_panel[2], shown);
    setShown(m_panel[3], shown);
    for (int n = 11; n <= 18; ++n)
        setShown(button(n), shown);
}

void TForm1::showPage(TextPage* page)
{
    showOperatorStation(false);
    showBreakerButtons(false);
    for (int n = 1; n <= 3; ++n)
        setShown(m_richEdit[n], m_richEdit[n] == page);
}

void TForm1::SpeedButton1Click() { showPage(m_richEdit[1]); }
void TForm1::SpeedButton2Click() { showPage(m_richEdit[2]); }
void TForm1::SpeedButton3Click() { showPage(m_richEdit[3]); }

void TForm1::SpeedButton4Click()
{
    for (int n = 1; n <= 3; ++n)
        setShown(m_richEdit[n], false);
    setShown(m_panel[1], true);
    showOperatorStation(true);
    showBreakerButtons(!m_state.AutoMode);
}

}  // namespace sekvar
