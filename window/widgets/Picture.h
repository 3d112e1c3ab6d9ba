#pragma once

#include <QImage>
#include <QWidget>

namespace sekvar {

// A fixed picture drawn unscaled from the top-left corner. It only shows;
// clicks go to whatever lies beneath it.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, QRect geometry, const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

}  // namespace sekvar
