#pragma once
// What the installer writes with its boxes as they first stand, relative to the installation
// folder, sorted.

#include "ManualPages.h"

#include <QStringList>

inline QStringList DefaultInstallationFiles() {
    QStringList files{"MC Veltrom",
                      "MCV Files/db_vezuder.mcv",
                      "SE/correct_answer.wav",
                      "SE/lifeline1_click.wav",
                      "SE/lifeline2_click.wav",
                      "SE/skip_item.wav",
                      "SE/voice_result.wav",
                      "SE/wrong_answer.wav",
                      "TIPOFDAY.TIP",
                      "veltrom-sound.so"};
    for (const QString& page : ManualFiles())
        files.append("manual/" + page);
    files.sort();
    return files;
}
