#pragma once
// The bulk text editor's letter-case changes. Letters change only within Windows-1252, the code
// page the database stores: a letter whose other case lies outside it (µ) stays as it is, so a
// changed text can always be saved.

#include <QString>
#include <QStringList>

enum class CaseMode { Sentence = 0, Upper = 1, Lower = 2, Title = 3, Toggle = 4 };

QString ToUpperCase(const QString& text);
QString ToLowerCase(const QString& text);
// The first letter or digit upper-cased, every other letter lower-cased, then EndWithPeriod.
QString ToSentenceCase(const QString& text);
// A character equal to its own upper-case form becomes lower case; every other becomes upper.
QString ToggleCase(const QString& text);
// The first letter or digit of every word upper-cased and the rest lower-cased, so "(hello)"
// becomes "(Hello)"; words are separated by white space only (space, tab, CR, LF), so
// "o'neil", "x-ray" and "a|b" are single words.
QString ToTitleCase(const QString& text);

// The text as it is when it ends with . , ; : ! ? ' or "; otherwise followed by ".".
QString EndWithPeriod(const QString& text);

// The exclusion list once its box loses the focus: without spaces or CR LF pairs, and every ","
// followed by one space ("a,an , of" becomes "a, an, of").
QString TidyExclusionList(const QString& list);

// One case change, set up once for a whole pass. With the exclusion on and a list holding at
// least one comma, the words between single spaces change one by one, excluded words keep their
// case, and the text ends with a period whatever the mode; otherwise the whole text changes.
class CaseChange {
public:
    CaseChange(CaseMode mode, bool exclusionOn, const QString& exclusionList);

    QString Apply(const QString& text) const;
    // True unless the word's lower-case form equals one of the pieces of the exclusion list split
    // at every ", ". Punctuation stays part of the word ("of," is not "of").
    bool IsNotExcluded(const QString& word) const;

private:
    CaseMode m_mode;
    bool m_byWords;
    QStringList m_excluded;
};
