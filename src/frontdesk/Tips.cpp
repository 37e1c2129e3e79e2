/*
 * Reads the tips file into one tip per line, shuffles the tips and deals them out one at a time.
 * ReadTipsFile sorts the file into Loaded, Missing or Corrupted; TipDeck keeps the shuffled list
 * and a shown count that outlives each new Deal.
 */
#include "Tips.h"

#include "Cp1252.h"
#include "ProgramSettings.h"
#include "RandomSource.h"
#include "RegularFile.h"

#include <algorithm>

bool ShowTipsOnDesignerOpen(const SettingsStore& store, bool firstRun) {
    // The "1" default makes a setting never stored count as on.
    return !firstRun && ReadProgramSetting(store, 1, ShowTipsStartupKey, "1") == 1;
}

QStringList SplitTipLines(QByteArrayView bytes) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const char c = bytes[at];
        if (c != '\r' && c != '\n') {
            ++at;
            continue;
        }
        // "a\r\nb\n\nc" gives "a", "b", "", "c"; an ending on the last line adds no empty line.
        lines.append(FromCp1252(bytes.sliced(start, at - start)));
        at += (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ? 2 : 1;
        start = at;
    }
    if (start < bytes.size())
        lines.append(FromCp1252(bytes.sliced(start)));
    return lines;
}

TipsFile ReadTipsFile(const QString& path) {
    if (path.isEmpty() || KindOfFile(path) == FileKind::Missing)
        return {TipsFileState::Missing, {}};
    const std::optional<QByteArray> bytes = ReadRegularFile(path, MaximumTipsFileSize);
    if (!bytes)
        return {TipsFileState::Corrupted, {}};
    QStringList tips = SplitTipLines(*bytes);
    // A file of zero bytes yields no lines and counts as Corrupted, not Missing.
    if (tips.isEmpty())
        return {TipsFileState::Corrupted, {}};
    return {TipsFileState::Loaded, tips};
}

void ShuffleStrings(QStringList& entries, RandomSource& random) {
    random.Reseed();
    const qsizetype count = entries.size();
    for (qsizetype i = 0; i < count; ++i) {
        // The product can round up to count - i for a draw just below 1.
        const auto j = std::min(count - 1, qsizetype((count - i) * random.Next()) + i);
        entries.swapItemsAt(i, j);
    }
}

QString TipDisplayText(const QString& tip) {
    QString text = tip;
    return text.replace('|', '\n');
}

void TipDeck::Deal(QStringList tips) {
    m_tips = std::move(tips);
    ShuffleStrings(m_tips, m_random);
}

QString TipDeck::NextTip() {
    if (m_tips.isEmpty())
        return {};
    // Since the count outlives Deal, a new deal no longer than the count already shown also goes
    // to the reshuffle and restarts at 1.
    if (m_shown < m_tips.size()) {
        ++m_shown;
    } else {
        // Every tip has been shown once, so a new round starts; no tip repeats within a round.
        ShuffleStrings(m_tips, m_random);
        m_shown = 1;
    }
    return TipDisplayText(m_tips[m_shown - 1]);
}
