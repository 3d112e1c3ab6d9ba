#pragma once

#include <QImage>
#include <QWidget>

namespace sekvar {

// A fixed picture drawn unscaled from the top-left corner, at its logical size
// when its device pixel ratio is above 1. It only shows; clicks go to whatever
// lies beneath it.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, QRect geometry, const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

// The picture stored at path ("name.png"), or, for a screen whose device pixel
// ratio is above 1, its variant drawn at twice the size ("name@2x.png") with a
// device pixel ratio of 2, where there is one.
QImage pictureFor(const QString& path, qreal devicePixelRatio);

}  // namespace sekvar
