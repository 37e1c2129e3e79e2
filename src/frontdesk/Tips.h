#pragma once
// The tips of "TIPOFDAY.TIP" beside the program and the order they are shown in. Plain logic:
// no window reads the file or shuffles by itself.

#include <QString>
#include <QStringList>

class RandomSource;
class SettingsStore;

inline constexpr char TipsFileName[] = "TIPOFDAY.TIP";
// Far more tips than anyone reads; a larger file is not read.
inline constexpr qint64 MaximumTipsFileSize = qint64(4) << 20;
// The option in section "General" that the Tip of the Day's check box edits.
inline constexpr char ShowTipsStartupKey[] = "ShowTipsStartup";

// Whether the Designer Page shows the tips as it opens: the option is on (it is by default) and
// this is not the program's first run, which has enough to show already.
bool ShowTipsOnDesignerOpen(const SettingsStore& store, bool firstRun);

enum class TipsFileState { Loaded, Missing, Corrupted };

struct TipsFile {
    TipsFileState state = TipsFileState::Missing;
    QStringList tips; // one per line, empty lines included; empty unless Loaded
};

// Windows-1252 text, one tip per line. Lines end in CR LF, a lone LF or a lone CR, and the last
// may have no ending. A text without any line (no bytes at all) gives nothing.
QStringList SplitTipLines(QByteArrayView bytes);

// An empty path or nothing there is Missing; a file that cannot be read, is not a regular file
// (a FIFO, a device), is larger than MaximumTipsFileSize or holds no line is Corrupted.
TipsFile ReadTipsFile(const QString& path);

// Re-seeds the source, then swaps each position with one drawn uniformly from itself to the end.
void ShuffleStrings(QStringList& entries, RandomSource& random);

// The tip as shown: every "|" a line break, so "||" leaves an empty line between paragraphs.
QString TipDisplayText(const QString& tip);

// The tips in shuffled order and the number of the one shown (0 before the first). The number
// outlives a new deal, so the next opening of the window carries on counting.
class TipDeck {
public:
    explicit TipDeck(RandomSource& random) : m_random(random) {}

    // Takes the tips in a fresh shuffle; the number shown stays.
    void Deal(QStringList tips);
    // The next tip's display text; after the last one the tips are shuffled again and the
    // count starts over at 1. Empty when the deck holds no tips.
    QString NextTip();

    int Shown() const { return m_shown; }
    const QStringList& Tips() const { return m_tips; }

private:
    RandomSource& m_random;
    QStringList m_tips;
    int m_shown = 0;
};
