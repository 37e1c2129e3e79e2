#include "CaptionLayout.h"

#include "DrawingSurface.h"
#include "MarkupParser.h"

namespace {

class Pen {
public:
    Pen(DrawingSurface& surface, bool wordWrap) : m_surface(surface), m_wordWrap(wordWrap) {}

    void NewLine(const TextStyle& style) {
        Flush();
        m_position.rx() = 0;
        m_position.ry() += m_surface.LineHeight(style);
    }

    void DrawSegment(QStringView text, const TextStyle& style) {
        if (!m_wordWrap) {
            Draw(text, style);
            Flush();
            return;
        }
        qsizetype wordStart = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // CR LF counts as one LF; a CR on its own is an ordinary character.
            const bool crLf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
            if (!crLf && c != u' ' && c != u'\t' && c != u'\n')
                continue;
            const QStringView word = text.sliced(wordStart, i - wordStart);
            const int wordWidth = word.isEmpty() ? 0 : m_surface.TextWidth(word, style);
            FitCheck(wordWidth, style);
            Draw(word, style);
            if (crLf || c == u'\n')
                NewLine(style);
            else
                Draw(text.sliced(i, 1), style);
            if (crLf)
                ++i;
            wordStart = i + 1;
        }
        if (wordStart < text.size()) {
            const QStringView word = text.sliced(wordStart);
            const int wordWidth = m_surface.TextWidth(word, style);
            FitCheck(wordWidth, style);
            Draw(word, style); // the pen stays at its end: the next piece goes on from here
        }
        Flush();
    }

private:
    // A word that would end on or past the right edge starts a new line first.
    void FitCheck(int wordWidth, const TextStyle& style) {
        if (m_position.x() + wordWidth >= m_surface.ClientWidth())
            NewLine(style);
    }

    // Texts that follow one another on a line are drawn as one run, a line's words and blanks in
    // one call. The pen goes to the end of the run measured in one piece, as it is drawn: words
    // measured apart are rounded one by one, and their sum drifts from where the drawn run ends,
    // leaving a gap or an overlap before the next bold or coloured piece.
    void Draw(QStringView text, const TextStyle& style) {
        if (text.isEmpty())
            return;
        if (m_run.isEmpty()) {
            m_run = text;
            m_runStart = m_position;
            m_runStyle = style;
        } else {
            m_run = QStringView(m_run.data(), text.data() + text.size() - m_run.data());
        }
        m_position.rx() = m_runStart.x() + m_surface.TextWidth(m_run, m_runStyle);
    }

    void Flush() {
        if (m_run.isEmpty())
            return;
        m_surface.DrawText(m_runStart, m_run, m_runStyle);
        m_run = {};
    }

    DrawingSurface& m_surface;
    const bool m_wordWrap;
    QPoint m_position;
    QStringView m_run; // drawn so far on this line of the segment, not yet handed to the surface
    QPoint m_runStart;
    TextStyle m_runStyle;
};

} // namespace

QString RenderCaption(DrawingSurface& surface, const QString& caption, const TextStyle& baseStyle,
                      bool wordWrap) {
    surface.Clear();
    const ParsedCaption parsed = ParseMarkup(caption, baseStyle);
    Pen pen(surface, wordWrap);
    for (const MarkupPiece& piece : parsed.Pieces) {
        if (piece.Kind == MarkupPieceKind::LineBreak)
            pen.NewLine(piece.Style);
        else
            pen.DrawSegment(piece.Text, piece.Style);
    }
    return parsed.PlainCaption;
}
