#pragma once
// The program's sound effects: WAV files in the folder "SE" beside the program.

#include <QString>

class AppPaths;
class SoundPlayer;

enum class SoundEffect { CorrectAnswer, WrongAnswer, Lifeline1Click, Lifeline2Click, VoiceResult, SkipItem };

inline constexpr char SoundFolderName[] = "SE";

// "correct_answer.wav", ...
QString SoundEffectFile(SoundEffect effect);

// Plays the effect's file when sound is on; a missing file plays nothing.
void PlaySoundEffect(SoundPlayer& player, bool soundOn, const AppPaths& paths, SoundEffect effect);

// The folder "SE" beside the program: without it there is nothing to switch on.
bool SoundFolderPresent(const AppPaths& paths);
// Sound can be switched on only while "SE/correct_answer.wav" is there.
bool SoundFilesPresent(const AppPaths& paths);
