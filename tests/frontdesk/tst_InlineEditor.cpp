// The inline title and author editor that the database manager and the Properties window share:
// where it floats, and seeded sequences of edits, keys and focus moves against a small model of
// which label is edited, what the box holds and what was confirmed.
#include "InlineEditor.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QVBoxLayout>

namespace {
struct Confirmation {
    QString label;
    QString typed;
    bool operator==(const Confirmation&) const = default;
};

// A window with a title and an author label, a box elsewhere and an OK button that takes an open
// edit along. A confirmed text goes into its label as typed.
struct EditorFixture {
    QDialog window;
    QLabel* title = new QLabel("Capitals", &window);
    QLabel* author = new QLabel("Ann", &window);
    QLineEdit* other = new QLineEdit(&window);
    QPushButton* ok = new QPushButton("OK", &window);
    InlineEditor* editor = new InlineEditor(window, {ok});
    QList<Confirmation> confirmations;
    int opened = 0;
    int closed = 0;
    int okClicks = 0;

    EditorFixture() {
        title->setObjectName("title");
        author->setObjectName("author");
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{title, author, other, ok})
            layout->addWidget(control);
        ok->setDefault(true);
        QObject::connect(editor, &InlineEditor::confirmed, [this](QLabel* label, const QString& typed) {
            confirmations.append({label->objectName(), typed});
            label->setText(typed);
        });
        QObject::connect(editor, &InlineEditor::opened, [this] { ++opened; });
        QObject::connect(editor, &InlineEditor::closed, [this] { ++closed; });
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }
    QPlainTextEdit* Box() const { return editor->findChild<QPlainTextEdit*>("txtEditText"); }
};
} // namespace

class tst_InlineEditor : public QObject {
    Q_OBJECT

private slots:
    void floatsOverTheLabel() {
        EditorFixture fixture;
        fixture.editor->Edit(*fixture.title, "Capitals", 45, 2);
        QVERIFY(fixture.editor->isVisible());
        QCOMPARE(fixture.editor->geometry().topLeft(), fixture.title->pos() - QPoint(4, 4));
        QCOMPARE(fixture.editor->width(), fixture.title->width() + 8);
        QCOMPARE(fixture.Box()->textCursor().selectedText(), "Capitals");
        QVERIFY(fixture.Box()->hasFocus());
        const QList<QLabel*> texts = fixture.editor->findChildren<QLabel*>();
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](QLabel* label) {
            return label->isVisible() && label->text() == "Hit Enter key to confirm";
        }));
        const int twoLines = fixture.Box()->height();
        fixture.editor->Edit(*fixture.author, "Ann", 30);
        QCOMPARE(fixture.editor->geometry().topLeft(), fixture.author->pos() - QPoint(4, 4));
        QVERIFY(fixture.Box()->height() < twoLines);
    }

    // Another window taking the focus, as a message box does, leaves the edit open.
    void anotherWindowKeepsTheEdit() {
        EditorFixture fixture;
        fixture.editor->Edit(*fixture.author, "Ann", 30);
        QLineEdit elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        elsewhere.setFocus();
        QVERIFY(elsewhere.hasFocus());
        QCOMPARE(fixture.editor->EditedLabel(), fixture.author);
        elsewhere.close();
        fixture.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        QCOMPARE(fixture.editor->EditedLabel(), fixture.author);
        QTest::keyClicks(fixture.Box(), "Bo");
        QTest::keyClick(fixture.Box(), Qt::Key_Enter);
        QCOMPARE(fixture.confirmations, (QList<Confirmation>{{"author", "Bo"}}));
    }

    void sequences_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void sequences() {
        QFETCH(quint32, seed);
        EditorFixture fixture;
        QRandomGenerator random(seed);
        QLabel* open = nullptr;
        QString text;
        bool selected = false; // the whole text, as an edit starts
        int maxLength = 0;
        QList<Confirmation> confirmations;
        const auto confirm = [&] {
            confirmations.append({open->objectName(), text});
            open = nullptr;
        };
        for (int step = 0; step < 120; ++step) {
            const QString where = QString("seed %1, step %2").arg(seed).arg(step);
            switch (random.bounded(10)) {
            case 0:
            case 1: { // opens over a label, dropping an edit still open
                open = random.bounded(2) ? fixture.title : fixture.author;
                maxLength = 3 + random.bounded(5);
                text = QString("ab").left(random.bounded(3));
                selected = true;
                fixture.editor->Edit(*open, text, maxLength, 1 + random.bounded(2));
                break;
            }
            case 2:
            case 3: { // typed where the cursor is, at the end; keys past the limit are refused
                if (!open)
                    break;
                const QString typed = QStringList{"x", "yz", "hello", " "}[random.bounded(4)];
                QTest::keyClicks(fixture.Box(), typed);
                text = ((selected ? QString() : text) + typed).left(maxLength);
                selected = false;
                break;
            }
            case 4:
                if (!open)
                    break;
                QTest::keyClick(fixture.Box(), random.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
                confirm();
                break;
            case 5:
                if (!open)
                    break;
                QTest::keyClick(fixture.Box(), Qt::Key_Escape);
                open = nullptr;
                break;
            case 6: // the focus goes elsewhere in the window
                fixture.other->setFocus(Qt::MouseFocusReason);
                open = nullptr;
                break;
            case 7: // to the button that takes the edit along
                fixture.ok->setFocus(Qt::TabFocusReason);
                break;
            case 8: // the window closes, keeping the edit
                fixture.editor->Confirm();
                if (open)
                    confirm();
                break;
            default:
                fixture.editor->Drop();
                open = nullptr;
            }

            QVERIFY2(fixture.editor->EditedLabel() == open, qPrintable(where));
            QVERIFY2(fixture.editor->isVisible() == bool(open), qPrintable(where));
            if (open)
                QVERIFY2(fixture.Box()->toPlainText() == text, qPrintable(where));
            QVERIFY2(fixture.confirmations == confirmations, qPrintable(where));
            QVERIFY2(fixture.opened - fixture.closed == int(bool(open)), qPrintable(where));
            QVERIFY2(fixture.window.isVisible() && fixture.okClicks == 0, qPrintable(where));
        }
        QVERIFY(confirmations.size() >= 5);
    }
};

QTEST_MAIN(tst_InlineEditor)
#include "tst_InlineEditor.moc"
