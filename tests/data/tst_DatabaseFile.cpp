// Reading and writing database files: exact round trips, the byte layout, damaged files,
// texts that cannot be stored, and failed saves that must leave the old file alone.
#include "DatabaseCommands.h"
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Registered so DataError can be a QTest data column.
Q_DECLARE_METATYPE(DataError)

class tst_DatabaseFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every test file lives in the temporary folder, which is removed with the test object.
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Compares every field's Raw text, padding included, position by position in file order.
    // Trimmed values would hide differences in blanks or NULs.
    static void CompareHeaders(const QuizHeader& actual, const QuizHeader& expected) {
        const auto a = actual.FieldsInFileOrder();
        const auto e = expected.FieldsInFileOrder();
        for (size_t i = 0; i < a.size(); ++i)
            QCOMPARE(a[i]->Raw(), e[i]->Raw());
    }

private slots:
    void roundTripKeepsEveryCharacter() {
        const QuizDatabase saved = SampleDatabase(PathOf("round.mcv"));
        QVERIFY(WriteDatabaseFile(saved).Ok());

        const LoadResult loaded = ReadDatabaseFile(saved.Path);
        QCOMPARE(loaded.error, DataError::None);
        QVERIFY(loaded.unreadable.isEmpty());
        QCOMPARE(loaded.database.Path, saved.Path);
        QCOMPARE(loaded.database.Items, saved.Items);
        CompareHeaders(loaded.database.Header, saved.Header);
        QCOMPARE(loaded.database.Header.Title.Trimmed(), QString("Capitals of Europe"));
    }

    void longestTextRoundTrips() {
        QuizDatabase database = SampleDatabase(PathOf("longest.mcv"));
        // é is one Windows-1252 byte, so the text sits exactly at MaximumTextBytes. The save must
        // accept it, and it must read back unchanged.
        database.Item(1).ReviewsText = QString(MaximumTextBytes, QChar(0xE9)); // é
        QVERIFY(WriteDatabaseFile(database).Ok());
        QCOMPARE(ReadDatabaseFile(database.Path).database.Item(1).ReviewsText, database.Item(1).ReviewsText);
    }

    void storedLayout() {
        QuizDatabase database;
        database.Path = PathOf("layout.mcv");
        database.Header.Title = ""; // assigned blank; the other fields are never assigned
        database.Items = {MakeItem("Q", {"a", "", "", ""}, -2, "R", 1)};
        QVERIFY(WriteDatabaseFile(database).Ok());

        const QByteArray bytes = ReadBytes(database.Path);
        const auto shifted = [](char c) { return char(c + ScrambleOffset); };
        // The file opens with the item count as a little-endian 32-bit number.
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData()), 1);
        // The blank title fills its 45 bytes with shifted blanks. The remaining 165 bytes of the
        // header, up to byte 214, are the unassigned fields stored as shifted NULs.
        QCOMPARE(bytes.mid(4, 45), QByteArray(45, shifted(' ')));
        QCOMPARE(bytes.mid(49, 210 - 45), QByteArray(210 - 45, shifted('\0')));
        QByteArray record;
        // A text is stored as a 2-byte little-endian length followed by its shifted bytes, so an
        // empty text is just a zero length.
        record += QByteArray("\x01\x00", 2) + shifted('Q');
        record += QByteArray("\x01\x00", 2) + shifted('a');
        record += QByteArray(6, '\0');               // three empty choices
        record += QByteArray("\xfe\xff\x01\x00", 4); // CorrectChoice -2, QuestionMode 1, plain
        record += QByteArray("\x01\x00", 2) + shifted('R');
        QCOMPARE(bytes.mid(RecordsOffset), record);

        // Whatever follows the last record is ignored.
        WriteBytes(database.Path, bytes + "trailing junk");
        const LoadResult loaded = ReadDatabaseFile(database.Path);
        QCOMPARE(loaded.error, DataError::None);
        QCOMPARE(loaded.database.Items, database.Items);
        // The unassigned password reads back as 35 NULs.
        QCOMPARE(loaded.database.Header.Password.Raw(), QString(35, QChar(0)));
        QCOMPARE(loaded.database.Header.Title.Trimmed(), QString());
    }

    void damagedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<DataError>("error");
        QTest::addRow("empty file") << QByteArray() << DataError::TooShort;
        // 213 bytes is one short of the 4-byte count plus the header.
        QTest::addRow("shorter than the header") << RawFile(1).bytes.left(213) << DataError::TooShort;
        QTest::addRow("count 0") << RawFile(0).Record().bytes << DataError::BadItemCount;
        QTest::addRow("negative count") << RawFile(-3).Record().bytes << DataError::BadItemCount;
        QTest::addRow("count far beyond the file")
            << RawFile(0x7FFFFFFF).Record().bytes << DataError::BadItemCount;
        // One record for a count of 2 is refused as a bad count. Once some bytes of the second
        // record exist, as in the row after next, the error is Truncated instead.
        QTest::addRow("count one more than the records")
            << RawFile(2).Record().bytes << DataError::BadItemCount;
        QTest::addRow("length past the end")
            << RawFile(1).StoredText("abc", 0xFFFF).bytes + QByteArray(20, 'x') << DataError::Truncated;
        QTest::addRow("second record cut short")
            << RawFile(2).Record().StoredText(QByteArray(40, 'x')).bytes << DataError::Truncated;
        // 240 bytes: the reviews, the record's last text, claim 20 bytes where 10 are left.
        QTest::addRow("last text runs past the end") << RawFile(1)
                                                            .StoredText({})
                                                            .StoredText({})
                                                            .StoredText({})
                                                            .StoredText({})
                                                            .StoredText({})
                                                            .Number(1)
                                                            .Number(0)
                                                            .StoredText(QByteArray(10, 'x'), 20)
                                                            .bytes
                                                     << DataError::Truncated;
        // The question and four choices are present, but the file ends where the two numbers
        // should begin.
        QTest::addRow("numbers missing") << RawFile(1)
                                                .StoredText(QByteArray(20, 'x'))
                                                .StoredText({})
                                                .StoredText({})
                                                .StoredText({})
                                                .StoredText({})
                                                .bytes
                                         << DataError::Truncated;
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(DataError, error);
        const QString path = PathOf("damaged.mcv");
        WriteBytes(path, bytes);
        QCOMPARE(ReadDatabaseFile(path).error, error);
    }

    // Files that are not databases at all must be refused at once, with the reason in the
    // load message: a FIFO would block the read, /dev/zero would fill memory.
    void filesThatCannotBeReadAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("headerReadable");
        QTest::newRow("missing") << "nowhere.mcv"
                                 << "No such file or directory" << false;
        QTest::newRow("fifo") << "fifo.mcv"
                              << "Not a regular file" << false;
        QTest::newRow("link to /dev/zero") << "zero.mcv"
                                           << "Not a regular file" << false;
        QTest::newRow("folder") << "folder.mcv"
                                << "Not a regular file" << false;
        QTest::newRow("larger than any database") << "huge.mcv"
                                                  << "File too large" << true;
    }
    // Each special file is created only for its own row, and every other name is left absent.
    void filesThatCannotBeReadAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, headerReadable);
        const QString path = PathOf(name);
        if (name == "fifo.mcv")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (name == "zero.mcv")
            QVERIFY(QFile::link("/dev/zero", path));
        if (name == "folder.mcv")
            QVERIFY(QDir(m_dir.path()).mkdir(name));
        if (name == "huge.mcv") {
            QFile sparse(path);
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            // resize extends the file to one byte over the limit without writing its contents.
            QVERIFY(sparse.resize(MaximumDatabaseFileSize + 1));
        }

        const LoadResult loaded = ReadDatabaseFile(path);
        QCOMPARE(loaded.error, DataError::OpenFailed);
        QCOMPARE(loaded.systemMessage, reason);
        // The header is only the file's first bytes, so a merely huge file still shows one.
        const HeaderResult header = ReadDatabaseHeaderFile(path);
        QCOMPARE(header.error == DataError::None, headerReadable);
        QCOMPARE(header.systemMessage, headerReadable ? QString() : reason);
        // The in-place header rewrite refuses every one of these paths with the same reason, the
        // huge file included.
        const SaveResult rewrite = WriteHeaderInPlace(path, QuizHeader());
        QCOMPARE(rewrite.error, DataError::OpenFailed);
        QCOMPARE(rewrite.systemMessage, reason);

        // The sample is built without a path and then pointed at the unreadable file, so the
        // refused load can be checked to keep its items.
        QuizDatabase database = SampleDatabase({});
        database.Path = path;
        const QList<QuizItem> items = database.Items;
        ScriptedMessages messages;
        QVERIFY(!LoadDatabase(database, messages));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, LoadFailedMessage(1) + '\n' + reason);
        QCOMPARE(database.Items, items);
    }

    // Root reads every file, so the load runs in a child that has become an ordinary user.
    void unreadableFileMessageGivesTheSystemReason() {
        const QString path = PathOf("secret.mcv");
        QVERIFY(WriteDatabaseFile(SampleDatabase(path)).Ok());
        // The file becomes write-only for its owner. The folder gives others execute access, so
        // the other user can reach the file but is refused reading it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child runs the load as user 65534, named nobody here. setgroups and setresgid come
        // before setresuid, since the child can no longer change its groups once it has given up
        // root.
        if (child == 0) {
            constexpr uid_t nobody = 65534;
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                 ::setresuid(nobody, nobody, nobody) != 0))
                ::_exit(2);
            QuizDatabase database;
            database.Path = path;
            ScriptedMessages messages;
            const bool refused = !LoadDatabase(database, messages) && messages.shown.size() == 1 &&
                                 messages.shown[0].text == LoadFailedMessage(1) + "\nPermission denied";
            ::_exit(refused ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 2)
            QSKIP("running as root without the right to change user");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void undecodableTextsReadError() {
        RawFile raw(1);
        raw.bytes[4] = '\0'; // a title byte below the offset
        // The question "ok" is readable and choice 1 is a lone NUL. The empty choices 2 to 4 stay
        // empty instead of turning into "Error".
        raw.StoredText(QByteArray("ok", 2)).StoredText(QByteArray(1, '\0'));
        raw.StoredText({}).StoredText({}).StoredText({}).Number(1).Number(0).StoredText({});
        const QString path = PathOf("undecodable.mcv");
        WriteBytes(path, raw.bytes);

        const LoadResult loaded = ReadDatabaseFile(path);
        QCOMPARE(loaded.error, DataError::None);
        QCOMPARE(loaded.database.Header.Title.Raw(), QString("Error").leftJustified(45));
        QCOMPARE(loaded.database.Item(1).Choice(1), QString("Error"));
        QCOMPARE(loaded.database.Item(1).Choice(2), QString());
        // Unreadable texts are listed in file order, with header fields under item 0.
        const QList<TextLocation> expected{{0, TextField::Title}, {1, TextField::Choice1}};
        QCOMPARE(loaded.unreadable, expected);
    }

    void headerReadIgnoresTheRecords() {
        RawFile raw(7); // no records at all: only the header is read
        WriteBytes(PathOf("header.mcv"), raw.bytes);
        const HeaderResult header = ReadDatabaseHeaderFile(PathOf("header.mcv"));
        QCOMPARE(header.error, DataError::None);
        QCOMPARE(header.itemCount, 7);
        // The header that RawFile writes reads back with its 30-byte author field all blanks.
        QCOMPARE(header.header.Author.Raw(), QString(30, ' '));

        WriteBytes(PathOf("short header.mcv"), raw.bytes.left(213));
        QCOMPARE(ReadDatabaseHeaderFile(PathOf("short header.mcv")).error, DataError::TooShort);
    }

    void unstorableTextsLeaveTheOldFile() {
        QuizDatabase database = SampleDatabase(PathOf("keep.mcv"));
        QVERIFY(WriteDatabaseFile(database).Ok());
        const QByteArray before = ReadBytes(database.Path);

        // Every failing text of one save is reported, ordered by item with the header as item 0.
        // The over-long question is TextTooLong, and the others are NotEncodable.
        database.Header.Author = QString::fromUtf8("Ωmega");
        // ÿ is byte 0xFF in Windows-1252, which the scramble shift cannot store.
        database.Item(1).ReviewsText = QString::fromUtf8("ÿ is the one letter above the scramble range");
        database.Item(3).Choice(2) = QString::fromUtf8("snow ☃");
        database.Item(2).QuestionText = QString(MaximumTextBytes + 1, 'x');
        const SaveResult result = WriteDatabaseFile(database);
        QCOMPARE(result.error, DataError::NotEncodable);
        const QList<TextFailure> expected{{{0, TextField::Author}, DataError::NotEncodable},
                                          {{1, TextField::Reviews}, DataError::NotEncodable},
                                          {{2, TextField::Question}, DataError::TextTooLong},
                                          {{3, TextField::Choice2}, DataError::NotEncodable}};
        QCOMPARE(result.failedTexts, expected);
        // The old file must be byte for byte as it was before the failed save.
        QCOMPARE(ReadBytes(database.Path), before);
    }

    void failedWriteLeavesTheFolderAlone() {
        // A folder where the file should be: the new file cannot be put in place.
        QVERIFY(QDir(m_dir.path()).mkdir("taken.mcv"));
        QuizDatabase database = SampleDatabase(PathOf("taken.mcv"));
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const SaveResult result = WriteDatabaseFile(database);
        QCOMPARE(result.error, DataError::WriteFailed);
        QVERIFY(!result.systemMessage.isEmpty());
        // The folder must hold the same entries as before, so the failed write leaves no file
        // behind.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

        // A path inside a folder that does not exist is also a write failure.
        database.Path = PathOf("no such folder/quiz.mcv");
        QCOMPARE(WriteDatabaseFile(database).error, DataError::WriteFailed);
    }

    void headerRewriteKeepsStoredCountAndRecords() {
        QuizDatabase database = SampleDatabase(PathOf("rewrite.mcv"));
        QVERIFY(WriteDatabaseFile(database).Ok());
        const QByteArray before = ReadBytes(database.Path);

        // The header is rewritten in place, so the stored count stays at the file's 3 even though
        // memory now holds one item fewer.
        database.Items.removeLast(); // an unsaved deletion must not reach the stored count
        database.Header.Title = "Renamed";
        QVERIFY(WriteHeaderInPlace(database.Path, database.Header).Ok());

        const QByteArray after = ReadBytes(database.Path);
        QCOMPARE(after.left(4), before.left(4));
        QCOMPARE(after.mid(RecordsOffset), before.mid(RecordsOffset));
        const LoadResult loaded = ReadDatabaseFile(database.Path);
        QCOMPARE(loaded.database.ItemCount(), 3);
        QCOMPARE(loaded.database.Header.Title.Trimmed(), QString("Renamed"));

        database.Header.Title = QString::fromUtf8("Ωmega");
        // A title that cannot be stored leaves the file unchanged. So do a missing file and one
        // too short for a header.
        QCOMPARE(WriteHeaderInPlace(database.Path, database.Header).error, DataError::NotEncodable);
        QCOMPARE(ReadBytes(database.Path), after);
        QCOMPARE(WriteHeaderInPlace(PathOf("nowhere.mcv"), database.Header).error, DataError::OpenFailed);
        WriteBytes(PathOf("short.mcv"), "too short for a header");
        QCOMPARE(WriteHeaderInPlace(PathOf("short.mcv"), database.Header).error, DataError::TooShort);
        QCOMPARE(ReadBytes(PathOf("short.mcv")), QByteArray("too short for a header"));
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseFile)
#include "tst_DatabaseFile.moc"
