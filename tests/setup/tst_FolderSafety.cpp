// The rule that keeps the installer out of folders that someone else could change: owner root
// or the installing user, no write permission for group or others unless the folder is sticky,
// links only of those two, and no link at all where the installer makes its own folders.
#include "FolderSafety.h"

#include <QTest>

namespace {
// Root is uid 0, Alice stands for the user who installs, and Bob for any other user.
constexpr uid_t Root = 0;
constexpr uid_t Alice = 1000;
constexpr uid_t Bob = 1001;
using Kind = WayEntry::Kind;
} // namespace

class tst_FolderSafety : public QObject {
    Q_OBJECT
private slots:
    // Each row is one entry: its kind, owner and mode, the user who installs, the verdict when it
    // lies on the way, and the verdict when it is the installation folder or one the installer
    // makes.
    void judgesEveryEntry_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<mode_t>("mode");
        QTest::addColumn<uid_t>("user");
        QTest::addColumn<FolderVerdict>("onTheWay");
        QTest::addColumn<FolderVerdict>("forInstalling");
        const FolderVerdict safe = FolderVerdict::Safe;
        const FolderVerdict writable = FolderVerdict::WritableByOthers;
        const FolderVerdict others = FolderVerdict::OwnedByAnotherUser;

        QTest::addRow("own folder") << Kind::Folder << Alice << mode_t(0755) << Alice << safe << safe;
        QTest::addRow("private folder") << Kind::Folder << Alice << mode_t(0700) << Alice << safe << safe;
        QTest::addRow("root's folder") << Kind::Folder << Root << mode_t(0755) << Alice << safe << safe;
        QTest::addRow("root installs in root's")
            << Kind::Folder << Root << mode_t(0755) << Root << safe << safe;
        QTest::addRow("another user's folder")
            << Kind::Folder << Bob << mode_t(0755) << Alice << others << others;
        // Root is refused a folder that Alice owns: only root or the installing user may own it,
        // and here those are the same user.
        QTest::addRow("root installs in a user's")
            << Kind::Folder << Alice << mode_t(0700) << Root << others << others;
        QTest::addRow("group may write")
            << Kind::Folder << Alice << mode_t(0775) << Alice << writable << writable;
        QTest::addRow("others may write")
            << Kind::Folder << Alice << mode_t(0757) << Alice << writable << writable;
        // Root's own folder is still refused at 0777, because the sticky bit is missing.
        QTest::addRow("all may write, root's")
            << Kind::Folder << Root << mode_t(0777) << Root << writable << writable;
        // With the sticky bit (01000), group or others may write and the folder is still accepted,
        // as the 01770 row shows too.
        QTest::addRow("shared and sticky, root's")
            << Kind::Folder << Root << mode_t(01777) << Alice << safe << safe;
        QTest::addRow("group and sticky") << Kind::Folder << Alice << mode_t(01770) << Alice << safe << safe;
        // The sticky bit does not stop its owner from swapping entries.
        QTest::addRow("sticky, another user's")
            << Kind::Folder << Bob << mode_t(01777) << Alice << others << others;
        // Set-group-id (02000) is not the sticky bit, so 02775 is judged only by its group write
        // bit.
        QTest::addRow("set-group-id, group may write")
            << Kind::Folder << Alice << mode_t(02775) << Alice << writable << writable;

        // A link's own mode is always 0777 and means nothing.
        QTest::addRow("root's link") << Kind::Link << Root << mode_t(0777) << Alice << safe
                                     << FolderVerdict::Link;
        // On the way any link of root's or the user's passes; for installing, every link is
        // refused as Link, whatever its owner.
        QTest::addRow("own link") << Kind::Link << Alice << mode_t(0777) << Alice << safe
                                  << FolderVerdict::Link;
        // Only on the way does a link's owner change the verdict, to LinkOfAnotherUser; for
        // installing it is plain Link.
        QTest::addRow("another user's link") << Kind::Link << Bob << mode_t(0777) << Alice
                                             << FolderVerdict::LinkOfAnotherUser << FolderVerdict::Link;
    }
    // Both judges get the same entry, so every row checks one entry against both rules.
    void judgesEveryEntry() {
        QFETCH(Kind, kind);
        QFETCH(uid_t, owner);
        QFETCH(mode_t, mode);
        QFETCH(uid_t, user);
        QFETCH(FolderVerdict, onTheWay);
        QFETCH(FolderVerdict, forInstalling);
        const WayEntry entry{kind, owner, mode};
        QCOMPARE(JudgeWayEntry(entry, user), onTheWay);
        QCOMPARE(JudgeInstallFolder(entry, user), forInstalling);
    }

    // The full text is checked for one verdict; for the others only the reason they add is
    // checked.
    void refusalNamesTheFolderAndWhy() {
        QCOMPARE(RefusalText("/opt/shared", FolderVerdict::WritableByOthers),
                 "The folder \"/opt/shared\" is not safe to install into: other users can write to it.\n"
                 "Choose a folder that only you can change.");
        QVERIFY(RefusalText("/a", FolderVerdict::OwnedByAnotherUser).contains("it belongs to another user"));
        QVERIFY(RefusalText("/a", FolderVerdict::LinkOfAnotherUser).contains("a link made by another user"));
        QVERIFY(RefusalText("/a", FolderVerdict::Link).contains("it is a link"));
    }
};

QTEST_GUILESS_MAIN(tst_FolderSafety)
#include "tst_FolderSafety.moc"
