#include "testenvironment.h"

#include <QDirIterator>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Installs the build into a temporary DESTDIR under a prefix other than the configured
// one, as a package build does, and checks what landed there: every file in its place,
// the desktop files valid for the freedesktop tools and consistent with each other, and
// an installed program that finds its own data beside itself.
class TestInstall : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir destDir;
    QTemporaryDir mimeShare;
    QString prefix;

    QString installed(const QString &path) const { return prefix + QLatin1Char('/') + path; }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool writeAll(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(data) == data.size();
    }

    // Runs a tool and returns its exit code (-1 when it could not run or did not exit by
    // itself), with stdout and stderr together in output.
    static int run(const QString &program, const QStringList &arguments, QByteArray *output,
                   const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
                   const QString &workingDirectory = QString())
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProcessEnvironment(env);
        if (!workingDirectory.isEmpty())
            process.setWorkingDirectory(workingDirectory);
        process.start(program, arguments);
        process.waitForFinished(60000);
        *output = process.readAll();
        return exitCodeOf(process);
    }

    // A checking tool that is not installed fails the test: the set-up installs it.
    static QString tool(const char *name)
    {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (path.isEmpty())
            qWarning("%s is not installed (scripts/install-deps.sh installs it)", name);
        return path;
    }

    // The keys of the [Desktop Entry] group of a desktop file.
    static QHash<QString, QString> desktopEntry(const QString &path)
    {
        QHash<QString, QString> keys;
        bool inEntry = false;
        for (const QByteArray &raw : readAll(path).split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1Char('[')))
                inEntry = line == QLatin1String("[Desktop Entry]");
            else if (inEntry && line.contains(QLatin1Char('=')) && !line.startsWith('#'))
                keys.insert(line.section(QLatin1Char('='), 0, 0),
                            line.section(QLatin1Char('='), 1));
        }
        return keys;
    }

    // The text of every element with the given name in an XML file, in file order.
    static QStringList elementTexts(const QString &path, const QString &element,
                                    const QString &attribute = QString())
    {
        QStringList texts;
        const QString xml = QString::fromUtf8(readAll(path));
        const QRegularExpression pattern(
            QStringLiteral("<%1(\\s[^>]*)?>([^<]*)</%1>").arg(QRegularExpression::escape(element)));
        for (const QRegularExpressionMatch &match : pattern.globalMatch(xml)) {
            if (attribute.isEmpty() || match.captured(1).contains(attribute))
                texts << match.captured(2).trimmed();
        }
        return texts;
    }

    // An environment for the installed program: a home of its own, nothing of the user's.
    static QProcessEnvironment programEnvironment(const QTemporaryDir &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        env.remove("LANGUAGE");
        return env;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(destDir.isValid());
        // Neither the configured prefix nor the one of the Debian package.
        prefix = destDir.filePath("opt/ventaro");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", destDir.path());
        QByteArray output;
        const int status =
            run(QStringLiteral(VENTARO_CMAKE),
                {"--install", VENTARO_BUILD_DIR, "--prefix", "/opt/ventaro"}, &output, env);
        QVERIFY2(status == 0, output.constData());

        // The file type in a MIME folder of its own, with the cache that desktops build
        // from it, seen beside the system's database.
        QVERIFY(mimeShare.isValid());
        QVERIFY(QDir(mimeShare.path()).mkpath("mime/packages"));
        QVERIFY(QFile::copy(installed("share/mime/packages/org.orvane.Ventaro.xml"),
                            mimeShare.filePath("mime/packages/org.orvane.Ventaro.xml")));
        const QString updater = tool("update-mime-database");
        QVERIFY(!updater.isEmpty());
        QVERIFY(run(updater, {"-V", mimeShare.filePath("mime")}, &output) == 0);
        QVERIFY2(!output.contains("rror"), output.constData());
        QVERIFY(QFileInfo(mimeShare.filePath("mime/mime.cache")).size() > 0);
        qputenv("XDG_DATA_DIRS", (mimeShare.path() + ":/usr/local/share:/usr/share").toLocal8Bit());
    }

    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("iconSize");

        QTest::newRow("program") << "bin/ventaro" << 0;
        QTest::newRow("command-line tool") << "bin/ventaro-cli" << 0;
        QTest::newRow("packaged drivers") << "share/ventaro/ventaro_db.xml" << 0;
        for (const char *kind : {"sealedbox", "portedbox", "bandpassbox"}) {
            for (const char *output : {"_template.scad", "_cutting_template.scad"}) {
                const QString path = QStringLiteral("share/ventaro/%1%2").arg(kind, output);
                QTest::newRow(qPrintable(path)) << path << 0;
            }
        }
        QTest::newRow("German catalogue") << "share/ventaro/locale/ventaro_de.qm" << 0;
        QTest::newRow("French catalogue") << "share/ventaro/locale/ventaro_fr.qm" << 0;
        QTest::newRow("user manual") << "share/ventaro/manual/index.html" << 0;
        QTest::newRow("manual page") << "share/man/man1/ventaro.1.gz" << 0;
        QTest::newRow("command-line tool's manual page") << "share/man/man1/ventaro-cli.1.gz" << 0;
        QTest::newRow("menu entry") << "share/applications/org.orvane.Ventaro.desktop" << 0;
        QTest::newRow("metainfo") << "share/metainfo/org.orvane.Ventaro.metainfo.xml" << 0;
        QTest::newRow("file type") << "share/mime/packages/org.orvane.Ventaro.xml" << 0;
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/ventaro.svg" << 0;
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString path =
                QStringLiteral("share/icons/hicolor/%1x%1/apps/ventaro.png").arg(size);
            QTest::newRow(qPrintable(path)) << path << size;
        }
    }

    void files()
    {
        QFETCH(QString, path);
        QFETCH(int, iconSize);

        const QFileInfo info(installed(path));
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(path));
        if (path.startsWith("bin/"))
            QVERIFY(info.isExecutable());
        if (iconSize > 0) {
            const QImage image(info.filePath());
            QCOMPARE(image.size(), QSize(iconSize, iconSize));
            QVERIFY(image.hasAlphaChannel());
        }
    }

    // Relative install destinations: everything follows the prefix given at install time.
    void nothingOutsideThePrefix()
    {
        QDirIterator it(destDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList outside;
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.startsWith(prefix + QLatin1Char('/')))
                outside << file;
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    }

    void manualPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("program") << "ventaro";
        QTest::newRow("command-line tool") << "ventaro-cli";
    }

    void manualPage()
    {
        QFETCH(QString, name);
        QByteArray page;
        QCOMPARE(run("gzip", {"-dc", installed("share/man/man1/" + name + ".1.gz")}, &page), 0);
        QVERIFY2(page.startsWith(".TH " + name.toUpper().toUtf8() + " 1 "),
                 page.left(80).constData());
        QVERIFY(page.contains("Ventaro " VENTARO_VERSION));
        QVERIFY(!page.contains('@'));
        QVERIFY(page.contains(".SH SYNOPSIS"));
    }

    // The user manual reads offline: every page and picture it links is installed with it,
    // it loads nothing from the network and runs no script, each page is reached from the
    // first one, and the pictures stay small.
    void userManualIsWhole()
    {
        const QDir manual(installed("share/ventaro/manual"));
        const QStringList pages = manual.entryList({"*.html"}, QDir::Files);
        QVERIFY(pages.contains("index.html"));
        QVERIFY(pages.size() >= 8);
        const QRegularExpression reference(QStringLiteral("\\b(href|src)\\s*=\\s*\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
        QSet<QString> linkedFromIndex;
        QStringList images;
        for (const QString &page : pages) {
            const QString html = QString::fromUtf8(readAll(manual.filePath(page)));
            QVERIFY2(html.startsWith("<!DOCTYPE html>"), qPrintable(page));
            QVERIFY2(!html.contains("<script", Qt::CaseInsensitive), qPrintable(page));
            QVERIFY2(html.contains("<title>"), qPrintable(page));
            for (const QRegularExpressionMatch &match : reference.globalMatch(html)) {
                const QString target = match.captured(2);
                const QString where = page + QStringLiteral(": ") + target;
                const QUrl url(target);
                // Local and relative: no scheme, no host, no absolute path.
                QVERIFY2(url.isRelative() && url.host().isEmpty() && !target.startsWith('/'),
                         qPrintable(where));
                const QString file = url.path();
                if (file.isEmpty())
                    continue; // a link within the page
                QVERIFY2(QFileInfo(manual.filePath(file)).isFile(), qPrintable(where));
                QVERIFY2(QFileInfo(manual.filePath(file))
                             .canonicalFilePath()
                             .startsWith(manual.canonicalPath() + QLatin1Char('/')),
                         qPrintable(where));
                if (page == QLatin1String("index.html"))
                    linkedFromIndex.insert(file);
                if (match.captured(1).compare("src", Qt::CaseInsensitive) == 0)
                    images << file;
            }
        }
        for (const QString &page : pages) {
            if (page != QLatin1String("index.html"))
                QVERIFY2(linkedFromIndex.contains(page), qPrintable(page));
        }
        QVERIFY(images.size() >= 4);
        for (const QString &image : std::as_const(images)) {
            const QImage picture(manual.filePath(image));
            QVERIFY2(!picture.isNull(), qPrintable(image));
            QVERIFY2(picture.width() <= 1024 && picture.height() <= 768, qPrintable(image));
            QVERIFY2(QFileInfo(manual.filePath(image)).size() < 200 * 1024, qPrintable(image));
        }
    }

    void desktopFileValidates()
    {
        const QString validator = tool("desktop-file-validate");
        QVERIFY(!validator.isEmpty());
        QByteArray output;
        const int status =
            run(validator, {installed("share/applications/org.orvane.Ventaro.desktop")}, &output);
        QVERIFY2(status == 0, output.constData());
        // Hints would be printed too; a clean file prints nothing.
        QVERIFY2(output.trimmed().isEmpty(), output.constData());
    }

    void metainfoValidates()
    {
        const QString validator = tool("appstreamcli");
        QVERIFY(!validator.isEmpty());
        QByteArray output;
        const int status = run(
            validator,
            {"validate", "--no-net", installed("share/metainfo/org.orvane.Ventaro.metainfo.xml")},
            &output);
        QVERIFY2(status == 0, output.constData());
        QVERIFY2(!output.contains("E:") && !output.contains("W:"), output.constData());
    }

    // The menu entry, the metainfo, the file type, the icon and the program name each
    // other consistently.
    void desktopFilesAgree()
    {
        const QHash<QString, QString> entry =
            desktopEntry(installed("share/applications/org.orvane.Ventaro.desktop"));
        QCOMPARE(entry.value("Exec"), QString("ventaro %f"));
        QVERIFY(QFileInfo(installed("bin/ventaro")).isExecutable());
        QCOMPARE(entry.value("Icon"), QString("ventaro"));
        QCOMPARE(entry.value("MimeType"), QString("application/x-ventaro-project;"));
        for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
            for (const char *language : {"de", "fr"}) {
                const QString localized = QStringLiteral("%1[%2]").arg(key, language);
                QVERIFY2(!entry.value(localized).isEmpty(), qPrintable(localized));
            }
        }
        QVERIFY(entry.value("GenericName[de]") != entry.value("GenericName"));
        QVERIFY(entry.value("Comment[fr]") != entry.value("Comment"));

        const QString metainfo = installed("share/metainfo/org.orvane.Ventaro.metainfo.xml");
        QCOMPARE(elementTexts(metainfo, "launchable"), QStringList("org.orvane.Ventaro.desktop"));
        QCOMPARE(elementTexts(metainfo, "binary"), QStringList("ventaro"));
        QCOMPARE(elementTexts(metainfo, "mediatype"), QStringList("application/x-ventaro-project"));
        QVERIFY(readAll(metainfo).contains("<content_rating type=\"oars-1.1\""));
        for (const char *field : {"metadata_license", "project_license", "summary"})
            QVERIFY2(!elementTexts(metainfo, field).value(0).isEmpty(), field);
        QVERIFY(elementTexts(metainfo, "image").value(0).startsWith("https://"));
        QVERIFY(!readAll(metainfo).contains('@'));

        const QString mime = installed("share/mime/packages/org.orvane.Ventaro.xml");
        QVERIFY(readAll(mime).contains("type=\"application/x-ventaro-project\""));
    }

    // The type names project files by their extension and by their content.
    void fileType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");

        const QByteArray project = "<!DOCTYPE VentaroProject>\n<project>\n <speaker vendor=\"A\" "
                                   "model=\"B\"/>\n <layout sibling=\"1\"/>\n</project>\n";
        QTest::newRow("project") << "design.vnp" << project << "application/x-ventaro-project";
        QTest::newRow("empty project file")
            << "new.vnp" << QByteArray() << "application/x-ventaro-project";
        QTest::newRow("project without extension")
            << "design" << project << "application/x-ventaro-project";
        QTest::newRow("other XML")
            << "notes.xml" << QByteArray("<?xml version=\"1.0\"?>\n<notes/>\n")
            << "application/xml";
    }

    void fileType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);

        QTemporaryDir files;
        QVERIFY(writeAll(files.filePath(name), content));
        QMimeDatabase db;
        QCOMPARE(db.mimeTypeForFile(files.filePath(name)).name(), expected);
        const QMimeType type = db.mimeTypeForName("application/x-ventaro-project");
        QVERIFY(type.isValid());
        QVERIFY(type.inherits("application/xml"));
    }

    // The installed program reads the packaged drivers installed beside it, not those of
    // the configured prefix or of a build: a driver only the installed copy holds ends up
    // in the user's database at the first start.
    void programFindsItsDrivers()
    {
        const QString packaged = installed("share/ventaro/ventaro_db.xml");
        QByteArray db = readAll(packaged);
        const int vendor = db.indexOf("vendor=\"");
        QVERIFY(vendor > 0);
        db.insert(vendor + int(qstrlen("vendor=\"")), "Installed beside the program ");
        QVERIFY(writeAll(packaged, db));

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkdir("work"));
        QProcessEnvironment env = programEnvironment(home);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home.filePath("work"));
        process.start(installed("bin/ventaro"), QStringList());
        QVERIFY(process.waitForStarted());
        const QString userDb = home.filePath("data/Orvane/Ventaro/ventaro_db.xml");
        QTRY_VERIFY_WITH_TIMEOUT(readAll(userDb).contains("vendor=\"Installed beside the program "),
                                 30000);
        QCOMPARE(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished();
    }

    // The installed command-line tool needs no display and finds the packaged drivers
    // beside it: a first run lists them all.
    void cliFindsItsDrivers()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkdir("work"));
        QProcessEnvironment env = programEnvironment(home);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QByteArray output;
        QCOMPARE(run(installed("bin/ventaro-cli"), {"--version"}, &output, env, home.path()), 0);
        QVERIFY2(output.startsWith("ventaro-cli " VENTARO_VERSION), output.constData());
        QCOMPARE(
            run(installed("bin/ventaro-cli"), {"db", "list"}, &output, env, home.filePath("work")),
            0);
        const int drivers =
            int(readAll(installed("share/ventaro/ventaro_db.xml")).count("<speaker "));
        QVERIFY(drivers > 10);
        QCOMPARE(int(output.count('\n')), drivers);
    }

    // The catalogues installed beside the program translate it, here with no display:
    // the French one standing in for the German makes the provenance plain.
    void programFindsItsCatalogues()
    {
        const QString german = installed("share/ventaro/locale/ventaro_de.qm");
        QVERIFY(QFile::remove(german));
        QVERIFY(QFile::copy(installed("share/ventaro/locale/ventaro_fr.qm"), german));

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = programEnvironment(home);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("LC_ALL", "de_DE.UTF-8");
        env.insert("LANG", "de_DE.UTF-8");
        QByteArray output;
        QCOMPARE(run(installed("bin/ventaro"), {"--help"}, &output, env, home.path()), 0);
        QVERIFY2(output.contains("Programme de calcul d'enceintes acoustiques."),
                 output.constData());

        QCOMPARE(run(installed("bin/ventaro"), {"--version"}, &output, env, home.path()), 0);
        QVERIFY2(output.startsWith("Ventaro " VENTARO_VERSION), output.constData());
    }
};

VENTARO_TEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
