// What `cmake --install` and the package give the desktop: the desktop entry, checked with the
// desktop's own validator, and the MIME type of quiz databases, read by the desktop's own tools
// into the caches a file manager asks which program opens a *.mcv file.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString output;
};

Run Execute(const QString& program, const QStringList& args, const QString& destDir = {}) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DESTDIR");
    if (!destDir.isEmpty())
        environment.insert("DESTDIR", destDir);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The install step that writes the desktop entry, run for this prefix.
Run InstallDesktopEntry(const QString& prefix, const QString& destDir = {}) {
    return Execute(CMAKE_COMMAND, {"-DCMAKE_INSTALL_PREFIX=" + prefix, "-P", DESKTOP_ENTRY_SCRIPT}, destDir);
}

QString Tool(const QString& name, const QString& package) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qWarning("%s is missing: install the package %s", qPrintable(name), qPrintable(package));
    return path;
}

QStringList Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString ExecLine(const QString& entry) {
    for (const QString& line : Lines(entry))
        if (line.startsWith("Exec="))
            return line;
    return {};
}

} // namespace

class tst_DesktopIntegration : public QObject {
    Q_OBJECT
private slots:
    // On the PATH the entry names the program alone; elsewhere by its absolute path, quoted so that
    // blanks, quotes, $ and % in the prefix reach the program as they are.
    void theDesktopEntryStartsTheInstalledProgramWithTheFile_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("exec");
        QTest::addRow("/usr") << "/usr"
                              << "Exec=veltrom %f";
        QTest::addRow("/usr/local") << "/usr/local"
                                    << "Exec=veltrom %f";
        QTest::addRow("home") << "/home/ann/.local"
                              << "Exec=\"/home/ann/.local/bin/veltrom\" %f";
        QTest::addRow("reserved characters")
            << "/opt/Quiz \"Tools\" $5 `x` 100%"
            << "Exec=\"/opt/Quiz \\\\\"Tools\\\\\" \\\\$5 \\\\`x\\\\` 100%%/bin/veltrom\" %f";
    }
    void theDesktopEntryStartsTheInstalledProgramWithTheFile() {
        QFETCH(QString, prefix);
        QFETCH(QString, exec);
        const QString validator = Tool("desktop-file-validate", "desktop-file-utils");
        QVERIFY(!validator.isEmpty());
        QTemporaryDir destDir;
        const Run install = InstallDesktopEntry(prefix, destDir.path());
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        const QString entry = destDir.path() + prefix + "/share/applications/mc-veltrom.desktop";
        QCOMPARE(ExecLine(entry), exec);
        const Run validation = Execute(validator, {entry});
        QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(), qPrintable(validation.output));
        // A staged installation (a package's) leaves the caches to the system.
        QVERIFY(!QFile::exists(destDir.path() + prefix + "/share/applications/mimeinfo.cache"));
    }

    // An installation into a prefix of the user's own: the MIME type and the entry that opens it
    // are in the desktop's caches once the install step is done.
    void aQuizDatabaseOpensInTheInstalledProgram() {
        QVERIFY(!Tool("update-mime-database", "shared-mime-info").isEmpty());
        QVERIFY(!Tool("update-desktop-database", "desktop-file-utils").isEmpty());
        QTemporaryDir prefix;
        const QString mime = prefix.filePath("share/mime");
        QVERIFY(QDir().mkpath(mime + "/packages"));
        QVERIFY(QFile::copy(MIME_XML, mime + "/packages/mc-veltrom.xml"));
        const Run install = InstallDesktopEntry(prefix.path());
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));

        QVERIFY2(Lines(mime + "/globs2").contains("50:application/x-mcveltrom-quiz:*.mcv"),
                 qPrintable(Lines(mime + "/globs2").join('\n')));
        QVERIFY(Lines(mime + "/icons").contains("application/x-mcveltrom-quiz:mc-veltrom"));
        QVERIFY(Lines(mime + "/types").contains("application/x-mcveltrom-quiz"));
        const QStringList cache = Lines(prefix.filePath("share/applications/mimeinfo.cache"));
        QVERIFY2(cache.contains("application/x-mcveltrom-quiz=mc-veltrom.desktop;"),
                 qPrintable(cache.join('\n')));
    }
};

QTEST_GUILESS_MAIN(tst_DesktopIntegration)
#include "tst_DesktopIntegration.moc"
