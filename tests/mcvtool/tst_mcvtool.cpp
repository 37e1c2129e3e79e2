// Runs the mcvtool binary on files in a temporary folder.

#include "DatabaseFile.h"
#include "FileFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The result of one tool run. exitCode -1 stands for a run that Tool abandoned.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// The ways readCommands damages a made sample. The data rows carry them as int.
enum Damage { Intact, CutTo100Bytes, CountZero, LastRecordCut, NulInTitle };

// Builds one item object with exactly the keys make expects. Leaving one of them out is what the
// makeRefusesBadJson rows test.
QJsonObject Item(const QString& question, const QStringList& choices, int correct, int mode,
                 const QString& reviews) {
    return {{"question", question},
            {"choices", QJsonArray::fromStringList(choices)},
            {"correct", correct},
            {"mode", mode},
            {"reviews", reviews}};
}

// Texts whose outer blanks, CR LF and non-ASCII Windows-1252 characters must all survive.
QJsonObject Sample() {
    // The third item is blank throughout, and its correct and mode values are the two ends of the
    // signed 16-bit range. A round trip must keep both extremes.
    return {{"title", "Café quiz"},
            {"password", "s€cret"},
            {"securityQuestion", "First pet?"},
            {"securityAnswer", "Rex"},
            {"author", "Zoë"},
            {"created", "2024-05-01"},
            {"items",
             QJsonArray{Item("  What costs 5 €?  ", {"a", " b", "c ", "‰ œ Ž"}, 2, 0, "line 1\r\nline 2\r\n"),
                        Item("\r\nTrue?", {"True", "False", "", ""}, 1, 1, " "),
                        Item("", {"", "", "", ""}, -32768, 32767, "")}}};
}

class TestMcvTool : public QObject {
    Q_OBJECT

private:
    // Emptied and recreated by init before every test.
    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A run the tool does not finish by itself (killed by a signal, or still running after ten
    // seconds) gives exit code -1.
    Run Tool(const QStringList& args, const std::function<void()>& inChild = {}) const {
        // setChildProcessModifier runs inChild in the child process before the tool starts. Any
        // limit set there applies to the tool alone, not to the test.
        QProcess process;
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(MCVTOOL_PATH, args);
        // Ten seconds bounds a tool that blocks, for example by opening a fifo that has no writer.
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Fails the running test when the file cannot be opened or the write comes up short.
    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray ReadFile(const QString& name) const { return ReadBytes(Path(name)); }

    // A good database file made by the tool from the sample.
    QByteArray MakeSample() {
        // Leaves sample.json in the folder as well as sample.mcv.
        // writeCommandsKeepWhatIsAtTheOutput uses that JSON as the input for make.
        WriteFile("sample.json", QJsonDocument(Sample()).toJson());
        const Run made = Tool({"make", Path("sample.json"), Path("sample.mcv")});
        // Empty when make fails, so callers check isEmpty before using the bytes.
        return made.exitCode == 0 ? ReadFile("sample.mcv") : QByteArray();
    }

private slots:
    // removeRecursively also removes the folder itself, so mkpath has to make it again. Each test
    // then starts in an empty folder.
    void init() { QVERIFY(QDir(m_dir.path()).removeRecursively() && QDir().mkpath(m_dir.path())); }

    void makeThenDumpRoundTrips() {
        QVERIFY(!MakeSample().isEmpty());
        const Run dumped = Tool({"dump", Path("sample.mcv")});
        QCOMPARE(dumped.exitCode, 0);
        // The dump must give back the sample exactly, with its outer blanks, CR LF pairs and
        // Windows-1252 characters.
        QCOMPARE(QJsonDocument::fromJson(dumped.out).object(), Sample());
    }

    void makeLeavesMissingHeaderFieldsUnassigned() {
        WriteFile("in.json", R"({"author":"","items":[{"question":"q","choices":["a","b","c","d"],
                                 "correct":1,"mode":0,"reviews":""}]})");
        // The JSON gives an empty author but no title at all.
        QCOMPARE(Tool({"make", Path("in.json"), Path("out.mcv")}).exitCode, 0);
        const HeaderResult read = ReadDatabaseHeaderFile(Path("out.mcv"));
        QCOMPARE(read.error, DataError::None);
        // The absent title is left as 45 NULs, while the given empty author is padded to 30
        // spaces. Absent and empty fields therefore stay distinguishable in the file.
        QCOMPARE(read.header.Title.Raw(), QString(45, QChar(0)));
        QCOMPARE(read.header.Author.Raw(), QString(30, ' '));
    }

    void infoShowsHeaderAndHidesSecrets_data() {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("shown");
        QTest::newRow("set") << "s€cret"
                             << "(set)";
        QTest::newRow("blank") << "   "
                               << "(none)";
    }
    // The password and the security answer (which recovers the password) never show in the clear.
    void infoShowsHeaderAndHidesSecrets() {
        QFETCH(QString, secret);
        QFETCH(QString, shown);
        QJsonObject json = Sample();
        json["password"] = secret;
        json["securityAnswer"] = secret;
        // A title with leading blanks, which info shows without them on its Title line.
        json["title"] = "  Café quiz";
        WriteFile("in.json", QJsonDocument(json).toJson());
        QCOMPARE(Tool({"make", Path("in.json"), Path("out.mcv")}).exitCode, 0);

        const Run info = Tool({"info", Path("out.mcv")});
        QCOMPARE(info.exitCode, 0);
        const QStringList lines = QString::fromUtf8(info.out).split('\n', Qt::SkipEmptyParts);
        // The exact lines are the item count, then the header fields in this order. Both secrets
        // show only as (set), or as (none) when they are blank.
        QCOMPARE(lines, QStringList({"Items: 3", "Title: Café quiz", "Password: " + shown,
                                     "Security question: First pet?", "Security answer: " + shown,
                                     "Author: Zoë", "Created: 2024-05-01"}));
    }

    void makeRefusesBadJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        const auto withItem = [](const char* item) { return QByteArray(R"({"items":[)") + item + "]}"; };
        // Each reason only has to appear somewhere in standard error. The test expects exit 1 and
        // no output file.
        QTest::newRow("not JSON") << QByteArray("{\"items\": [") << "not valid JSON";
        QTest::newRow("array at top") << QByteArray("[]") << "not an object";
        QTest::newRow("no items") << QByteArray(R"({"title":"t"})") << "\"items\"";
        QTest::newRow("empty items") << QByteArray(R"({"items":[]})") << "\"items\"";
        // The items are empty here too, yet the message must name "title". The misspelt key row
        // likewise expects the unknown key to be named.
        QTest::newRow("title a number") << QByteArray(R"({"title":1,"items":[]})") << "\"title\"";
        QTest::newRow("misspelt key") << QByteArray(R"({"titel":"t","items":[]})") << "\"titel\"";
        QTest::newRow("item not object") << withItem("1") << "item 1";
        // Messages number items from 1, so the only item is "item 1".
        QTest::newRow("three choices")
            << withItem(R"({"question":"q","choices":["a","b","c"],"correct":1,"mode":0,"reviews":""})")
            << "item 1 needs \"choices\"";
        QTest::newRow("choice a number")
            << withItem(R"({"question":"q","choices":["a","b","c",4],"correct":1,"mode":0,"reviews":""})")
            << "item 1 needs \"choices\"";
        QTest::newRow("correct fractional")
            << withItem(R"({"question":"q","choices":["a","b","c","d"],"correct":1.5,"mode":0,"reviews":""})")
            << "item 1 needs \"correct\"";
        // 32768 is one past the largest signed 16-bit value, the top of the range the sample's
        // mode of 32767 shows is accepted.
        QTest::newRow("mode out of range")
            << withItem(
                   R"({"question":"q","choices":["a","b","c","d"],"correct":1,"mode":32768,"reviews":""})")
            << "item 1 needs \"mode\"";
        QTest::newRow("correct a text")
            << withItem(R"({"question":"q","choices":["a","b","c","d"],"correct":"1","mode":0,"reviews":""})")
            << "item 1 needs \"correct\"";
        QTest::newRow("reviews missing")
            << withItem(R"({"question":"q","choices":["a","b","c","d"],"correct":1,"mode":0})")
            << "item 1 needs \"reviews\"";
    }
    void makeRefusesBadJson() {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        WriteFile("in.json", json);
        const Run made = Tool({"make", Path("in.json"), Path("out.mcv")});
        QCOMPARE(made.exitCode, 1);
        QVERIFY2(made.err.contains(reason), qPrintable(made.err));
        // A refused make must leave neither an empty nor a partial file.
        QVERIFY(!QFile::exists(Path("out.mcv")));
    }

    void makeNamesTextsItCannotStore_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("outside Windows-1252")
            << "question"
            << "Ω?" << QStringList{"Item 2, question", ErrorReason(DataError::NotEncodable)};
        // One byte more than MaximumTextBytes allows.
        QTest::newRow("too long") << "reviews" << QString(MaximumTextBytes + 1, 'x')
                                  << QStringList{"Item 2, reviews", ErrorReason(DataError::TextTooLong)};
    }
    void makeNamesTextsItCannotStore() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QStringList, reasons);
        QJsonObject json = Sample();
        QJsonArray items = json["items"].toArray();
        // Changes the second item, index 1, which the message names "Item 2".
        QJsonObject item = items[1].toObject();
        item[key] = text;
        items[1] = item;
        json["items"] = items;
        WriteFile("in.json", QJsonDocument(json).toJson());

        const Run made = Tool({"make", Path("in.json"), Path("out.mcv")});
        QCOMPARE(made.exitCode, 1);
        for (const QString& reason : reasons)
            QVERIFY2(made.err.contains(reason), qPrintable(made.err));
        QVERIFY(!QFile::exists(Path("out.mcv")));
    }

    void makeReportsTheSystemReason() {
        WriteFile("in.json", QJsonDocument(Sample()).toJson());
        // The output's folder does not exist, so creating the file fails. The error must give both
        // the tool's reason and the system's text for it.
        const Run made = Tool({"make", Path("in.json"), Path("missing/out.mcv")});
        QCOMPARE(made.exitCode, 1);
        for (const QString& reason :
             {ErrorReason(DataError::WriteFailed), QString("No such file or directory")})
            QVERIFY2(made.err.contains(reason), qPrintable(made.err));
    }

    // Past the file-size limit the write fails like on a full disk: the tool is not killed, says
    // why, and the old file stays.
    void makeUnderFileSizeLimitKeepsTheOldFile() {
        WriteFile("in.json", QJsonDocument(Sample()).toJson());
        WriteFile("out.mcv", "old");
        const Run made = Tool({"make", "--force", Path("in.json"), Path("out.mcv")}, [] {
            // Soft and hard limits of 64 bytes, the same size bound the check below counts on.
            const rlimit limit{64, 64};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        // --force is given because out.mcv already exists. The write still fails, exits 1 and
        // leaves the old content.
        QCOMPARE(made.exitCode, 1);
        for (const QString& reason : {ErrorReason(DataError::WriteFailed), QString("File too large")})
            QVERIFY2(made.err.contains(reason), qPrintable(made.err));
        QCOMPARE(ReadFile("out.mcv"), QByteArray("old"));
        // No temporary or partial file is left beside the output.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"in.json", "out.mcv"}));
    }

    // make and import never take an existing OUT.mcv by surprise: without --force whatever is
    // there stays, and with it only a regular file is replaced, never a link's target outside.
    void writeCommandsKeepWhatIsAtTheOutput_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("existing"); // "database", "dangling link" or "fifo"
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("reason"); // empty: written
        // Every row that is refused for lack of --force must show this text.
        const QString taken = "already exists; not replaced (give --force to replace it)";
        for (const QString command : {"make", "import"}) {
            // Row names join the command and the case, for example "make, fifo, --force".
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(command), name);
            };
            row("database") << command << "database" << false << taken;
            row("dangling link") << command << "dangling link" << false << taken;
            row("fifo") << command << "fifo" << false << taken;
            // With --force only the regular file is replaced. The link and the fifo are refused
            // with their own reasons.
            row("database, --force") << command << "database" << true << QString();
            row("dangling link, --force") << command << "dangling link" << true
                                          << "Refusing to write through a link that leads outside the folder";
            row("fifo, --force") << command << "fifo" << true << "Not a regular file";
        }
    }
    void writeCommandsKeepWhatIsAtTheOutput() {
        QFETCH(QString, command);
        QFETCH(QString, existing);
        QFETCH(bool, force);
        QFETCH(QString, reason);
        // The link points into this other folder at a file that never exists. The test checks it
        // is still absent afterwards.
        QTemporaryDir outside;
        const QString target = outside.filePath("target.mcv");
        // Also leaves sample.json behind, which is the input of the make rows.
        const QByteArray protectedQuiz = MakeSample(); // three items behind a password
        QVERIFY(!protectedQuiz.isEmpty());
        const QString out = Path("quiz.mcv");
        // In the link rows, out is a dangling link to target.
        if (existing == "database")
            WriteFile("quiz.mcv", protectedQuiz);
        else if (existing == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(out).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(target, out));
        WriteFile("quiz.gift", "Capital of France? {=Paris ~Lyon ~Nice ~Lille}\n\nThe sky is green. {F}\n");
        const QString in = command == "make" ? Path("sample.json") : Path("quiz.gift");
        QStringList args =
            command == "make" ? QStringList{"make", in, out} : QStringList{"import", "gift", in, out};
        // --force goes right after the command, before the format or the input.
        if (force)
            args.insert(1, "--force");

        const Run run = Tool(args);

        // An empty reason is contained in any text, so the standard error check passes on the
        // written rows.
        QCOMPARE(run.exitCode, reason.isEmpty() ? 0 : 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(!QFile::exists(target));
        const QFileInfo info(out);
        if (existing == "fifo")
            QVERIFY(!info.isFile() && info.exists());
        if (existing == "dangling link")
            QVERIFY(info.isSymLink());
        if (existing == "database") {
            const LoadResult loaded = ReadDatabaseFile(out);
            QCOMPARE(loaded.error, DataError::None);
            // After a forced write the file holds the new content. make writes the sample's three
            // items, and import writes the GIFT text's two questions.
            QCOMPARE(loaded.database.ItemCount(), force && command == "import" ? 2 : 3);
            // Without --force the file must be byte for byte what was written before.
            if (!force)
                QCOMPARE(ReadFile("quiz.mcv"), protectedQuiz);
        }
    }

    // An input that is not a regular file, or far larger than any quiz, is refused at once.
    void writeCommandsRefuseOddInputs_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("reason");
        for (const QString command : {"make", "import"}) {
            QTest::addRow("%s, fifo", qPrintable(command)) << command << "fifo"
                                                           << "Not a regular file";
            QTest::addRow("%s, link to a huge sparse file", qPrintable(command)) << command << "huge"
                                                                                 << "File too large";
        }
    }
    void writeCommandsRefuseOddInputs() {
        QFETCH(QString, command);
        QFETCH(QString, input);
        QFETCH(QString, reason);
        const QString in = Path("input");
        if (input == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(in).constData(), 0600), 0);
        } else {
            QFile sparse(Path("sparse"));
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            // A size of 1 << 30 bytes made by resize alone, with no data written.
            QVERIFY(sparse.resize(qint64(1) << 30));
            // The input is a link to the sparse file, so any size check must look at what the link
            // points to.
            QVERIFY(QFile::link(Path("sparse"), in));
        }
        const QString out = Path("out.mcv");
        const Run run =
            Tool(command == "make" ? QStringList{"make", in, out} : QStringList{"import", "csv", in, out});
        QCOMPARE(run.exitCode, 1);
        // The message starts with the input path followed by ": ".
        QVERIFY2(run.err.contains(in + ": ") && run.err.contains(reason), qPrintable(run.err));
        QVERIFY(!QFile::exists(out));
    }

    // Not database files at all: refused at once, never read without end.
    void readCommandsRefuseWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("infoExit"); // info reads only the start, which a huge file has
        QTest::newRow("fifo") << "fifo" << 1;
        // Reading /dev/zero never reaches an end, so the tool has to refuse it before reading.
        QTest::newRow("link to /dev/zero") << "zero" << 1;
        QTest::newRow("larger than any database") << "huge" << 0;
    }
    void readCommandsRefuseWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QFETCH(int, infoExit);
        const QString path = Path("odd.mcv");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        if (kind == "huge") {
            const QByteArray sample = MakeSample();
            QVERIFY(!sample.isEmpty());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(sample), sample.size());
            // One byte over MaximumDatabaseFileSize. The real sample stays at the front, so info
            // still finds a valid header and exits 0.
            QVERIFY(file.resize(MaximumDatabaseFileSize + 1));
        }
        for (const char* command : {"check", "dump"}) {
            const Run run = Tool({command, path});
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(ErrorReason(DataError::OpenFailed)), qPrintable(run.err));
        }
        QCOMPARE(Tool({"info", path}).exitCode, infoExit);
    }

    void readCommands_data() {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("checkExit");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("infoExit"); // info reads no further than the header
        QTest::newRow("intact") << int(Intact) << 0 << QString() << 0;
        // 100 bytes are too short even for info. A zero count and a cut last record pass info and
        // are caught only by check and dump.
        QTest::newRow("100 bytes") << int(CutTo100Bytes) << 1 << ErrorReason(DataError::TooShort) << 1;
        QTest::newRow("count 0") << int(CountZero) << 1 << ErrorReason(DataError::BadItemCount) << 0;
        QTest::newRow("last record cut") << int(LastRecordCut) << 1 << ErrorReason(DataError::Truncated) << 0;
        QTest::newRow("undecodable title") << int(NulInTitle) << 1 << "Title" << 1;
    }
    // check judges the file; info, dump and check leave it and its folder as they were.
    void readCommands() {
        QFETCH(int, damage);
        QFETCH(int, checkExit);
        QFETCH(QString, report);
        QFETCH(int, infoExit);
        QByteArray bytes = MakeSample();
        QVERIFY(!bytes.isEmpty());
        switch (Damage(damage)) {
        case Intact:
            break;
        case CutTo100Bytes:
            bytes.truncate(100);
            break;
        case CountZero:
            // The first four bytes are read as a little-endian 32-bit item count. Writing 0 there
            // gives the BadItemCount case.
            qToLittleEndian<qint32>(0, bytes.data());
            break;
        case LastRecordCut:
            // Dropping one byte from the end cuts the last item record.
            bytes.chop(1);
            break;
        case NulInTitle:
            bytes[4] = '\0';
            break; // below every scrambled byte
        }
        WriteFile("sample.mcv", bytes);
        const QString path = Path("sample.mcv");
        // Taken before the runs, so any write or temporary file made by a reading command shows up
        // in the checks at the end.
        const QDateTime modified = QFileInfo(path).lastModified();
        const QStringList listing = QDir(m_dir.path()).entryList(QDir::Files);

        const Run checked = Tool({"check", path});
        QCOMPARE(checked.exitCode, checkExit);
        if (checkExit == 0)
            QCOMPARE(checked.out, QByteArray("ok: 3 items\n"));
        else
            QVERIFY2(checked.err.contains(report), qPrintable(checked.err));
        // dump fails exactly when check does.
        QCOMPARE(Tool({"dump", path}).exitCode, checkExit);
        QCOMPARE(Tool({"info", path}).exitCode, infoExit);

        QCOMPARE(ReadFile("sample.mcv"), bytes);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), listing);
    }

    void importThenExport() {
        WriteFile("quiz.gift", "// Geography\n"
                               "::Q1:: Capital of France? {=Paris ~Lyon ~Nice ~Lille}\n"
                               "\n"
                               "The sky is green. {F}\n"
                               "\n"
                               "Name a colour. {=red =blue}\n");
        const Run imported = Tool({"import", "gift", Path("quiz.gift"), Path("quiz.mcv")});
        QCOMPARE(imported.exitCode, 0);
        QCOMPARE(QString::fromUtf8(imported.out),
                 QString("2 questions added.\n"
                         "Skipped (1):\n"
                         "  line 6 \"Name a colour.\": a question of the type \"short answer\"; only "
                         "multiple-choice and true/false questions are imported\n"
                         "Changed (1):\n"
                         "  line 4 \"The sky is green.\": true/false statement (false) became the True/False "
                         "item '\"...\" is [ans].'\n"));
        const LoadResult loaded = ReadDatabaseFile(Path("quiz.mcv"));
        QCOMPARE(loaded.error, DataError::None);
        QCOMPARE(loaded.database.ItemCount(), 2);
        // Item(1) is the first imported item, with its choices kept in the order given.
        QCOMPARE(loaded.database.Item(1).Choices, (std::array<QString, 4>{"Paris", "Lyon", "Nice", "Lille"}));

        const Run exported = Tool({"export", "CSV", Path("quiz.mcv"), Path("quiz.csv")});
        QCOMPARE(exported.exitCode, 0);
        QCOMPARE(exported.out, QByteArray("2 items written.\n"));
        // The CSV starts with a UTF-8 byte order mark and ends every row with CRLF. The true/false
        // item keeps its mode prefix, doubles its inner quotes, and has B as its correct choice.
        QCOMPARE(ReadFile("quiz.csv"),
                 QByteArray("\xEF\xBB\xBFquestion,A,B,C,D,correct,reviews\r\n"
                            "Capital of France?,Paris,Lyon,Nice,Lille,A,\r\n"
                            "\"<mode=tf>\"\"The sky is green.\"\" is [ans].\",true,false,"
                            "true,true,B,\r\n"));
    }

    void interchangeRefusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown format")
            << QStringList{"import", "word", "in.txt", "out.mcv"} << 2
            << "unknown format \"word\"; the formats are aiken, gift, moodle, csv, tsv";
        QTest::newRow("broken XML") << QStringList{"import", "moodle", "broken.xml", "out.mcv"} << 1
                                    << "the XML is broken at line 1";
        QTest::newRow("nothing to import") << QStringList{"import", "aiken", "unanswered.txt", "out.mcv"} << 1
                                           << "line 1 \"Pick one\": no ANSWER line";
        QTest::newRow("missing input")
            << QStringList{"import", "csv", "missing.csv", "out.mcv"} << 1 << "Nothing was imported";
        QTest::newRow("undecodable database")
            << QStringList{"export", "gift", "damaged.mcv", "out.gift"} << 1 << "Title";
        QTest::newRow("nothing to export")
            << QStringList{"export", "aiken", "blank.mcv", "out.txt"} << 1 << "no item can be written";
    }
    // Nothing is written when there is nothing sound to write.
    void interchangeRefusals() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        WriteFile("broken.xml", "<quiz><question type=\"multichoice\">");
        // An Aiken question that has choices but no ANSWER line.
        WriteFile("unanswered.txt", "Pick one\nA. a\nB. b\nC. c\nD. d\n");
        QByteArray damaged = MakeSample();
        // The same damage as NulInTitle in readCommands, so the error names the Title.
        damaged[4] = '\0';
        WriteFile("damaged.mcv", damaged);
        // One item with every text empty. make accepts it, but the export has nothing to write.
        WriteFile("blank.json",
                  R"({"items":[{"question":"","choices":["","","",""],"correct":0,"mode":0,"reviews":""}]})");
        QCOMPARE(Tool({"make", Path("blank.json"), Path("blank.mcv")}).exitCode, 0);
        // Index 0 is the command and index 1 the format. Every later argument is a file name,
        // turned here into a path in the folder.
        for (int i = 2; i < args.size(); ++i)
            args[i] = Path(args[i]);

        const Run run = Tool(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        // The output is always the last argument and must not exist after the refusal.
        QVERIFY(!QFile::exists(args.last()));
    }

    void versionIsTheProjects() {
        const Run run = Tool({"--version"});
        QCOMPARE(run.exitCode, 0);
        // The expected text joins the build's PROJECT_VERSION into the literal.
        QCOMPARE(run.out, QByteArray("mcvtool " PROJECT_VERSION "\n"));
        QVERIFY(run.err.isEmpty());
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"show", "x.mcv"};
        QTest::newRow("make without output") << QStringList{"make", "in.json"};
        QTest::newRow("import without output") << QStringList{"import", "gift", "in.gift"};
        // --force belongs only to make and import, so on check and on export it is a usage error.
        QTest::newRow("--force on a reading command") << QStringList{"check", "--force", "x.mcv"};
        QTest::newRow("--version with more") << QStringList{"--version", "x.mcv"};
        QTest::newRow("--force on export") << QStringList{"export", "--force", "gift", "x.mcv", "x.gift"};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        const Run run = Tool(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // Every usage error exits 2, prints nothing on standard output and starts standard error
        // with "usage:".
        QVERIFY(run.err.startsWith("usage:"));
    }
};

} // namespace

QTEST_GUILESS_MAIN(TestMcvTool)
#include "tst_mcvtool.moc"
