// The look shown, put on the window's controls. Only what differs from what
// was painted last is touched, so a tick that changes nothing costs a few
// comparisons. Controls are shown before others are hidden, and the focus
// moves in between, so that it never wanders along controls as they hide.

#include "TForm1.h"

#include "window/widgets/LcdImage.h"
#include "window/widgets/Panel.h"
#include "window/widgets/PushButton.h"
#include "window/widgets/StaticText.h"
#include "window/widgets/TextPage.h"
#include "window/widgets/Visibility.h"

#include <cstring>

namespace sekvar {

namespace {

const QString& wordsText(ShapeWords words)
{
    static const QString none;
    static const QString lit = QString::fromUtf8("świeci");
    static const QString unlit = QString::fromUtf8("zgaszona");
    static const QString closed = QString::fromUtf8("załączony");
    static const QString open = QString::fromUtf8("wyłączony");
    static const QString present = QString::fromUtf8("napięcie obecne");
    static const QString absent = QString::fromUtf8("brak napięcia");
    switch (words) {
    case ShapeWords::None:
        return none;
    case ShapeWords::Lit:
        return lit;
    case ShapeWords::Unlit:
        return unlit;
    case ShapeWords::Closed:
        return closed;
    case ShapeWords::Open:
        return open;
    case ShapeWords::VoltagePresent:
        return present;
    case ShapeWords::NoVoltage:
        return absent;
    }
    return none;
}

// Each control of the array whose flag is `shown` now and was not painted so.
template <typename Controls, std::size_t N>
void showChanged(const Controls& controls, const std::array<bool, N>& now, std::array<bool, N>& painted, bool shown)
{
    // The flags compared at once (and inline, where operator== calls memcmp): most ticks change none.
    if (std::memcmp(now.data(), painted.data(), N) == 0)
        return;
    for (std::size_t n = 1; n < N; ++n) {
        if (now[n] == shown && painted[n] != shown) {
            setShown(controls[n], shown);
            painted[n] = shown;
        }
    }
}

}  // namespace

bool TForm1::pageOpen(const DeviceLook& look) { return look.pageShown[1] || look.pageShown[2] || look.pageShown[3]; }

void TForm1::paint()
{
    const DeviceLook& look = m_sim.shownLook();
    const std::array<bool, 4> pagesBefore = m_painted.pageShown;
    if (!pageOpen(m_painted) && pageOpen(look))
        m_focusBeforePage = focusWidget();
    paintShapes(look);
    paintShown(look, true);
    moveFocus(look, pagesBefore);
    paintShown(look, false);
    paintLcd(look);
}

void TForm1::paintShapes(const DeviceLook& look)
{
    if (sameShapes(look.shape, m_painted.shape))
        return;
    for (std::size_t n = 1; n < look.shape.size(); ++n) {
        const ShapeLook& now = look.shape[n];
        ShapeLook& painted = m_painted.shape[n];
        if (now == painted)
            continue;
        if (now.fill != painted.fill)
            m_shape[n]->setFill(now.fill);
        if (now.words != painted.words)
            m_shape[n]->setAccessibleDescription(wordsText(now.words));
        painted.fill = now.fill;
        painted.words = now.words;
    }
}

void TForm1::paintShown(const DeviceLook& look, bool shown)
{
    // Shapes alike in every way differ in nothing shown.
    if (!sameShapes(look.shape, m_painted.shape)) {
        for (std::size_t n = 1; n < look.shape.size(); ++n) {
            if (look.shape[n].shown == shown && m_painted.shape[n].shown != shown) {
                setShown(m_shape[n], shown);
                m_painted.shape[n].shown = shown;
            }
        }
    }
    showChanged(m_button, look.buttonShown, m_painted.buttonShown, shown);
    showChanged(m_panel, look.panelShown, m_painted.panelShown, shown);
    showChanged(m_richEdit, look.pageShown, m_painted.pageShown, shown);
    showChanged(m_staticText, look.lcdLabelShown, m_painted.lcdLabelShown, shown);
    if (look.lcdShown == shown && m_painted.lcdShown != shown) {
        setShown(m_image2, shown);
        m_painted.lcdShown = shown;
    }
}

void TForm1::moveFocus(const DeviceLook& look, const std::array<bool, 4>& pagesBefore)
{
    for (std::size_t n = 1; n <= 3; ++n) {
        if (look.pageShown[n] && !pagesBefore[n]) {
            m_richEdit[n]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (pageOpen(look) || !(pagesBefore[1] || pagesBefore[2] || pagesBefore[3]))
        return;
    // Back from the pages. A control that is hidden now (a breaker button
    // after a change of mode) cannot take the focus back; hiding the page
    // then passes it on.
    QWidget* back = m_focusBeforePage;
    if (back && isReachable(back) && back->isEnabled() && back->focusPolicy() != Qt::NoFocus)
        back->setFocus(Qt::OtherFocusReason);
    m_focusBeforePage = nullptr;
}

void TForm1::paintLcd(const DeviceLook& look)
{
    // The look shown may be another one than the last painted (the present
    // one and the device's own), so a redraw is known by its texts.
    if (look.lcdDrawn != m_painted.lcdDrawn || look.lcdTexts != m_painted.lcdTexts) {
        m_image2->draw(look.lcdTexts);
        m_painted.lcdTexts = look.lcdTexts;
        m_painted.lcdDrawn = true;
    }
    if (look.lcdWords.text() != m_painted.lcdWords.text()) {
        m_painted.lcdWords = look.lcdWords;
        m_image2->setSpokenText(QString::fromStdString(look.lcdWords.text()));
    }
}

}  // namespace sekvar
