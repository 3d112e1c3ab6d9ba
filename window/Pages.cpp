// The information pages: three read-only texts laid over the mimic, and the
// way back to the operator station. Showing a page changes no state: the
// tick goes on beneath it and the front panel stays in use. The keyboard
// focus goes to the page that opens and, on the way back, to the control that
// had it before; it moves there before the controls it leaves are hidden, so
// that it never wanders along the controls as they hide.

#include "TForm1.h"

#include "window/widgets/Panel.h"
#include "window/widgets/PushButton.h"
#include "window/widgets/TextPage.h"
#include "window/widgets/ToolBar.h"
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
    // Each page is named by the toolbar button that opens it.
    for (int n = 1; n <= 3; ++n)
        m_richEdit[n]->setAccessibleName(m_speedButton[n]->accessibleName());
}

bool TForm1::pageShown() const
{
    for (int n = 1; n <= 3; ++n) {
        if (!m_richEdit[n]->isHidden())
            return true;
    }
    return false;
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
    if (!pageShown())
        m_focusBeforePage = focusWidget();
    setShown(page, true);
    page->setFocus(Qt::OtherFocusReason);
    for (int n = 1; n <= 3; ++n) {
        if (m_richEdit[n] != page)
            setShown(m_richEdit[n], false);
    }
    showOperatorStation(false);
    showBreakerButtons(false);
}

int TForm1::shownPage() const
{
    for (int n = 1; n <= 3; ++n) {
        if (!m_richEdit[n]->isHidden())
            return n;
    }
    return 0;
}

void TForm1::showInformationPage(int page)
{
    if (page == 0)
        SpeedButton4Click();
    else
        showPage(m_richEdit.at(static_cast<std::size_t>(page)));
}

void TForm1::SpeedButton1Click() { showPage(m_richEdit[1]); }
void TForm1::SpeedButton2Click() { showPage(m_richEdit[2]); }
void TForm1::SpeedButton3Click() { showPage(m_richEdit[3]); }

void TForm1::SpeedButton4Click()
{
    const bool fromPage = pageShown();
    setShown(m_panel[1], true);
    showOperatorStation(true);
    showBreakerButtons(!m_state.AutoMode);
    // A control that is hidden now (a breaker button after a change of mode)
    // cannot take the focus back; hiding the page then passes it on.
    QWidget* back = m_focusBeforePage;
    if (fromPage && back && isReachable(back) && back->isEnabled() && back->focusPolicy() != Qt::NoFocus)
        back->setFocus(Qt::OtherFocusReason);
    m_focusBeforePage = nullptr;
    for (int n = 1; n <= 3; ++n)
        setShown(m_richEdit[n], false);
}

}  // namespace sekvar
