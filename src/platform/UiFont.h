#pragma once
// The program's UI font. The windows were laid out for Segoe UI, which Windows has; elsewhere the
// program uses the desktop's own UI font instead of asking for a font the system lacks.

#include <QFont>

inline constexpr char WindowsUiFontFamily[] = "Segoe UI";

// The UI font at the size.
QFont UiFont(qreal points);
