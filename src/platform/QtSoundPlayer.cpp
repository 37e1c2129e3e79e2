#include "QtSoundPlayer.h"

#include <QFileInfo>
#include <QUrl>

void QtSoundPlayer::Play(const QString& source) {
    // Without an audio device isPlaying() never turns false, so stop unconditionally.
    m_effect.stop();
    QUrl url;
    if (source.startsWith("qrc:"))
        url = QUrl(source);
    else if (QFileInfo(source).isFile())
        url = QUrl::fromLocalFile(source);
    else
        return;
    m_effect.setSource(url);
    m_effect.play();
}
