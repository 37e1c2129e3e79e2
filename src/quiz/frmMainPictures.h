#pragma once
// The quiz screen's pictures, compiled in from resources/quiz.qrc. They are scalable, so the
// small and the large status icons are the same pictures drawn at two sizes (ShowPicture).

namespace QuizPictures {
inline constexpr char PreviousEnabled[] = ":/quiz/arrow_previous.svg";
inline constexpr char PreviousDisabled[] = ":/quiz/arrow_previous_disabled.svg";
inline constexpr char NextEnabled[] = ":/quiz/arrow_next.svg";
inline constexpr char NextDisabled[] = ":/quiz/arrow_next_disabled.svg";
inline constexpr char LockClosed[] = ":/quiz/lock_closed.svg";
inline constexpr char LockOpen[] = ":/quiz/lock_open.svg";
inline constexpr char LoggedOut[] = ":/quiz/admin_logged_out.svg";
inline constexpr char LoggedIn[] = ":/quiz/admin_logged_in.svg";
inline constexpr char Home[] = ":/quiz/home.svg";
inline constexpr char SoundOn[] = ":/quiz/sound_on.svg";
inline constexpr char SoundOff[] = ":/quiz/sound_off.svg";
// Each mode icon offers the other mode.
inline constexpr char ToFullScreen[] = ":/quiz/screen_full.svg";
inline constexpr char ToNormalScreen[] = ":/quiz/screen_normal.svg";
inline constexpr const char* StatusSigns[4] = {":/quiz/sign_correct.svg", ":/quiz/sign_wrong.svg",
                                               ":/quiz/sign_dispute.svg", ":/quiz/sign_streak.svg"};

inline constexpr int IconSize = 16;
inline constexpr int SmallSignSize = 16;
inline constexpr int LargeSignSize = 24;

} // namespace QuizPictures
