/*
 * Maps each effect to its WAV file name and plays it from the SE folder under the program data. It
 * also tells whether that folder and the file that gates sound are present.
 */
#include "SoundEffects.h"

#include "AppPaths.h"
#include "SoundPlayer.h"

#include <QFileInfo>

QString SoundEffectFile(SoundEffect effect) {
    switch (effect) {
    case SoundEffect::CorrectAnswer:
        return "correct_answer.wav";
    case SoundEffect::WrongAnswer:
        return "wrong_answer.wav";
    case SoundEffect::Lifeline1Click:
        return "lifeline1_click.wav";
    case SoundEffect::Lifeline2Click:
        return "lifeline2_click.wav";
    case SoundEffect::VoiceResult:
        return "voice_result.wav";
    case SoundEffect::SkipItem:
        return "skip_item.wav";
    }
    // Reached only for a value outside the enumerators; the empty name makes the path end at
    // "SE/".
    return {};
}

void PlaySoundEffect(SoundPlayer& player, bool soundOn, const AppPaths& paths, SoundEffect effect) {
    // The path is built as "SE/" followed by the file name, for example "SE/wrong_answer.wav".
    if (soundOn)
        player.Play(paths.ProgramData(QString(SoundFolderName) + '/' + SoundEffectFile(effect)));
}

bool SoundFolderPresent(const AppPaths& paths) {
    return QFileInfo(paths.ProgramData(SoundFolderName)).isDir();
}

bool SoundFilesPresent(const AppPaths& paths) {
    // Only the correct-answer file is checked; the other effects' files are not.
    return QFileInfo::exists(
        paths.ProgramData(QString(SoundFolderName) + '/' + SoundEffectFile(SoundEffect::CorrectAnswer)));
}
