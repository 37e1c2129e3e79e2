#include "GiftFormat.h"

#include "GiftSyntax.h"

namespace {

bool HasHtmlCharacters(const QString& text) {
    return text.contains('<') || text.contains('&');
}

// Plain GIFT is read with Moodle's auto-format, where "<" and "&" start markup, so texts with
// them, formatting, titled or several review pages are written as HTML.
bool NeedsHtml(const OutgoingItem& item) {
    if (HasFormatting(item.question) || HasHtmlCharacters(PlainFromRich(item.question)))
        return true;
    // "->" in an answer would make a matching question of it, and a leading "%" a weight; HTML
    // writes them as "-&gt;" and "&#37;".
    for (const QString& choice : item.choices)
        if (HasHtmlCharacters(choice) || choice.contains(u"->") || choice.trimmed().startsWith(u'%'))
            return true;
    if (item.reviews.size() > 1)
        return true;
    for (const RichPage& page : item.reviews)
        if (!page.title.isEmpty() || HasFormatting(page.body) || HasHtmlCharacters(PlainFromRich(page.body)))
            return true;
    return false;
}

class ItemWriter {
public:
    explicit ItemWriter(const OutgoingItem& item) : m_item(item), m_html(NeedsHtml(item)) {}

    QString Write() const {
        QString question = Text(m_item.question);
        QString prefix = m_html ? "[html]" : "";
        // A plain question that looked like a comment, a category or a format marker would be
        // read as one.
        if (!m_html && (question.startsWith(u"//") || question.startsWith(u'$') || question.startsWith(u'[')))
            prefix = "[moodle]";
        if (m_item.kind == OutgoingKind::Statement)
            return prefix + question + " {" + (m_item.statementTrue ? "TRUE" : "FALSE") + Feedback() + "}\n";
        QString answers = "{\n";
        for (int n = 1; n <= 4; ++n)
            answers +=
                QString("\t%1%2\n").arg(n == m_item.right ? '=' : '~').arg(Choice(m_item.choices[n - 1]));
        if (!m_item.reviews.isEmpty())
            answers += '\t' + Feedback() + '\n';
        answers += '}';
        const qsizetype gap = question.indexOf(GapMark);
        if (gap < 0)
            return prefix + question + ' ' + answers + '\n';
        return prefix + question.left(gap) + answers + question.mid(gap + 1) + '\n';
    }

private:
    QString Text(const RichText& rich) const {
        return GiftEscape(m_html ? HtmlFromRich(rich) : PlainFromRich(rich, u"\n"));
    }

    QString Choice(const QString& choice) const {
        QString text = Text(RichFromPlain(choice.trimmed()));
        if (m_html && text.startsWith(u'%'))
            text.replace(0, 1, "&\\#37;");
        return text;
    }

    QString Feedback() const {
        if (m_item.reviews.isEmpty())
            return {};
        return "####" +
               (m_html ? GiftEscape(HtmlFromPages(m_item.reviews)) : Text(m_item.reviews.first().body));
    }

    const OutgoingItem& m_item;
    bool m_html = false;
};

} // namespace

QByteArray WriteGift(const QList<OutgoingItem>& items, QList<ReportNote>& notes) {
    QString out;
    for (const OutgoingItem& item : items) {
        if (item.staticChoiceD)
            NoteChange(notes, item, "static choice D written as the text it shows; other tools may move it");
        out += ItemWriter(item).Write() + '\n';
    }
    return out.toUtf8();
}
