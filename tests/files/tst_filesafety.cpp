// Saving under failures only a second process shows: system calls that fail, a file
// size limit, two programs editing at once, kills at any moment.
#include "db/databaseentry.h"
#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/speakercsv.h"
#include "db/speakerdatabase.h"
#include "export/gnuplotexport.h"
#include "export/scadexport.h"
#include "model/fileerror.h"
#include "model/xmlwriter.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A worker that did not exit by itself has the exit code -1.
struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray output;
};

Speaker driver(const QString &vendor, const QString &model)
{
    Speaker s;
    s.setVendor(vendor);
    s.setModel(model);
    s.setFs(30);
    s.setVas(40);
    s.setQts(0.4);
    return s;
}

// Makes at path what a test names: "fifo", "device" (a character device with /dev/null's
// numbers, as root only), "socket", "folder", or "link" (a link to a FIFO beside it).
// False, with why, when this user cannot make it.
bool makeNode(const QString &kind, const QString &path, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo")
        return mkfifo(name.constData(), 0600) == 0;
    if (kind == "device") {
        if (mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            return true;
        *why = "cannot make a device node here: " + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    if (kind == "folder")
        return QDir().mkpath(path);
    if (kind == "link")
        return mkfifo(QFile::encodeName(path + ".target").constData(), 0600) == 0 &&
               QFile::link(path + ".target", path);
    return false;
}

// What a test expects to find at a path it made with makeNode.
FileError::Node nodeOfKind(const QString &kind)
{
    if (kind == "device")
        return FileError::Node::CharacterDevice;
    if (kind == "socket")
        return FileError::Node::Socket;
    if (kind == "folder")
        return FileError::Node::Folder;
    return FileError::Node::Fifo;
}

// Runs work on another thread; if it has not returned within seconds (a reader blocked
// on a FIFO), opens the FIFO for writing, which lets it go on, and returns false.
bool returnsSoon(const std::function<void()> &work, const QString &fifo, int seconds = 10)
{
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready)
        return true;
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    done.wait();
    if (writer >= 0)
        ::close(writer);
    return false;
}

} // namespace

class TestFileSafety : public QObject
{
    Q_OBJECT

    QString dataDir;

    // The environment of a fileworker run: the same HOME as this test, and with
    // faults, the preloaded library that makes them happen in dir.
    QProcessEnvironment environment(const QString &faults = QString(),
                                    const QString &dir = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!faults.isEmpty()) {
            env.insert("LD_PRELOAD", VENTARO_FAULTSHIM);
            env.insert("VENTARO_FAULTS", faults);
            env.insert("VENTARO_FAULT_DIR", dir.isEmpty() ? dataDir : dir);
            // Under AddressSanitizer the preloaded library comes before its runtime.
            const QString asan = env.value("ASAN_OPTIONS");
            env.insert("ASAN_OPTIONS",
                       (asan.isEmpty() ? QString() : asan + ':') + "verify_asan_link_order=0");
        }
        return env;
    }

    Run runWorker(const QStringList &args, const QString &faults = QString(),
                  const QString &dir = QString()) const
    {
        QProcess process;
        process.setProcessEnvironment(environment(faults, dir));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(VENTARO_FILEWORKER, args);
        Run run;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = exitCodeOf(process);
        run.status = process.exitStatus();
        run.output = process.readAllStandardOutput();
        return run;
    }

    QStringList filesInDataDir() const
    {
        return QDir(dataDir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Runs ventaro-cli with the test's HOME, and with faults as runWorker does.
    Run runCli(const QStringList &args, const QString &faults = QString(),
               const std::function<void()> &limit = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(environment(faults));
        if (limit)
            process.setChildProcessModifier(limit);
        process.start(VENTARO_CLI, args);
        Run run;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = process.exitCode();
        run.status = process.exitStatus();
        run.output = process.readAllStandardError();
        return run;
    }

    static void addNodeRows()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"fifo", "device", "socket", "folder", "link"})
            QTest::newRow(kind) << kind;
    }

private slots:
    void initTestCase()
    {
        dataDir = QFileInfo(SpeakerDatabase::userDatabasePath()).path();
        QVERIFY(QFileInfo(VENTARO_FILEWORKER).isExecutable());
    }

    void init()
    {
        QDir(dataDir).removeRecursively();
        QVERIFY(QDir().mkpath(dataDir));
    }

    // When the data cannot be synced or the file not closed cleanly, the save fails
    // and the old file stays; Qt 6.4's QSaveFile ignores both errors.
    void syncErrorsFailTheSave_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"database", "project", "export"}) {
            QTest::addRow("fdatasync, %s", kind) << "sync-eio" << kind;
            QTest::addRow("close, %s", kind) << "close-eio" << kind;
        }
    }

    void syncErrorsFailTheSave()
    {
        QFETCH(QString, fault);
        QFETCH(QString, kind);
        QString file = SpeakerDatabase::userDatabasePath();
        QStringList first{"insert", "Old", "1"};
        QStringList save{"insert", "New", "1"};
        if (kind == "project") {
            file = dataDir + "/design.vnp";
            first = {"save-project", file, "1"};
            save = {"save-project", file, "2"};
        } else if (kind == "export") {
            file = dataDir + "/curve.dat";
            first = {"export-curve", file, "1"};
            save = {"export-curve", file, "2"};
        }
        QCOMPARE(runWorker(first).exitCode, 0);
        const QByteArray before = readFile(file);
        QVERIFY(!before.isEmpty());

        const Run run = runWorker(save, fault);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(readFile(file), before);
        QCOMPARE(filesInDataDir(), QStringList(QFileInfo(file).fileName()));

        // Without the fault the same save goes through.
        QCOMPARE(runWorker(save).exitCode, 0);
        QVERIFY(readFile(file) != before);
    }

    // Two programs editing the database at once: every edit reads, changes and
    // rewrites the whole file, so without a lock across processes one program's
    // inserts vanish under the other's rewrites, and each lost insert reported success.
    void concurrentEditsAllSurvive()
    {
        // A thousand synced saves take half a minute on a disk; a memory file system,
        // where there is one, keeps the test short (locking works the same there).
        const QString shm = QStringLiteral("/dev/shm");
        QTemporaryDir home(QFileInfo(shm).isWritable() ? shm + "/ventaro-XXXXXX"
                                                       : QDir::tempPath() + "/ventaro-XXXXXX");
        QVERIFY(home.isValid());
        QProcessEnvironment env = environment();
        env.insert("HOME", home.path());
        const QString database = home.path() + "/.qttest/share/Orvane/Ventaro/ventaro_db.xml";

        QProcess first, second;
        for (QProcess *process : {&first, &second}) {
            process->setProcessEnvironment(env);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        first.start(VENTARO_FILEWORKER, {"insert", "First", "500", "3"});
        second.start(VENTARO_FILEWORKER, {"insert", "Second", "500", "3"});
        for (QProcess *process : {&first, &second}) {
            QVERIFY(process->waitForFinished(300000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QVERIFY2(process->exitCode() == 0, process->readAllStandardOutput().constData());
        }
        const DatabaseReader::Result result = DatabaseReader::readFile(database);
        QCOMPARE(int(result.status), int(DatabaseReader::Status::Good));
        QCOMPARE(result.entries.size(), 1000);
        QSet<QString> names;
        for (const DatabaseEntry &entry : result.entries)
            names.insert(entry.vendor() + '/' + entry.model());
        for (int i = 0; i < 500; ++i)
            QVERIFY(names.contains("First/" + QString::number(i)) &&
                    names.contains("Second/" + QString::number(i)));
        QCOMPARE(QDir(QFileInfo(database).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList("ventaro_db.xml"));
    }

    // A lock held for longer than an edit takes fails the edit after a bounded wait,
    // with the reason; a lock left behind by a killed program does not.
    void heldLockFailsTheEdit()
    {
        QVERIFY(SpeakerDatabase::insertOrReplace("Old", "1", driver("Old", "1")));
        const QByteArray before = readFile(SpeakerDatabase::userDatabasePath());
        QProcess holder;
        holder.setProcessEnvironment(environment());
        holder.start(VENTARO_FILEWORKER, {"hold-lock", "60000"});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine(), QByteArray("locked\n"));

        QElapsedTimer timer;
        timer.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^insertOrReplace .*locked"));
        QVERIFY(!SpeakerDatabase::insertOrReplace("New", "1", driver("New", "1")));
        QVERIFY(timer.elapsed() < 30000);
        QCOMPARE(int(SpeakerDatabase::lastEditFailure()),
                 int(SpeakerDatabase::EditFailure::Locked));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^modifySpeaker .*locked"));
        QVERIFY(!SpeakerDatabase::modifySpeaker("Old", "1", driver("Old", "2")));
        QCOMPARE(int(SpeakerDatabase::lastEditFailure()),
                 int(SpeakerDatabase::EditFailure::Locked));
        QCOMPARE(readFile(SpeakerDatabase::userDatabasePath()), before);

        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(SpeakerDatabase::userDatabasePath() + ".lock"));
        QVERIFY(SpeakerDatabase::insertOrReplace("New", "1", driver("New", "1")));
        QCOMPARE(int(SpeakerDatabase::lastEditFailure()), int(SpeakerDatabase::EditFailure::None));
        QCOMPARE(filesInDataDir(), QStringList("ventaro_db.xml"));

        // Killed between creating the lock file and writing its owner into it.
        QFile empty(SpeakerDatabase::userDatabasePath() + ".lock");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        QVERIFY(empty.setFileTime(QDateTime::currentDateTime().addSecs(-5),
                                  QFileDevice::FileModificationTime));
        empty.close();
        timer.restart();
        QVERIFY(SpeakerDatabase::insertOrReplace("Newer", "1", driver("Newer", "1")));
        QVERIFY(timer.elapsed() < 3000);
        QCOMPARE(filesInDataDir(), QStringList("ventaro_db.xml"));
    }

    // Killed at any moment of a save, a program leaves the old file or the new one,
    // never a damaged one. Where the file system has no unnamed temporary files (NFS,
    // CIFS, many FUSE homes; here a preloaded library refuses O_TMPFILE) QSaveFile
    // writes a named one beside the file, and a kill leaves it there: the next save
    // that succeeds removes those that are ours and old enough not to belong to a save
    // in progress.
    void killsLeaveNoDamageAndNoStrays_data()
    {
        QTest::addColumn<bool>("project");
        QTest::newRow("database") << false;
        QTest::newRow("project") << true;
    }

    void killsLeaveNoDamageAndNoStrays()
    {
        QFETCH(bool, project);
        const QString file =
            project ? dataDir + "/design.vnp" : SpeakerDatabase::userDatabasePath();
        const QString name = QFileInfo(file).fileName();
        const QStringList endless = project ? QStringList{"save-project", file, "forever"}
                                            : QStringList{"insert-forever", "Killed"};
        qsizetype entries = 0;
        for (int kill = 0; kill < 30; ++kill) {
            QProcess worker;
            worker.setProcessEnvironment(environment("no-tmpfile"));
            worker.start(VENTARO_FILEWORKER, endless);
            QVERIFY(worker.waitForReadyRead(30000)); // a first save has been made
            QTest::qWait(QRandomGenerator::global()->bounded(1, 120));
            worker.kill();
            QVERIFY(worker.waitForFinished());
            if (project) {
                Design design;
                QVERIFY(ProjectFile::importProject(design, file));
                QVERIFY(design.properties.getTitle().startsWith("Design "));
            } else {
                const DatabaseReader::Result result = DatabaseReader::readFile(file);
                QCOMPARE(int(result.status), int(DatabaseReader::Status::Good));
                QVERIFY(result.entries.size() >= entries);
                entries = result.entries.size();
            }
        }
        const QRegularExpression temporary("^" + QRegularExpression::escape(name) +
                                           "\\.[A-Za-z]{6}$");
        QStringList strays = filesInDataDir().filter(temporary);
        QVERIFY2(!strays.isEmpty(), "no kill hit a save: nothing tested");

        // Old enough not to be another program's save in progress.
        for (const QString &stray : std::as_const(strays)) {
            QFile old(dataDir + '/' + stray);
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                    QFileDevice::FileModificationTime));
        }
        // What is not ours or too young stays: a recent temporary file, the user's own
        // copies (not starting like our files, or named with a word or another suffix).
        const QByteArray ours = readFile(file);
        const QStringList kept = {name + ".QsaveX", name + ".MyCopy", name + ".Backup",
                                  name + ".old"};
        QVERIFY(QFile::copy(file, dataDir + '/' + kept.at(0)));
        QFile user(dataDir + '/' + kept.at(1));
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write("my notes\n");
        user.close();
        for (const QString &copy : kept.mid(2))
            QVERIFY(QFile::copy(file, dataDir + '/' + copy));
        for (const QString &copy : kept.mid(1)) {
            QFile aged(dataDir + '/' + copy);
            QVERIFY(aged.open(QIODevice::ReadWrite));
            QVERIFY(aged.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }

        const Run run = runWorker(project ? QStringList{"save-project", file, "777"}
                                          : QStringList{"insert", "Last", "1"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(readFile(file) != ours);
        QStringList expected = kept;
        expected << name;
        expected.sort();
        QCOMPARE(filesInDataDir().join(" "), expected.join(" "));
    }

    // A file size limit (ulimit -f) kills a program on the write that crosses it
    // unless SIGXFSZ is ignored; ignored, the write fails and the save reports it.
    // The program's first start writes the user database (the merge with the
    // packaged one): that write crosses the limit.
    void fileSizeLimitDoesNotKillTheProgram()
    {
        QTemporaryDir workDir;
        QList<DatabaseEntry> entries;
        for (int i = 0; i < 50; ++i)
            entries << DatabaseEntry::fromSpeaker(driver("Packaged", QString::number(i)));
        const QByteArray packaged = DatabaseWriter::serialise(entries);
        QFile file(workDir.filePath("ventaro_db.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(packaged), packaged.size());
        file.close();

        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString programData = env.value("XDG_DATA_HOME") + "/Orvane/Ventaro";
        QVERIFY(env.contains("XDG_DATA_HOME"));
        QDir(programData).removeRecursively();

        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(workDir.path());
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setChildProcessModifier([] {
            struct rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        program.start(VENTARO_EXECUTABLE, {});
        QVERIFY(program.waitForStarted());
        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        while (program.state() == QProcess::Running && !output.contains("mergePackagedDatabase") &&
               timer.elapsed() < 60000) {
            program.waitForReadyRead(1000);
            output += program.readAll();
        }
        const bool running = program.state() == QProcess::Running;
        const QString ending = endingOf(program);
        program.kill();
        program.waitForFinished();
        QVERIFY2(running, qPrintable(ending + ": " + QString::fromLocal8Bit(output)));
        QVERIFY2(output.contains("mergePackagedDatabase could not write"), output.constData());
        QVERIFY(!QFile::exists(programData + "/ventaro_db.xml"));
    }

    // Every save refuses a target that is there and is no regular file: a FIFO, a device
    // (as root, /dev/null would have become a plain file), a socket, a folder, a link to a
    // FIFO. Nothing is written, nothing replaced, and the reason says what is there.
    void saveRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("save");
        for (const char *kind : {"fifo", "device", "socket", "folder", "link"}) {
            for (const char *save : {"project", "database", "gnuplot", "openscad", "csv", "xml"})
                QTest::addRow("%s, %s", save, kind) << kind << save;
        }
    }

    void saveRefusesWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, save);
        const QString target = dataDir + "/target";
        QString why;
        if (!makeNode(kind, target, &why))
            QSKIP(qPrintable(why));
        const QStringList before = QDir(dataDir).entryList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
        const FileError::Node node = nodeOfKind(kind);

        FileError error;
        bool saved = true;
        int kindSeen = -1; // the problem or failure the save reports besides error
        int expected = -1;
        const auto attempt = [&] {
            Design design;
            design.speaker = driver("Acme", "W8");
            design.speaker.setDia(0.2);
            design.speaker.setSd(0.02);
            design.speaker.setXmax(5);
            design.sealedBox = SealedBox(30);
            if (save == "project") {
                ProjectFile::Problem problem;
                saved = ProjectFile::exportProject(target, design, &problem);
                kindSeen = problem.kind;
                expected = ProjectFile::Problem::WriteFailed;
                error = problem.file;
            } else if (save == "database") {
                // Read first: what is no regular file is not opened, and not rewritten.
                SpeakerDatabase::setUserDatabasePath(target);
                saved = SpeakerDatabase::insertOrReplace("Acme", "W8", design.speaker);
                kindSeen = int(SpeakerDatabase::lastEditFailure());
                expected = int(SpeakerDatabase::EditFailure::FileProblem);
                error = SpeakerDatabase::userDatabaseProblem().file;
                SpeakerDatabase::setUserDatabasePath(QString());
            } else if (save == "gnuplot" || save == "openscad") {
                const ExportResult result =
                    save == "gnuplot"
                        ? GnuplotExport::write(target, design.speaker, {{10, 80}, {20, 85}})
                        : ScadExport::fillScadTemplate(
                              VENTARO_RUN_DIR "/sealedbox_template.scad", target, design,
                              BoxKind::Sealed, ScadExport::Output::Model3D, ScadExport::Sizes());
                saved = result.ok();
                kindSeen = int(result.problem);
                expected = int(ExportResult::Problem::OutputUnwritable);
                error = result.file;
            } else if (save == "csv") {
                saved = SpeakerCsv::writeFile(target, {}, &error);
            } else {
                saved = XmlWriter::save(target, "<speakers/>\n", &error);
            }
        };
        if (save == "database") {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^readUserDatabase "));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^insertOrReplace "));
        }
        const QString fifo = kind == "link" ? target + ".target" : target;
        QVERIFY(returnsSoon(attempt, fifo));
        QCOMPARE(kindSeen, expected);
        QVERIFY(!saved);
        QCOMPARE(error.kind, FileError::Kind::NotRegular);
        QCOMPARE(error.node, node);
        QCOMPARE(error.path, target);
        QCOMPARE(FileError::nodeAt(target), node);
        QCOMPARE(QFileInfo(target).isSymLink(), kind == "link");
        QCOMPARE(QDir(dataDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot),
                 before);
    }

    // Named as a project, a database or a table, what is no regular file is refused at
    // once: a FIFO would block the program until another one wrote into it.
    void nonRegularFilesAreNotRead_data() { addNodeRows(); }

    void nonRegularFilesAreNotRead()
    {
        QFETCH(QString, kind);
        const QString target = dataDir + "/target";
        QString why;
        if (!makeNode(kind, target, &why))
            QSKIP(qPrintable(why));
        const FileError::Node node = nodeOfKind(kind);
        ProjectFile::Problem project;
        DatabaseReader::Result database;
        SpeakerCsv::Result table;
        bool opened = true;
        const QString fifo = kind == "link" ? target + ".target" : target;
        QVERIFY(returnsSoon(
            [&] {
                Design design;
                opened = ProjectFile::importProject(design, target, &project);
                database = DatabaseReader::readFile(target);
                table = SpeakerCsv::readFile(target);
            },
            fifo));
        QVERIFY(!opened);
        QCOMPARE(project.kind, ProjectFile::Problem::NotProject);
        QCOMPARE(project.file.kind, FileError::Kind::NotRegular);
        QCOMPARE(project.file.node, node);
        QCOMPARE(int(database.status), int(DatabaseReader::Status::Unreadable));
        QCOMPARE(database.file.node, node);
        QVERIFY(table.refused);
        QCOMPARE(table.file.kind, FileError::Kind::NotRegular);
        QCOMPARE(FileError::nodeAt(target), node);
    }

    // Something other than a lock file at the lock's path is said to be there, at once:
    // not taken for another program's lock (a wait, then "locked"), not read (a FIFO
    // would block), not removed.
    void lockPathThatIsNoLock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
    }

    void lockPathThatIsNoLock()
    {
        QFETCH(QString, kind);
        QVERIFY(SpeakerDatabase::insertOrReplace("Old", "1", driver("Old", "1")));
        const QString database = SpeakerDatabase::userDatabasePath();
        const QByteArray before = readFile(database);
        const QString lock = database + ".lock";
        QString why;
        QVERIFY(makeNode(kind, lock, &why));
        QElapsedTimer timer;
        timer.start();
        bool inserted = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^insertOrReplace cannot lock "
                                                              "the database: .* is a"));
        QVERIFY(returnsSoon(
            [&] { inserted = SpeakerDatabase::insertOrReplace("New", "1", driver("New", "1")); },
            lock));
        QVERIFY(!inserted);
        QVERIFY(timer.elapsed() < 3000);
        QCOMPARE(int(SpeakerDatabase::lastEditFailure()),
                 int(SpeakerDatabase::EditFailure::LockUnusable));
        QCOMPARE(SpeakerDatabase::lastEditError().kind, FileError::Kind::NotRegular);
        QCOMPARE(SpeakerDatabase::lastEditError().node, nodeOfKind(kind));
        QCOMPARE(SpeakerDatabase::lastEditError().path, lock);
        QCOMPARE(FileError::nodeAt(lock), nodeOfKind(kind));
        QCOMPARE(readFile(database), before);
    }

    // ventaro-cli refuses what is no regular file as a project, a database, a table or an
    // output, saying what it is, and leaves it as it is.
    void cliRefusesWhatIsNotAFile_data() { addNodeRows(); }

    void cliRefusesWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        const QString target = dataDir + "/target";
        QString why;
        if (!makeNode(kind, target, &why))
            QSKIP(qPrintable(why));
        const QString what = kind == "device"   ? "a device"
                             : kind == "socket" ? "a socket"
                             : kind == "folder" ? "a folder"
                                                : "a FIFO \\(named pipe\\)";
        const QString project = dataDir + "/design.vnp";
        Design design;
        design.speaker = driver("Acme", "W8");
        design.sealedBox = SealedBox(30);
        QVERIFY(ProjectFile::exportProject(project, design));
        const QString csv = dataDir + "/in.csv";
        QFile table(csv);
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write("vendor,model,fs\nAcme,W8,30\n");
        table.close();
        const QString database = dataDir + "/drivers.xml";
        QCOMPARE(runCli({"db", "import", csv, "--database", database}).exitCode, 0);

        const QString named =
            QRegularExpression::escape(target) + " is " + what + ", not a regular file";
        const struct
        {
            QStringList args;
            QString message;
        } cases[] = {
            {{"align", project, "--box", "sealed", "--alignment", "qtc0707", "--out", target},
             "^ventaro-cli align: cannot write the project .*: " + named + "\n$"},
            {{"db", "export", target, "--database", database},
             "^ventaro-cli db export: cannot write .*: " + named + "\n$"},
            {{"curve", target, "--box", "sealed", "--quantity", "spl"},
             "^ventaro-cli curve: cannot open the project .*: " + named + "\n$"},
            {{"db", "list", "--database", target},
             "^ventaro-cli db list: cannot use the database .*: " + named + "\n$"},
            {{"db", "import", csv, "--database", target},
             "^ventaro-cli db import: cannot use the database .*: " + named + "\n$"},
            {{"db", "import", target, "--database", database},
             "^ventaro-cli db import: cannot read .*: " + named + "\n$"},
        };
        for (const auto &c : cases) {
            const Run run = runCli(c.args);
            QCOMPARE(run.status, QProcess::NormalExit);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(QRegularExpression(c.message).match(QString::fromUtf8(run.output)).hasMatch(),
                     run.output.constData());
            QCOMPARE(FileError::nodeAt(target), nodeOfKind(kind));
            QCOMPARE(QFileInfo(target).isSymLink(), kind == "link");
        }
    }

    // When the database cannot be written, ventaro-cli says why: no write permission on
    // the folder, a read-only file system, no space left; the file and the lock are as
    // they were.
    void cliSaysWhyTheDatabaseIsNotWritten_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no permission") << "create-eacces"
                                       << "no permission to write in the folder %2";
        QTest::newRow("read-only") << "create-erofs"
                                   << "the folder %2 is on a read-only file system";
        QTest::newRow("no space") << "write-enospc"
                                  << "no space left on the disk of %1";
    }

    void cliSaysWhyTheDatabaseIsNotWritten()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QTemporaryDir tables;
        const QString first = tables.filePath("first.csv");
        const QString second = tables.filePath("second.csv");
        for (const QString &csv : {first, second}) {
            QFile file(csv);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("vendor,model,fs\n");
            for (int i = 0; i < 40; ++i)
                file.write(QFileInfo(csv).baseName().toUtf8() + "," + QByteArray::number(i) +
                           ",30\n");
        }
        const QString database = dataDir + "/drivers.xml";
        QCOMPARE(runCli({"db", "import", first, "--database", database}).exitCode, 0);
        const QByteArray before = readFile(database);

        const Run run = runCli({"db", "import", second, "--database", database}, fault);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.output),
                 "ventaro-cli db import: cannot write the database " + database + ": " +
                     QString(reason).replace("%1", database).replace("%2", dataDir) +
                     "; nothing imported\n");
        QCOMPARE(readFile(database), before);
        QCOMPARE(filesInDataDir(), QStringList("drivers.xml"));
    }

    // Under a file size limit, ventaro-cli is not killed by SIGXFSZ: the write that
    // crosses the limit fails, the message says so, and the lock is released.
    void cliUnderFileSizeLimit()
    {
        QTemporaryDir tables;
        const QString csv = tables.filePath("big.csv");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("vendor,model,fs\n");
        for (int i = 0; i < 200; ++i)
            file.write("Big," + QByteArray::number(i) + ",30\n");
        file.close();
        const QString database = dataDir + "/drivers.xml";
        const QString project = dataDir + "/design.vnp";
        QVERIFY(ProjectFile::exportProject(project, Design()));
        const QByteArray design = readFile(project);

        const auto limit = [] {
            struct rlimit small;
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 2048;
            setrlimit(RLIMIT_FSIZE, &small);
        };
        const QString tooLarge = QString::fromLocal8Bit(strerror(EFBIG));
        const Run run = runCli({"db", "import", csv, "--database", database}, QString(), limit);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.output),
                 "ventaro-cli db import: cannot write the database " + database + ": " + database +
                     " would be larger than the file size limit allows (" + tooLarge +
                     "); nothing imported\n");
        QVERIFY(!QFile::exists(database));
        QVERIFY(!QFile::exists(database + ".lock"));
        QCOMPARE(filesInDataDir(), QStringList("design.vnp"));
        QCOMPARE(readFile(project), design);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
