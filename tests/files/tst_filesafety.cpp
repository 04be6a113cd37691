// Saving under failures only a second process shows: system calls that fail, a file
// size limit, two programs editing at once, kills at any moment.
#include "db/databaseentry.h"
#include "db/databasereader.h"
#include "db/databasewriter.h"
#include "db/speakerdatabase.h"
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

#include <sys/resource.h>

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
};

VENTARO_TEST_GUILESS_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
