#include "frmMainPictures.h"

#include <QImageReader>
#include <QLabel>

namespace QuizPictures {
QPixmap Picture(const QString& path, int size, qreal devicePixelRatio) {
    QImageReader reader(path);
    const int pixels = qRound(size * devicePixelRatio);
    // Vector pictures are drawn at the size asked for instead of scaling a small bitmap up.
    reader.setScaledSize(QSize(pixels, pixels));
    QPixmap picture = QPixmap::fromImage(reader.read());
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

void ShowPicture(QLabel& image, const QString& path, int size) {
    const QString shown = path + '@' + QString::number(size);
    if (image.property("picture").toString() == shown)
        return;
    image.setProperty("picture", shown);
    image.setPixmap(Picture(path, size, image.devicePixelRatioF()));
}
} // namespace QuizPictures
