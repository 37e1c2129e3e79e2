#pragma once
// How far a long import has come, told to whoever shows it, and the way for that caller to stop
// the import: its callback returns false. A stopped import adds nothing.

#include <QtGlobal>
#include <functional>

class ImportProgress {
public:
    // Called with 0 to 1000 (per mille of the whole import) whenever that figure moves on.
    using Callback = std::function<bool(int permille)>;

    ImportProgress() = default;
    explicit ImportProgress(Callback callback) : m_callback(std::move(callback)) {}

    // The steps that follow fill the part of the whole from `fromPermille` to `toPermille`.
    void Phase(int fromPermille, int toPermille);
    // `done` of the phase's `total` steps are done. False once the caller asked to stop, and ever after.
    bool Step(qint64 done, qint64 total);
    bool Stopped() const { return m_stopped; }

private:
    Callback m_callback;
    int m_from = 0;
    int m_to = 1000;
    int m_told = -1;
    bool m_stopped = false;
};
