#pragma once
// A write past the user's file-size limit (ulimit -f) sends SIGXFSZ, which by default ends the
// program with the unsaved work. Ignored, the write fails with EFBIG instead and is reported
// like a full disk.

#include <csignal>

inline void ReportWritesPastFileSizeLimitAsErrors() {
    std::signal(SIGXFSZ, SIG_IGN);
}
