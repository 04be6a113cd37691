// A second program for the file tests: does database edits and project saves the way
// the window does, so that the test can run it twice at once, kill it at any moment,
// or start it with system calls that fail. Uses the test-mode data directory of the
// HOME it is given, like the test itself.
//
//   fileworker insert VENDOR COUNT [PAUSE_MS]  inserts VENDOR/0 .. VENDOR/COUNT-1, with
//                                              a random pause of up to PAUSE_MS after each;
//                                              prints every failed insert, exits 1 if any
//   fileworker insert-forever VENDOR           inserts VENDOR/0, VENDOR/1, ... printing
//                                              "saved N" after each, until killed
//   fileworker save-project PATH [N|forever]   saves design N (default 1) to PATH, or
//                                              designs 0, 1, ... again and again, printing
//                                              "saved N"; exits 1 if the save fails
//   fileworker export-curve PATH [N]           writes curve N (default 1) to PATH as the
//                                              Curve Plot export does; exits 1 on failure
//   fileworker hold-lock MS                    holds the database's lock for MS ms
#include "db/speakerdatabase.h"
#include "export/gnuplotexport.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "testenvironment.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

namespace {

Speaker driver(const QString &vendor, int i)
{
    Speaker s;
    s.setVendor(vendor);
    s.setModel(QString::number(i));
    s.setFs(20 + i % 50);
    s.setVas(30 + i % 70);
    s.setQts(0.35);
    s.setSd(0.02);
    s.setXmax(5);
    return s;
}

bool saveProject(const QString &path, int i)
{
    Design design;
    design.properties.setTitle(QStringLiteral("Design %1").arg(i));
    design.properties.setNote(QString(i % 7 * 100, u'n'));
    design.speaker = driver(QStringLiteral("P"), i);
    design.sealedBox = SealedBox(10 + i % 30);
    design.portedBox = PortedBox(1, 40, 30);
    design.driverCount = 1 + i % 3;
    design.tabIndex = i % 3;
    return ProjectFile::exportProject(path, design);
}

void report(const char *format, int i)
{
    std::printf(format, i);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    useProgramNames();
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);

    if (command == QLatin1String("insert") && args.size() >= 3) {
        const QString vendor = args.at(1);
        const int count = args.at(2).toInt();
        const int pause = args.value(3).toInt();
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            if (!SpeakerDatabase::insertOrReplace(vendor, QString::number(i), driver(vendor, i))) {
                report("failed %d\n", i);
                ++failed;
            }
            if (pause > 0)
                QThread::msleep(QRandomGenerator::global()->bounded(pause + 1));
        }
        return failed ? 1 : 0;
    }
    if (command == QLatin1String("insert-forever") && args.size() >= 2) {
        const QString vendor = args.at(1);
        for (int i = 0;; ++i) {
            if (SpeakerDatabase::insertOrReplace(vendor, QString::number(i), driver(vendor, i)))
                report("saved %d\n", i);
            else
                report("failed %d\n", i);
        }
    }
    if (command == QLatin1String("save-project") && args.size() >= 2) {
        if (args.value(2) != QLatin1String("forever"))
            return saveProject(args.at(1), args.size() > 2 ? args.at(2).toInt() : 1) ? 0 : 1;
        for (int i = 0;; ++i)
            report(saveProject(args.at(1), i) ? "saved %d\n" : "failed %d\n", i);
    }
    if (command == QLatin1String("export-curve") && args.size() >= 2) {
        const int n = args.size() > 2 ? args.at(2).toInt() : 1;
        QList<QPointF> points;
        for (int i = 0; i < 100; ++i)
            points.append(QPointF(10 + i, 80 + (i * n) % 7));
        return GnuplotExport::write(args.at(1), driver(QStringLiteral("C"), n), points).ok() ? 0
                                                                                             : 1;
    }
    if (command == QLatin1String("hold-lock") && args.size() >= 2) {
        QLockFile lock(SpeakerDatabase::userDatabasePath() + QLatin1String(".lock"));
        if (!lock.lock())
            return 2;
        std::puts("locked");
        std::fflush(stdout);
        QThread::msleep(args.at(1).toULong());
        return 0;
    }
    std::fprintf(
        stderr,
        "usage: fileworker insert|insert-forever|save-project|export-curve|hold-lock ...\n");
    return 2;
}
