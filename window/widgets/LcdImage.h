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
class LcdImage : public QWidget {
    Q_OBJECT
public:
    LcdImage(QWidget* parent, const QString& name, QRect geometry);

    // Replaces the whole layer: the frame and these texts.
    void draw(std::vector<LcdText> texts);

    const std::vector<LcdText>& texts() const { return m_texts; }
    bool isDrawn() const { return m_drawn; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<LcdText> m_texts;
    bool m_drawn = false;
};

}  // namespace sekvar
