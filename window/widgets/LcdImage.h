#pragma once

#include "panel/LcdText.h"

#include <QWidget>

#include <vector>

namespace sekvar {

// The text layer of the LCD: a one-pixel black frame and the texts of the last
// redraw, in black, on a transparent ground so the green panel shows through.
// It keeps what it was last told to draw and repaints only from that; it is
// changed only by draw(). Nothing is painted before the first draw(). It paints
// straight on the widget, so at a device pixel ratio above 1 the text is drawn
// at the device's resolution, in lcdFont().
//
// To assistive technology it is a static text named by its accessible name,
// whose text and description are the display's words as given by
// setSpokenText(); a screen reader reads the display from it and hears of
// every change of the words.
class LcdImage : public QWidget {
    Q_OBJECT
public:
    LcdImage(QWidget* parent, const QString& name, QRect geometry);

    // Replaces the whole layer: the frame and these texts.
    void draw(std::vector<LcdText> texts);

    // The display in words, as a screen reader reads it. A change replaces
    // the accessible description and tells assistive technology that the old
    // text was removed and the new one inserted, and emits spokenTextChanged;
    // the same words again tell nothing. Paints nothing.
    void setSpokenText(const QString& words);
    QString spokenText() const { return accessibleDescription(); }

    const std::vector<LcdText>& texts() const { return m_texts; }
    bool isDrawn() const { return m_drawn; }

signals:
    void spokenTextChanged(const QString& old, const QString& words);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<LcdText> m_texts;
    bool m_drawn = false;
};

}  // namespace sekvar
