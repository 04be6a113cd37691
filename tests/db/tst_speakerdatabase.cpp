/*
 * Exercises SpeakerDatabase through its static interface: finding the packaged database among
 * candidate paths, creating and merging the per-user file by modification time, the vendor, model
 * and parameter queries, and edits that rewrite the whole user file. Every test works on the real
 * per-user database path and on a packaged path inside a temporary directory; init() deletes both
 * and resets the candidates, so each test starts with neither file. The helpers build files as raw
 * bytes and read them back as bytes, so most checks compare exact output. The reference for any
 * rewrite is domRewrite: a deep copy of every top-level speaker element through the DOM, written
 * by XmlWriter. Other tests drive DatabaseReader and DatabaseEntry directly, showing which files
 * are read, refused or left untouched, and that a failed write keeps the old file.
 */
#include "db/speakerdatabase.h"

#include "config.h"
#include "db/databaseentry.h"
#include "db/databasereader.h"
#include "model/xmlguard.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"
#include "testenvironment.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QXmlStreamReader>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace {

// Header that every written database begins with: the document type line and a comment.
// documentShape checks that newDatabaseDocument serializes to exactly these bytes, so files built
// from it can be compared with files the program writes.
const QByteArray prologue = "<!DOCTYPE Ventaro PUBLIC '-//ORVANE//DTD Ventaro 1.0 //EN' "
                            "'http://ventaro.orvane.org/DTD/ventaro1.dtd'>\n"
                            "<!--Ventaro db of Thiele-Small parameters-->\n";

// A database file holding the given speaker elements (raw XML, one per line).
QByteArray database(const QList<QByteArray> &elements)
{
    // The root opens on its own line and each element follows on its own line, indented by one
    // space, which is the indentation documentShape shows for entries written by an edit.
    QByteArray data = prologue + "<speakers>\n";
    for (const QByteArray &e : elements)
        data += " " + e + "\n";
    return data + "</speakers>\n";
}

// Builds one self-closing speaker element. extra is pasted raw after the model, so a caller can
// add further attributes. With the default empty extra, the tag ends in a blank before the slash:
// entry("V", "A") gives <speaker vendor="V" model="A" />.
QByteArray entry(const char *vendor, const char *model, const char *extra = "")
{
    return QByteArray("<speaker vendor=\"") + vendor + "\" model=\"" + model + "\" " + extra + "/>";
}

// Truncates, so a shorter rewrite never keeps the tail of longer old contents, and the size
// comparison catches a short write. Tests use it to play another program that rewrites the user
// database in place.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// A missing or unreadable file gives an empty array instead of failing here. Byte comparisons then
// fail visibly, and the isEmpty checks can spot a missing shipped file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Modification times decide whether a merge is due, so tests set them explicitly. The file has to
// be open before QFileDevice::setFileTime can change them.
void setTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// (vendor, model) of every speaker element, in document order, read with the DOM.
QStringList identities(const QByteArray &data)
{
    // Parse errors are not checked: content that does not parse leaves an empty document and an
    // empty list.
    QDomDocument doc;
    doc.setContent(data);
    QStringList list;
    // elementsByTagName walks the whole tree, so nested speaker elements are listed too, right
    // after their parent, as Inner/I1 follows V/Kids in entriesStayWhole.
    const QDomNodeList speakers = doc.elementsByTagName("speaker");
    for (int i = 0; i < speakers.count(); ++i) {
        const QDomElement e = speakers.at(i).toElement();
        list << e.attribute("vendor") + "/" + e.attribute("model");
    }
    return list;
}

// Same vendor/model form as identities, but built from records a query returned, so query order
// can be compared with file order.
QStringList names(const QList<Speaker> &speakers)
{
    QStringList list;
    for (const Speaker &s : speakers)
        list << s.getVendor() + "/" + s.getModel();
    return list;
}

// Every number of a record, exactly (equality does not hold for inf and NaN).
QStringList numbers(const Speaker &s)
{
    // Seventeen significant digits tell any two distinct doubles apart, and printing keeps the
    // sign of zero, so two records give equal lists only when each value matches bit for bit or
    // both are the same non-finite value.
    QStringList list;
    for (double v :
         {s.getFs(), s.getVas(), s.getRe(), s.getQts(), s.getSd(), s.getXmax(), s.getZ(), s.getLe(),
          s.getQms(), s.getQes(), s.getSpl(), s.getPe(), s.getBl(), s.getDia()})
        list << QString::number(v, 'g', 17);
    // vc is an integer and is appended last in plain decimal.
    return list << QString::number(s.getVc());
}

// A record with the caller's vendor, model and fs, and fixed vas, qts, sd, xmax and vc. vas
// 40.1234567 has more than six significant digits, so tests can see it written as 40.1235. The
// other parameters keep the values a default Speaker has.
Speaker driver(const QString &vendor, const QString &model, double fs)
{
    Speaker s;
    s.setVendor(vendor);
    s.setModel(model);
    s.setFs(fs);
    s.setVas(40.1234567);
    s.setQts(0.38);
    s.setSd(0.0133);
    s.setXmax(6.5);
    s.setVc(2);
    return s;
}

// What the edits do, done the plain way on the DOM: every speaker element, deep
// copied into a fresh document, written by XmlWriter. A speaker element inside
// another one travels with it and is not copied on its own.
QByteArray domRewrite(const QByteArray &data)
{
    // If the input does not parse, the document stays empty, no speaker is found, and the result
    // is the prologue with an empty root.
    QDomDocument in;
    in.setContent(data);
    // Starting from newDatabaseDocument gives the program's own header, whatever document type
    // line the input carried.
    QDomDocument out = SpeakerDatabase::newDatabaseDocument();
    QDomElement root = out.createElement("speakers");
    out.appendChild(root);
    const QDomNodeList speakers = in.elementsByTagName("speaker");
    for (int i = 0; i < speakers.count(); ++i) {
        // Climbs every ancestor up to the document node. One ancestor named speaker anywhere above
        // is enough to mark the element as nested.
        bool nested = false;
        // Example: Inner/I1 sits inside V/Kids and is skipped, because importing V/Kids deep
        // already brings it along. Grouped/G1 sits inside a group element, which is no speaker, so
        // it is copied on its own.
        for (QDomNode p = speakers.at(i).parentNode(); !p.isNull(); p = p.parentNode())
            nested = nested || p.nodeName() == "speaker";
        if (!nested)
            root.appendChild(out.importNode(speakers.at(i), true));
    }
    // Attributes are written in Speaker::attributeOrder, so these bytes are what an edit's rewrite
    // is expected to equal.
    return XmlWriter::toByteArray(out, Speaker::attributeOrder());
}

} // namespace

// Holds only the temporary package directory and the first packaged path. The user database lives
// in the real application data location, which init() clears before every test function, so no
// test depends on the files another one left.
class TestSpeakerDatabase : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole run, so the candidate paths set in init() stay valid from test to test.
    QTemporaryDir packageDir;
    // The first packaged candidate. Tests create it when they want a package to exist; init()
    // deletes it again.
    QString packaged;

private slots:
    // Stops the whole run if the temporary directory could not be made, since every packaged path
    // lies inside it.
    void initTestCase()
    {
        QVERIFY(packageDir.isValid());
        packaged = packageDir.filePath("ventaro_db.xml");
    }

    void init()
    {
        // The user file is deleted first so that a database left by the previous test is neither
        // read nor merged.
        QFile::remove(SpeakerDatabase::userDatabasePath());
        QFile::remove(packaged);
        // The tests here write only the first of these three candidates, apart from
        // packagedCandidates and relativeCandidates, which set their own lists. Lookup therefore
        // finds packaged or nothing.
        SpeakerDatabase::setPackagedDatabaseCandidates(
            {packaged, packageDir.filePath("second.xml"), packageDir.filePath("third.xml")});
    }

    // Removes the application data directory together with the user database left by the last
    // test.
    void cleanupTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .removeRecursively();
    }

    void locations()
    {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // The location is checked before it is removed recursively, so a run with other
        // application names stops here instead of deleting another directory.
        QVERIFY(dir.endsWith("/Orvane/Ventaro"));
        QDir(dir).removeRecursively();
        // The directory was just removed, yet the isDir check that follows passes: asking for
        // userDatabasePath makes the folder again.
        QCOMPARE(SpeakerDatabase::userDatabasePath(), dir + "/ventaro_db.xml");
        QVERIFY(QFileInfo(dir).isDir());
        QVERIFY(!SpeakerDatabase::userDatabaseExists());

        // An empty list brings back the default candidates, which the comparison below spells out
        // in order.
        SpeakerDatabase::setPackagedDatabaseCandidates({});
        // Installed beside the program first, then the configured prefix, then the
        // places of a build directory.
        const QString besideProgram =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" VENTARO_DATA_DIR_FROM_BIN);
        QCOMPARE(SpeakerDatabase::packagedDatabaseCandidates(),
                 QStringList({besideProgram + "/ventaro_db.xml",
                              QStringLiteral(VENTARO_DATA_DIR "/ventaro_db.xml"),
                              "./ventaro_db.xml", "../ventaro/ventaro_db.xml"}));
    }

    void packagedCandidates_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        // Each row names the candidates that exist; a dir: prefix makes a directory of that name
        // instead of a file. The expected path is the first candidate that is a regular file: a
        // directory a with a file c gives c, not a.
        QTest::newRow("all three") << QStringList{"a", "b", "c"} << "a";
        QTest::newRow("second and third") << QStringList{"b", "c"} << "b";
        QTest::newRow("third only") << QStringList{"c"} << "c";
        QTest::newRow("a directory is no file") << QStringList{"dir:a", "c"} << "c";
    }

    void packagedCandidates()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        SpeakerDatabase::setPackagedDatabaseCandidates(
            {dir.filePath("a"), dir.filePath("b"), dir.filePath("c")});
        for (const QString &name : present) {
            // mid(4) drops the four-character dir: prefix, leaving the directory name.
            if (name.startsWith("dir:"))
                QVERIFY(QDir(dir.path()).mkdir(name.mid(4)));
            else
                writeFile(dir.filePath(name), database({}));
        }
        // Only the expected file gets this fixed time, so packagedDatabaseTime matching it shows
        // that the time is read from the chosen path and not from another candidate.
        setTime(dir.filePath(expected), QDateTime(QDate(2020, 5, 4), QTime(3, 2, 1)));
        QCOMPARE(SpeakerDatabase::packagedDatabasePath(), dir.filePath(expected));
        QCOMPARE(SpeakerDatabase::packagedDatabaseTime(),
                 QDateTime(QDate(2020, 5, 4), QTime(3, 2, 1)));
    }

    void relativeCandidates()
    {
        // Started from a build directory: the two relative places of the defaults.
        QTemporaryDir dir;
        // A build directory and a sibling directory, so that ../ventaro from build points at the
        // sibling.
        QVERIFY(QDir(dir.path()).mkdir("build") && QDir(dir.path()).mkdir("ventaro"));
        const QString previous = QDir::currentPath();
        // Relative candidates resolve against the current directory, so the test moves into build
        // before any lookup.
        QVERIFY(QDir::setCurrent(dir.filePath("build")));
        // The absolute first candidate is never created, so the lookup falls through to the two
        // relative ones.
        SpeakerDatabase::setPackagedDatabaseCandidates(
            {dir.filePath("not-installed.xml"), "./ventaro_db.xml", "../ventaro/ventaro_db.xml"});
        writeFile(dir.filePath("ventaro/ventaro_db.xml"), database({entry("Up", "U")}));
        QCOMPARE(SpeakerDatabase::packagedDatabasePath(), QString("../ventaro/ventaro_db.xml"));
        writeFile(dir.filePath("build/ventaro_db.xml"), database({entry("Here", "H")}));
        QCOMPARE(SpeakerDatabase::packagedDatabasePath(), QString("./ventaro_db.xml"));
        // Runs before the old directory is restored, since the relative path would name another
        // file afterwards. The user copy is made from the build-directory file, so only Here is
        // listed.
        SpeakerDatabase::updateUserDatabase();
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"Here"}));
    }

    void noPackagedDatabase()
    {
        // Each expected warning is registered before the call that emits it; a warning that is not
        // registered, or a registered one that never comes, fails the test.
        QTest::ignoreMessage(QtWarningMsg,
                             "packagedDatabasePath no pkg db found, return empty path!");
        QCOMPARE(SpeakerDatabase::packagedDatabasePath(), QString());
        const QDateTime before = QDateTime::currentDateTime();
        QTest::ignoreMessage(QtWarningMsg, "packagedDatabaseTime no pkg db found, "
                                           "returning current datetime as db access!");
        // With no package, the time is the current time, so it has to fall between the instants
        // taken just before and just after the call.
        const QDateTime time = SpeakerDatabase::packagedDatabaseTime();
        QVERIFY(time >= before && time <= QDateTime::currentDateTime());

        // Start-up without any database: nothing is created, queries are empty.
        QTest::ignoreMessage(QtWarningMsg,
                             "packagedDatabasePath no pkg db found, return empty path!");
        // Only the path warning is expected: without a user file there are no times to compare,
        // and nothing is created.
        SpeakerDatabase::updateUserDatabase();
        QVERIFY(!SpeakerDatabase::userDatabaseExists());
        QVERIFY(SpeakerDatabase::vendors().isEmpty());
        QVERIFY(!SpeakerDatabase::findSpeaker("A", "B").isValid());

        // An existing user file is compared first, then nothing is merged.
        const QByteArray mine = database({entry("Mine", "M1")});
        writeFile(SpeakerDatabase::userDatabasePath(), mine);
        // With a user file present, both warnings come, the time one and then the path one; having
        // no package to merge, the user bytes stay exactly as written.
        QTest::ignoreMessage(QtWarningMsg, "packagedDatabaseTime no pkg db found, "
                                           "returning current datetime as db access!");
        QTest::ignoreMessage(QtWarningMsg,
                             "packagedDatabasePath no pkg db found, return empty path!");
        SpeakerDatabase::updateUserDatabase();
        QCOMPARE(readFile(SpeakerDatabase::userDatabasePath()), mine);
    }

    void documentShape()
    {
        // An empty document written with no attribute order is exactly the prologue, which is how
        // the constant above is known to match newDatabaseDocument.
        QCOMPARE(XmlWriter::toByteArray(SpeakerDatabase::newDatabaseDocument(), {}), prologue);
        const QDomDocumentType type = SpeakerDatabase::newDatabaseDocument().doctype();
        QCOMPARE(type.name(), QStringLiteral("Ventaro"));
        QCOMPARE(type.publicId(), QStringLiteral("-//ORVANE//DTD Ventaro 1.0 //EN"));
        // Only the ending of the system id is checked.
        QVERIFY(type.systemId().endsWith("/DTD/ventaro1.dtd"));

        // A missing file is created by an edit; the bytes are those XmlWriter writes
        // for the same document.
        const Speaker a = driver("Acme", "W10", 27.5);
        // The vendor and model hold an ampersand, angle brackets, double quotes, the CDATA end
        // sequence, a tab and a newline, so the comparison shows edits escape them exactly as
        // XmlWriter does.
        const Speaker b = driver("Bravo & Sons", "<\"x\"> ]]> tab\there\nline", 31);
        // The first edit starts from no file at all and creates it.
        QVERIFY(SpeakerDatabase::insertOrReplace("Acme", "W10", a));
        // The old identity x/y matches nothing, so b is appended after a.
        QVERIFY(SpeakerDatabase::insertOrReplace("x", "y", b));
        QDomDocument doc = SpeakerDatabase::newDatabaseDocument();
        QDomElement root = doc.createElement("speakers");
        doc.appendChild(root);
        root.appendChild(a.toDomElement(doc));
        root.appendChild(b.toDomElement(doc));
        const QByteArray written = readFile(SpeakerDatabase::userDatabasePath());
        QCOMPARE(written, XmlWriter::toByteArray(doc, Speaker::attributeOrder()));
        // fs 27.5 is kept as is, while vas 40.1234567 appears as 40.1235: six significant digits,
        // in attributeOrder right after vendor and model.
        QVERIFY(written.startsWith(prologue + "<speakers>\n <speaker vendor=\"Acme\" model=\"W10\" "
                                              "fs=\"27.5\" vas=\"40.1235\""));

        // Removing the last entry leaves an empty root.
        QVERIFY(SpeakerDatabase::removeSpeaker("Acme", "W10"));
        // Removed by the record's own names, so the lookup uses exactly the texts that were
        // stored.
        QVERIFY(SpeakerDatabase::removeSpeaker(b.getVendor(), b.getModel()));
        // An empty root is written self-closed, right after the prologue.
        QCOMPARE(readFile(SpeakerDatabase::userDatabasePath()), prologue + "<speakers/>\n");
    }

    void entriesStayWhole()
    {
        // Unknown attributes, attributes in any order, child nodes of every kind,
        // speaker elements wherever they stand: an edit writes each entry as a deep
        // copy through the DOM would.
        const QByteArray odd =
            "<!DOCTYPE Ventaro PUBLIC \"-//ORVANE//DTD Ventaro 1.0 //EN\" \"x.dtd\">\n"
            "<speakers xmlns:n=\"urn:n\">\n"
            "<speaker zeta=\"1\" vc=\"2\" model=\"M&amp;1\" vendor=\"V\" n:x=\"q\" type=\"t\" "
            "note=\"a&#9;b&#10;c&#13;d &lt;&gt;&quot;]]&gt;\"/>\n"
            "<speaker vendor=\"V\" model=\"Kids\">\n"
            "  <photo file=\"a.png\">  text &amp; more  </photo>\n"
            "  <!-- remark -->\n"
            "  <?app data?>\n"
            "  <empty>   </empty><![CDATA[ raw <b> ]]>&unknown;\n"
            "  <speaker vendor=\"Inner\" model=\"I1\" fs=\"20\"/>\n"
            "</speaker>\n"
            "<group><speaker vendor=\"Grouped\" model=\"G1\"></speaker></group>\n"
            "text outside\n"
            "</speakers>\n";
        writeFile(SpeakerDatabase::userDatabasePath(), odd);
        // None of this makes the file a problem.
        QVERIFY(SpeakerDatabase::userDatabaseProblem().isEmpty());
        // Sorted vendors from the top-level entries only; Inner, nested inside V/Kids, is not an
        // entry of its own.
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"Grouped", "V"}));
        // The model is matched by its unescaped text, and vc reads as 2 although it comes before
        // vendor in the tag.
        QCOMPARE(SpeakerDatabase::findSpeaker("V", "M&1").getVc(), 2);

        // Removing an absent identity still succeeds and rewrites the whole file, which shows how
        // every entry is written back.
        QVERIFY(SpeakerDatabase::removeSpeaker("no", "such"));
        const QByteArray written = readFile(SpeakerDatabase::userDatabasePath());
        QCOMPARE(written, domRewrite(odd));
        // Inner/I1 appears because it travels inside the copy of V/Kids, in document order.
        QCOMPARE(identities(written), QStringList({"V/M&1", "V/Kids", "Inner/I1", "Grouped/G1"}));
        // The prefix n: lost its declaration with the root, as in the DOM's copy; the
        // file still reads as a good database.
        QCOMPARE(DatabaseReader::readData(written).status, DatabaseReader::Status::Good);

        // Read afresh and written once more, the file does not change.
        writeFile(SpeakerDatabase::userDatabasePath(), written + "\n");
        QVERIFY(SpeakerDatabase::removeSpeaker("no", "such"));
        QCOMPARE(readFile(SpeakerDatabase::userDatabasePath()), written);
    }

    // Entries written exactly as the program writes them are kept as their values and
    // written from them again; every other form is kept as it was read. Either way an
    // edit writes each entry as a deep copy through the DOM would.
    void entriesWrittenAsRead_data()
    {
        QTest::addColumn<QByteArray>("element");
        // Every Speaker attribute in attributeOrder, written in the program's number form: six
        // significant digits, with an exponent for very small or very large values, as 1.2e-05 and
        // 1.23457e+06 show.
        const QByteArray all = "vendor=\"Acme\" model=\"W10\" fs=\"27.5\" vas=\"40.1235\" "
                               "re=\"3.2\" qts=\"0.38\" sd=\"0.0133\" xmax=\"6.5\" z=\"8\" "
                               "le=\"0.000123457\" qms=\"1.2e-05\" qes=\"0.42\" spl=\"123456\" "
                               "pe=\"1.23457e+06\" bl=\"-7.25\" dia=\"0\" vc=\"2\"";
        // Copies all before replacing, since QByteArray::replace changes the array it is called
        // on. For example, with z="8" turned into z="08", the element is all of the above with
        // only z changed.
        auto with = [&all](const char *from, const char *to) {
            QByteArray changed = all;
            return "<speaker " + changed.replace(from, to) + "/>";
        };
        QTest::newRow("as the program writes it") << "<speaker " + all + "/>";
        // vc moves to the front; the replacement takes it, with its leading blank, off the end.
        QTest::newRow("attributes in another order")
            << "<speaker vc=\"2\" " + QByteArray(all).replace(" vc=\"2\"", "") + "/>";
        QTest::newRow("single quotes and blanks")
            << "<speaker  " + QByteArray(all).replace('"', '\'').replace(" ", "\n ") + " />";
        QTest::newRow("end tag, blanks inside") << "<speaker " + all + ">\n  \n</speaker>";
        // The rows from here on change one attribute text into a form the program would not write
        // itself: another number of digits, another exponent style, a sign, a comma, a non-finite
        // value, a subnormal magnitude or a character reference.
        QTest::newRow("trailing zero") << with("fs=\"27.5\"", "fs=\"27.50\"");
        QTest::newRow("seven digits") << with("fs=\"27.5\"", "fs=\"27.51234\"");
        QTest::newRow("exponent where fixed is written") << with("fs=\"27.5\"", "fs=\"2.75e+01\"");
        QTest::newRow("fixed where an exponent is written")
            << with("qms=\"1.2e-05\"", "qms=\"0.000012\"");
        QTest::newRow("capital E") << with("qms=\"1.2e-05\"", "qms=\"1.2E-05\"");
        QTest::newRow("exponent without sign") << with("qms=\"1.2e-05\"", "qms=\"1.2e5\"");
        QTest::newRow("three exponent digits") << with("qms=\"1.2e-05\"", "qms=\"1.2e-005\"");
        QTest::newRow("negative zero") << with("dia=\"0\"", "dia=\"-0\"");
        QTest::newRow("leading zero") << with("z=\"8\"", "z=\"08\"");
        QTest::newRow("plus sign") << with("z=\"8\"", "z=\"+8\"");
        QTest::newRow("decimal comma") << with("fs=\"27.5\"", "fs=\"27,5\"");
        QTest::newRow("not finite") << with("fs=\"27.5\"", "fs=\"inf\"");
        QTest::newRow("near the smallest doubles") << with("fs=\"27.5\"", "fs=\"1.23456e-320\"");
        QTest::newRow("character reference") << with("fs=\"27.5\"", "fs=\"2&#55;.5\"");
        // These rows vary the value and the form of the integer count vc.
        QTest::newRow("vc zero") << with("vc=\"2\"", "vc=\"0\"");
        QTest::newRow("vc with leading zero") << with("vc=\"2\"", "vc=\"02\"");
        QTest::newRow("vc real") << with("vc=\"2\"", "vc=\"2.5\"");
        QTest::newRow("vc negative") << with("vc=\"2\"", "vc=\"-3\"");
        // Drops bl together with its leading blank.
        QTest::newRow("attribute missing") << with(" bl=\"-7.25\"", "");
        QTest::newRow("attribute of our own") << with("vc=\"2\"", "vc=\"2\" rating=\"5\"");
        QTest::newRow("empty vendor") << with("vendor=\"Acme\"", "vendor=\"\"");
        QTest::newRow("names to escape")
            << with("vendor=\"Acme\"", "vendor=\"A&amp;B &lt;&quot;&#9;&#10;&#13;\"");
        // An entity reference whose name holds a character XML cannot carry;
        // unwritableTextsAreCleaned shows such text is read and has to be cleaned before it is
        // written.
        QTest::newRow("name cleaned") << with("model=\"W10\"", "model=\"W&q\x01;\"");
        // The DOM drops text made only of blanks, references to them and Unicode
        // spaces included; the stream reader calls only plain XML blanks whitespace.
        QTest::newRow("referenced blanks inside")
            << "<speaker " + all + ">\n&#13;&#32;\xc2\xa0&#x2028;</speaker>";
        QTest::newRow("referenced blanks between children")
            << "<speaker " + all + "><a/>\n&#13;  <b>&#160;</b></speaker>";
        // Each of these rows gives the element child content, unlike the program's self-closing
        // form.
        QTest::newRow("child element") << "<speaker " + all + "><photo/></speaker>";
        QTest::newRow("comment inside") << "<speaker " + all + "><!-- c --></speaker>";
        QTest::newRow("text inside") << "<speaker " + all + ">text</speaker>";
    }

    void entriesWrittenAsRead()
    {
        QFETCH(QByteArray, element);
        // The row's element sits between two plain entries, so reading one entry past its end
        // would disturb a neighbour.
        const QByteArray data = database({entry("First", "1"), element, entry("Last", "1")});
        writeFile(SpeakerDatabase::userDatabasePath(), data);
        // Three distinct vendors: First, Last and the row's own, which differs from both even when
        // it is empty.
        QCOMPARE(SpeakerDatabase::vendors().size(), 3);
        QVERIFY(SpeakerDatabase::removeSpeaker("no", "such"));
        const QByteArray written = readFile(SpeakerDatabase::userDatabasePath());
        // Whatever form the row used, the written bytes equal the DOM's deep copy.
        QCOMPARE(written, domRewrite(data));
        // Read as Speaker::fromDomElement reads the element.
        QDomDocument doc;
        QVERIFY(doc.setContent(data));
        Speaker expected;
        // at(1) is the row's element, between First and Last.
        expected.fromDomElement(doc.elementsByTagName("speaker").at(1).toElement());
        // Looked up by vendor, because some rows change the model text; exactly one record must
        // come back, with numbers identical to what fromDomElement reads.
        const QList<Speaker> found = SpeakerDatabase::speakersOfVendor(expected.getVendor());
        QCOMPARE(found.size(), 1);
        QCOMPARE(numbers(found.first()), numbers(expected));
    }

    // What an entry takes from the size budget is what it will take in the file: a
    // file of ordinary drivers up to the size cap reads, one byte more does not.
    void budgetIsWhatIsWritten_data()
    {
        QTest::addColumn<QByteArray>("element");
        QDomDocument doc;
        // The element XmlWriter writes for driver(); trimmed, it is the bare element without
        // surrounding whitespace.
        doc.appendChild(driver("Acme", "W10", 27.5).toDomElement(doc));
        QTest::newRow("as the program writes it")
            << XmlWriter::toByteArray(doc, Speaker::attributeOrder()).trimmed();
        // A vendor with characters that have to be escaped or cleaned, so the written form is
        // longer than the text.
        doc.documentElement().setAttribute("vendor", "B&<\"\t\n\x01ä😀");
        QTest::newRow("names to escape")
            << XmlWriter::toByteArray(doc, Speaker::attributeOrder()).trimmed();
        // A form the program does not write: single quotes, a trailing zero, an unknown attribute
        // and a child with blanks.
        QTest::newRow("kept as read")
            << QByteArray("<speaker vendor='V' model='M' fs='27.50' x='1'><a> b </a></speaker>");
    }

    void budgetIsWhatIsWritten()
    {
        QFETCH(QByteArray, element);
        // Each call parses the element afresh, steps onto its start tag and reads one entry with
        // the given byte budget, passing null as the third argument.
        auto readWith = [&element](qint64 budget, DatabaseEntry &entry) {
            QXmlStreamReader reader(element);
            reader.readNextStartElement();
            return DatabaseEntry::read(reader, entry, nullptr, budget);
        };
        DatabaseEntry entry;
        // 1 << 20 is 1048576 bytes, ample for one element, so this read succeeds and reports the
        // size the entry takes when written.
        QCOMPARE(int(readWith(1 << 20, entry)), int(DatabaseEntry::ReadResult::Read));
        const qint64 size = entry.xml().size();
        // The budget is exact: an entry whose xml() is 300 bytes reads with a budget of 300 and is
        // TooLarge at 299.
        QCOMPARE(int(readWith(size, entry)), int(DatabaseEntry::ReadResult::Read));
        QCOMPARE(int(readWith(size - 1, entry)), int(DatabaseEntry::ReadResult::TooLarge));
    }

    // Any number the program writes is kept as a value and written again unchanged.
    void numbersWrittenAsRead()
    {
        // A fixed seed gives the same thousand records on every run.
        QRandomGenerator random(1234);
        QList<QByteArray> elements;
        for (int i = 0; i < 1000; ++i) {
            Speaker s = driver("Random", QString::number(i), 0);
            double values[14];
            for (double &v : values) {
                // exponent spans -300 to 299. Two records in three reduce it modulo 8 to -7 to 7;
                // every third, where i is divisible by 3, keeps -299 to 299. For i = 1 and
                // exponent 253, 253 % 8 = 5 and the value is scaled by 1e5.
                const int exponent = int(random.bounded(600)) - 300;
                // The mantissa lies in [-0.3, 0.7), so positive, negative, tiny and huge values
                // all occur.
                v = (random.generateDouble() - 0.3) * std::pow(10.0, exponent % (i % 3 ? 8 : 300));
            }
            s.setFs(values[0]);
            s.setVas(values[1]);
            s.setRe(values[2]);
            s.setQts(values[3]);
            s.setSd(values[4]);
            s.setXmax(values[5]);
            s.setZ(values[6]);
            s.setLe(values[7]);
            s.setQms(values[8]);
            s.setQes(values[9]);
            s.setSpl(values[10]);
            s.setPe(values[11]);
            s.setBl(values[12]);
            s.setDia(values[13]);
            // vc spans -1000 to 999.
            s.setVc(int(random.bounded(2000)) - 1000);
            QDomDocument doc;
            doc.appendChild(s.toDomElement(doc));
            // Each element is exactly what XmlWriter makes of the record, that is, the program's
            // own form.
            elements << XmlWriter::toByteArray(doc, Speaker::attributeOrder()).trimmed();
        }
        const QByteArray data = database(elements);
        writeFile(SpeakerDatabase::userDatabasePath(), data);
        QVERIFY(SpeakerDatabase::removeSpeaker("no", "such"));
        // Every value survives a read and a rewrite, so the file equals its DOM copy byte for
        // byte.
        QCOMPARE(readFile(SpeakerDatabase::userDatabasePath()), domRewrite(data));
    }

    // A record taken as an entry directly is the entry its element reads as: names
    // that need cleaning or escaping, empty names, zeros, negative and huge numbers, ties
    // at the seventh digit, counts of 0 and below, and random values of every magnitude.
    void entryFromSpeakerAsFromElement()
    {
        QList<Speaker> speakers;
        // Names with markup characters, a tab, a control character, a newline and a carriage
        // return, which have to be escaped or cleaned.
        Speaker odd = driver(QString::fromUtf8("A&B <\"Co\">\t"), QStringLiteral("W\x01\n8\r"), 0);
        // An empty vendor, an empty model and a default Speaker cover the empty-name cases;
        // isValid is compared for each below.
        speakers << odd << driver(QString(), "M", 1) << driver("V", QString(), 2) << Speaker();
        Speaker numbers = driver("V", "numbers", 3);
        // Negative zero, a value tied at the seventh significant digit, extremes near the double
        // range, a small fraction, and 999999.5, which carries into a new digit when cut to six
        // significant digits.
        numbers.setFs(-0.0);
        numbers.setVas(1234565.0);
        numbers.setRe(-2.5e-300);
        numbers.setQts(1e300);
        numbers.setSd(0.0001);
        numbers.setXmax(999999.5);
        numbers.setVc(0);
        speakers << numbers;
        // Appended a second time with a very negative count.
        numbers.setVc(-1000000000);
        speakers << numbers;
        QRandomGenerator random(99);
        for (int i = 0; i < 2000; ++i) {
            Speaker s = driver("Random", QString::number(i), i);
            // fs magnitudes from 1e-20 to about 1e19, with mixed signs.
            s.setFs((random.generateDouble() - 0.3) * std::pow(10.0, int(random.bounded(40)) - 20));
            // bounded(1000000, 9999999) gives 1000000 to 9999998, so bl runs from 100000.0 to
            // 999999.8 with one decimal: seven significant digits, where cutting to six can land
            // on a tie.
            s.setBl(double(random.bounded(1000000, 9999999)) / 10);
            // vc from -2 to 2, so counts of zero and below occur.
            s.setVc(int(random.bounded(5)) - 2);
            speakers << s;
        }
        for (const Speaker &s : speakers) {
            QDomDocument doc;
            // expected takes the path a file takes, through a DOM element; entry is built from the
            // record directly. Every visible property has to agree.
            const DatabaseEntry expected = DatabaseEntry::fromElement(s.toDomElement(doc));
            const DatabaseEntry entry = DatabaseEntry::fromSpeaker(s);
            QCOMPARE(entry.xml(), expected.xml());
            QCOMPARE(entry.vendor(), expected.vendor());
            QCOMPARE(entry.model(), expected.model());
            QVERIFY(entry.speaker() == expected.speaker());
            QCOMPARE(entry.speaker().isValid(), expected.speaker().isValid());
            // A few attribute texts compared directly: two reals, the integer count and the
            // seven-digit bl.
            for (const char *name : {"fs", "vas", "vc", "bl"})
                QCOMPARE(entry.attribute(name), expected.attribute(name));
        }
    }

    void firstStart()
    {
        // Three entries out of sorted order, one with an attribute Speaker does not know.
        writeFile(packaged, database({entry("Zed", "Z1", "fs=\"30\""), entry("Acme", "A2"),
                                      entry("Acme", "A1", "custom=\"kept\"")}));
        // Removing the whole data directory makes this a real first start, without even the
        // folder.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .removeRecursively();
        SpeakerDatabase::updateUserDatabase();
        const QString user = SpeakerDatabase::userDatabasePath();
        QVERIFY(QFileInfo(user).isFile());
        const QByteArray written = readFile(user);
        QVERIFY(written.startsWith(prologue + "<speakers>\n"));
        QCOMPARE(identities(written), QStringList({"Zed/Z1", "Acme/A2", "Acme/A1"}));
        // The copy keeps the package's order and the unknown attribute.
        QVERIFY(written.contains("custom=\"kept\""));
        QCOMPARE(SpeakerDatabase::findSpeaker("Zed", "Z1").getFs(), 30.0);
        // modelsOfVendor sorts, unlike the file order A2, A1.
        QCOMPARE(SpeakerDatabase::modelsOfVendor("Acme"), QStringList({"A1", "A2"}));
    }

    void mergeOnlyWhenPackageIsNewer_data()
    {
        QTest::addColumn<int>("userAge");
        QTest::addColumn<int>("packageAge");
        QTest::addColumn<bool>("merged");
        // Ages are seconds before now. A merge happens when the package is at least as new as the
        // user file: a user file 10 s old and a package 20 s old means the user file is newer, so
        // nothing is merged; equal ages merge.
        QTest::newRow("user file newer") << 10 << 20 << false;
        QTest::newRow("same time") << 10 << 10 << true;
        QTest::newRow("package newer") << 20 << 10 << true;
    }

    void mergeOnlyWhenPackageIsNewer()
    {
        QFETCH(int, userAge);
        QFETCH(int, packageAge);
        QFETCH(bool, merged);
        const QDateTime now = QDateTime::currentDateTime();
        const QString user = SpeakerDatabase::userDatabasePath();
        const QByteArray mine = database({entry("Mine", "M1")});
        writeFile(user, mine);
        writeFile(packaged, database({entry("Pkg", "P1")}));
        // Times are set after both writes, since writing a file would reset its time.
        setTime(user, now.addSecs(-userAge));
        setTime(packaged, now.addSecs(-packageAge));
        SpeakerDatabase::updateUserDatabase();
        if (merged) {
            // Package entries come first, the user's own entry after them.
            QCOMPARE(identities(readFile(user)), QStringList({"Pkg/P1", "Mine/M1"}));
            // After the merge the user file is newer than the package, so by the rule above the
            // next update does not merge again.
            QVERIFY(SpeakerDatabase::userDatabaseTime() > SpeakerDatabase::packagedDatabaseTime());
        } else {
            // Not merged also means not rewritten: the bytes stay identical.
            QCOMPARE(readFile(user), mine);
        }
    }

    // A first start with the shipped file: the user file is written as the packaged
    // one is, and the drivers are there without another reading of the file.
    void firstStartWritesThePackagedFile()
    {
        // Read from the source tree, independent of where the program is installed.
        const QString shipped = QStringLiteral(VENTARO_SOURCE_DATA_DIR "/ventaro_db.xml");
        const QByteArray bytes = readFile(shipped);
        QVERIFY(!bytes.isEmpty());
        writeFile(packaged, bytes);
        const QString user = SpeakerDatabase::userDatabasePath();
        QVERIFY(!QFile::exists(user));
        SpeakerDatabase::updateUserDatabase();
        // The user copy equals the shipped bytes, so the shipped file is already in the form the
        // program writes.
        QCOMPARE(readFile(user), bytes);
        // A separate reading of the shipped file is the reference: the first entry's fs and the
        // total of models over all vendors must match the queries.
        const DatabaseReader::Result reading = DatabaseReader::readFile(shipped);
        QCOMPARE(int(reading.status), int(DatabaseReader::Status::Good));
        const DatabaseEntry &first = reading.entries.first();
        QCOMPARE(SpeakerDatabase::findSpeaker(first.vendor(), first.model()).getFs(),
                 first.speaker().getFs());
        qsizetype models = 0;
        for (const QString &vendor : SpeakerDatabase::vendors())
            models += SpeakerDatabase::modelsOfVendor(vendor).size();
        QCOMPARE(models, reading.entries.size());
        // The copy in memory is the file's: an edit goes on from it.
        QVERIFY(SpeakerDatabase::insertOrReplace("N", "1", driver("N", "1", 30)));
        QCOMPARE(identities(readFile(user)).size(), reading.entries.size() + 1);
    }

    void mergeIgnoresCase()
    {
        // Package: Acme/w10, Acme/W12 and Dup/D twice.
        writeFile(packaged,
                  database({entry("Acme", "w10", "fs=\"20\""), entry("Acme", "W12", "fs=\"21\""),
                            entry("Dup", "D", "fs=\"1\""), entry("Dup", "D", "fs=\"2\"")}));
        // User: Own/O1, ACME/W10 with fs 33 and an extra attribute, then own/o1 and acme/w10,
        // which differ from earlier user entries only in case, then Own/O2.
        writeFile(SpeakerDatabase::userDatabasePath(),
                  database({entry("Own", "O1"), entry("ACME", "W10", "fs=\"33\" extra=\"mine\""),
                            entry("own", "o1", "fs=\"9\""), entry("Own", "O2"),
                            entry("acme", "w10", "fs=\"44\"")}));
        SpeakerDatabase::mergePackagedDatabase(packaged);
        const QByteArray written = readFile(SpeakerDatabase::userDatabasePath());
        // Identities are compared ignoring case. The user's ACME/W10 takes the place of the
        // package's Acme/w10; both exact Dup/D duplicates of the package stay; user entries
        // matching an earlier one in any case (own/o1, acme/w10) are dropped; the other user
        // entries follow the package's.
        QCOMPARE(identities(written),
                 QStringList({"ACME/W10", "Acme/W12", "Dup/D", "Dup/D", "Own/O1", "Own/O2"}));
        const Speaker s = SpeakerDatabase::findSpeaker("ACME", "W10");
        // The W10 kept is the user's first, with fs 33 and its extra attribute.
        QCOMPARE(s.getFs(), 33.0);
        QVERIFY(written.contains("extra=\"mine\""));
        // The package spelling Acme/w10 is gone, and exact-case lookup finds nothing under it.
        QVERIFY(!SpeakerDatabase::findSpeaker("Acme", "w10").isValid());
        // Own/O1 has no fs, which reads as 0, so own/o1's fs 9 did not replace it.
        QCOMPARE(SpeakerDatabase::findSpeaker("Own", "O1").getFs(), 0.0);
        QCOMPARE(written, domRewrite(written)); // in XmlWriter's form
    }

    void mergeOfMissingPackageDoesNothing()
    {
        const QByteArray mine = database({entry("Mine", "M1")});
        writeFile(SpeakerDatabase::userDatabasePath(), mine);
        // An empty path and a path to a missing file both leave the user file untouched, and no
        // warning is expected for either.
        SpeakerDatabase::mergePackagedDatabase(QString());
        SpeakerDatabase::mergePackagedDatabase(packageDir.filePath("nothing.xml"));
        QCOMPARE(readFile(SpeakerDatabase::userDatabasePath()), mine);
    }

    void hostilePackageIsNotMerged()
    {
        const QByteArray mine = database({entry("Mine", "M1")});
        writeFile(SpeakerDatabase::userDatabasePath(), mine);
        // An internal subset declares an entity that an attribute then uses.
        writeFile(packaged, "<!DOCTYPE a [<!ENTITY x \"y\">]><speakers><speaker vendor=\"&x;\" "
                            "model=\"m\"/></speakers>");
        // The reader refuses the package, so the merge stops with a warning and the user bytes
        // stay.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("mergePackagedDatabase.*packaged database refused"));
        SpeakerDatabase::mergePackagedDatabase(packaged);
        QCOMPARE(readFile(SpeakerDatabase::userDatabasePath()), mine);
    }

    void vendorsSorted_data()
    {
        QTest::addColumn<QList<QByteArray>>("elements");
        QTest::addColumn<QStringList>("expected");
        // Duplicate vendors collapse into one, and distinct spellings sort by UTF-16 code units,
        // upper case before lower case.
        QTest::newRow("letter case") << QList<QByteArray>{entry("acme", "1"), entry("Acme", "2"),
                                                          entry("ACME", "3"), entry("acme", "4")}
                                     << QStringList{"ACME", "Acme", "acme"};
        // Digits come before capitals, capitals before lower case.
        QTest::newRow("upper before lower, digits first")
            << QList<QByteArray>{entry("alpha", "1"), entry("Zeta", "2"), entry("9ers", "3")}
            << QStringList{"9ers", "Zeta", "alpha"};
        // Comparison goes character by character, so W1 comes before W10 and W10 before W2.
        QTest::newRow("prefix first")
            << QList<QByteArray>{entry("W2", "1"), entry("W10", "2"), entry("W1", "3")}
            << QStringList{"W1", "W10", "W2"};
        // U+FF21 is above the surrogate range, so by code units it sorts after U+1F600.
        QTest::newRow("code units, not code points")
            << QList<QByteArray>{entry("\xef\xbc\xa1", "1"), entry("\xf0\x9f\x98\x80", "2"),
                                 entry("\xc3\xa9", "3")}
            << QStringList{QString::fromUtf8("\xc3\xa9"), QString::fromUtf8("\xf0\x9f\x98\x80"),
                           QString::fromUtf8("\xef\xbc\xa1")};
        // A speaker with no vendor attribute and one with an empty vendor both give the empty
        // vendor, listed once and first.
        QTest::newRow("missing vendor first")
            << QList<QByteArray>{entry("B", "1"), QByteArray("<speaker model=\"x\"/>"),
                                 entry("", "2")}
            << QStringList{"", "B"};
        // No entries, no vendors.
        QTest::newRow("empty database") << QList<QByteArray>{} << QStringList{};
    }

    void vendorsSorted()
    {
        QFETCH(QList<QByteArray>, elements);
        QFETCH(QStringList, expected);
        writeFile(SpeakerDatabase::userDatabasePath(), database(elements));
        QCOMPARE(SpeakerDatabase::vendors(), expected);
    }

    void modelsAndSpeakersOfVendor()
    {
        // Six entries: vendor V in two cases, W10 twice with fs 3 and then 5, and a lower-case
        // model a.
        writeFile(SpeakerDatabase::userDatabasePath(),
                  database({entry("V", "W2", "fs=\"1\""), entry("v", "X", "fs=\"2\""),
                            entry("V", "W10", "fs=\"3\""), entry("V", "W1", "fs=\"4\""),
                            entry("V", "W10", "fs=\"5\""), entry("V", "a", "fs=\"6\"")}));
        // Models are sorted by code unit with duplicates kept, so a comes after the capitals; only
        // the exact-case vendor V counts.
        QCOMPARE(SpeakerDatabase::modelsOfVendor("V"),
                 QStringList({"W1", "W10", "W10", "W2", "a"}));
        QCOMPARE(SpeakerDatabase::modelsOfVendor("v"), QStringList({"X"}));
        QVERIFY(SpeakerDatabase::modelsOfVendor("none").isEmpty());

        const QList<Speaker> speakers = SpeakerDatabase::speakersOfVendor("V");
        // speakersOfVendor keeps file order instead of sorting.
        QCOMPARE(names(speakers), QStringList({"V/W2", "V/W10", "V/W1", "V/W10", "V/a"}));
        // The second record is the first W10, with fs 3.
        QCOMPARE(speakers.at(1).getFs(), 3.0);
        QVERIFY(SpeakerDatabase::speakersOfVendor("none").isEmpty());

        // The first in file order; identity is exact.
        QCOMPARE(SpeakerDatabase::findSpeaker("V", "W10").getFs(), 3.0);
        QVERIFY(SpeakerDatabase::findSpeaker("V", "W10").isValid());
        // A change of letter case in either name, or a trailing blank, finds nothing, unlike the
        // case-insensitive merge.
        QVERIFY(!SpeakerDatabase::findSpeaker("V", "w10").isValid());
        QVERIFY(!SpeakerDatabase::findSpeaker("V ", "W10").isValid());
        QVERIFY(!SpeakerDatabase::findSpeaker("v", "W10").isValid());
    }

    void recordsAsFromDomElement_data()
    {
        QTest::addColumn<QString>("text");
        // Texts a number parser may take, refuse or read partly: separators, signs, blanks,
        // overflow, underflow, subnormals, long digit strings, another base, inf and NaN.
        for (const char *text : {"27.5",
                                 "27,5",
                                 "2.75e1",
                                 "1.2e-05",
                                 "1E5",
                                 "-3",
                                 "-0",
                                 "007",
                                 "+5",
                                 ".5",
                                 "5.",
                                 " 6.1",
                                 "6.1 ",
                                 "abc",
                                 "",
                                 "1e400",
                                 "1e-400",
                                 "4.9e-324",
                                 "0.1000000000000000055511151231257827",
                                 "123456789012345678901234567890",
                                 "1_0",
                                 "0x10",
                                 "inf",
                                 "nan"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void recordsAsFromDomElement()
    {
        // Attribute texts are read exactly as Speaker::fromDomElement reads them.
        QFETCH(QString, text);
        QDomDocument doc;
        QDomElement e = doc.createElement("speaker");
        e.setAttribute("vendor", "V");
        e.setAttribute("model", "M");
        // The same text goes into every numeric attribute, the integer vc included.
        for (const char *name : {"fs", "vas", "re", "qts", "sd", "xmax", "z", "le", "qms", "qes",
                                 "spl", "pe", "bl", "dia", "vc"})
            e.setAttribute(name, text);
        doc.appendChild(e);
        // Serialized by QDomDocument instead of XmlWriter, so the file is not in the program's
        // written form.
        writeFile(SpeakerDatabase::userDatabasePath(), prologue + doc.toByteArray());
        Speaker expected;
        expected.fromDomElement(e);
        const Speaker s = SpeakerDatabase::findSpeaker("V", "M");
        QCOMPARE(numbers(s), numbers(expected));
        // A range from fs to itself holds just that value; NaN never falls inside a range, so then
        // nothing is found.
        QCOMPARE(SpeakerDatabase::searchByParameter("fs", s.getFs(), s.getFs()).size(),
                 std::isnan(s.getFs()) ? 0 : 1);
    }

    void searchByParameter_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QStringList>("expected");
        // Records: A fs 20, vc 1, sd 0.0133 in exponent form; B fs 30, vc 2; C fs 40, vc 4; D fs
        // x; E no fs; F fs 27,5; G fs 41 with a rating of 4.5. Both bounds count as inside, so 20
        // to 40 gives A, B and C.
        QTest::newRow("bounds included") << "fs" << 20.0 << 40.0 << QStringList{"A", "B", "C"};
        QTest::newRow("inside") << "fs" << 25.0 << 39.0 << QStringList{"B"};
        // D, E and F all read fs as 0, so a range starting at 0 holds them and one starting at 1
        // does not.
        QTest::newRow("letters and absent count as 0")
            << "fs" << 0.0 << 10.0 << QStringList{"D", "E", "F"};
        QTest::newRow("but not from 1") << "fs" << 1.0 << 10.0 << QStringList{};
        // An inverted range matches nothing; the bounds are not swapped.
        QTest::newRow("min above max") << "fs" << 40.0 << 20.0 << QStringList{};
        QTest::newRow("integer vc") << "vc" << 2.0 << 4.0 << QStringList{"B", "C"};
        // An unknown name reads as 0 for every record, so a range holding 0 returns all seven in
        // file order.
        QTest::newRow("unknown name, range holds 0")
            << "nothing" << -1.0 << 1.0 << QStringList{"A", "B", "C", "D", "E", "F", "G"};
        QTest::newRow("unknown name, range without 0") << "nothing" << 1.0 << 2.0 << QStringList{};
        // rating is read from the entry's own attribute text, so G's 4.5 lies in 4 to 5.
        QTest::newRow("attribute of our own") << "rating" << 4.0 << 5.0 << QStringList{"G"};
        // sd written as 1.33e-02 reads as 0.0133; the others lack sd, read 0 and fall outside.
        QTest::newRow("exponent form") << "sd" << 0.01 << 0.02 << QStringList{"A"};
    }

    void searchByParameter()
    {
        QFETCH(QString, attribute);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QStringList, expected);
        writeFile(
            SpeakerDatabase::userDatabasePath(),
            database({entry("V", "A", "fs=\"20\" vc=\"1\" sd=\"1.33e-02\""),
                      entry("V", "B", "fs=\"30\" vc=\"2\""), entry("V", "C", "fs=\"40\" vc=\"4\""),
                      entry("V", "D", "fs=\"x\""), entry("V", "E"), entry("V", "F", "fs=\"27,5\""),
                      entry("V", "G", "fs=\"41\" rating=\"4.5\"")}));
        QStringList found;
        // Results come in file order, as each expected list shows.
        for (const Speaker &s : SpeakerDatabase::searchByParameter(attribute, min, max))
            found << s.getModel();
        QCOMPARE(found, expected);
    }

    void insertOrReplace()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        // Two V/A entries with fs 1 and 3, around B and before C.
        writeFile(user, database({entry("V", "A", "fs=\"1\""), entry("V", "B", "fs=\"2\""),
                                  entry("V", "A", "fs=\"3\""), entry("V", "C", "fs=\"4\"")}));

        // Every entry of the identity goes, the new one is appended.
        QVERIFY(SpeakerDatabase::insertOrReplace("V", "A", driver("V", "A", 123.456789)));
        QCOMPARE(identities(readFile(user)), QStringList({"V/B", "V/C", "V/A"}));
        const Speaker a = SpeakerDatabase::findSpeaker("V", "A");
        QCOMPARE(a.getFs(), 123.457); // six significant digits, as the file holds it
        // vas 40.1234567 comes back as 40.1235, the six-digit text that was written.
        QCOMPARE(a.getVas(), 40.1235);
        QCOMPARE(a.getVc(), 2);

        // A renamed driver leaves its place under the new identity; an existing entry
        // of that identity stays, and the first in the file is found.
        QVERIFY(SpeakerDatabase::insertOrReplace("V", "B", driver("V", "C", 50)));
        QCOMPARE(identities(readFile(user)), QStringList({"V/C", "V/A", "V/C"}));
        QCOMPARE(SpeakerDatabase::findSpeaker("V", "C").getFs(), 4.0);

        // An invalid record removes.
        QVERIFY(SpeakerDatabase::insertOrReplace("V", "C", Speaker()));
        QCOMPARE(identities(readFile(user)), QStringList({"V/A"}));

        // Removing what is not there rewrites the same entries.
        const QByteArray before = readFile(user);
        // Lower-case a does not match A, so nothing is removed, yet the call returns true and the
        // bytes stay the same.
        QVERIFY(SpeakerDatabase::removeSpeaker("V", "a"));
        QCOMPARE(readFile(user), before);
        QVERIFY(SpeakerDatabase::removeSpeaker("V", "A"));
        QVERIFY(SpeakerDatabase::vendors().isEmpty());
    }

    // A driver's displacement is an optional attribute: read into the record, kept through
    // an edit, written when known and left out when not.
    void displacementAttribute()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        // A carries a displacement of 1.25; B has none.
        writeFile(user, QByteArray(prologue + "<speakers>\n " +
                                   entry("V", "A", "fs=\"27.5\" displacement=\"1.25\"") + "\n " +
                                   entry("V", "B", "fs=\"30\"") + "\n</speakers>\n"));
        Speaker a = SpeakerDatabase::findSpeaker("V", "A");
        QCOMPARE(a.getDisplacement(), 1.25);
        // An absent displacement reads as 0.
        QCOMPARE(SpeakerDatabase::findSpeaker("V", "B").getDisplacement(), 0.0);
        a.setDisplacement(2);
        QVERIFY(SpeakerDatabase::modifySpeaker("V", "A", a));
        QCOMPARE(SpeakerDatabase::findSpeaker("V", "A").getDisplacement(), 2.0);
        Speaker b = SpeakerDatabase::findSpeaker("V", "B");
        b.setFs(31);
        // B, edited without a displacement, is written without the attribute, so only A's 2
        // appears in the file.
        QVERIFY(SpeakerDatabase::modifySpeaker("V", "B", b));
        const QByteArray written = readFile(user);
        QVERIFY2(written.contains("displacement=\"2\""), written.constData());
        QCOMPARE(written.count("displacement="), 1);
    }

    void modifyKeepsTheRestOfTheEntry()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        // Two V/A entries (the first with vc 0, unknown attributes and a nine-digit vas, the
        // second with a note), then B with a photo child, then C.
        writeFile(user,
                  QByteArray(prologue + "<speakers>\n" + " " +
                             entry("V", "A",
                                   "fs=\"27.5\" vas=\"40.123456789\" vc=\"0\" "
                                   "spl_ref=\"2.83V/1m\" source_url=\"https://e.org/a.pdf\"") +
                             "\n <speaker vendor=\"V\" model=\"B\" fs=\"30\">"
                             "<photo file=\"b.png\"/></speaker>\n " +
                             entry("V", "A", "fs=\"99\" note=\"second\"") + "\n " +
                             entry("V", "C", "fs=\"40\"") + "\n</speakers>\n"));

        // One value changed: the others keep their text (more than six digits
        // included), and what the record does not hold stays with the entry.
        Speaker a = SpeakerDatabase::findSpeaker("V", "A");
        // The record holds the full nine-digit vas, not a six-digit rounding.
        QCOMPARE(a.getVas(), 40.123456789);
        a.setFs(28);
        QVERIFY(SpeakerDatabase::modifySpeaker("V", "A", a));
        // Both V/A entries go and the modified one is appended: B, C, A.
        QCOMPARE(identities(readFile(user)), QStringList({"V/B", "V/C", "V/A"}));
        const QList<DatabaseEntry> after = SpeakerDatabase::entries();
        const DatabaseEntry &modified = after.last();
        // fs is the changed value; vas, vc and the unknown attributes keep their exact texts.
        QCOMPARE(modified.attribute("fs"), "28");
        QCOMPARE(modified.attribute("vas"), "40.123456789");
        QCOMPARE(modified.attribute("vc"), "0");
        QCOMPARE(modified.attribute("spl_ref"), "2.83V/1m");
        QCOMPARE(modified.attribute("source_url"), "https://e.org/a.pdf");
        QCOMPARE(modified.attribute("note"), QString()); // from the second entry, which went
        QCOMPARE(modified.attribute("qts"), "0");        // every attribute of the record
        // Reading back gives the very numbers of the edited record.
        QCOMPARE(numbers(SpeakerDatabase::findSpeaker("V", "A")), numbers(a));

        // Renamed with its child nodes: the old identity goes, an entry that had the new
        // one already stays before it.
        Speaker b = SpeakerDatabase::findSpeaker("V", "B");
        // B renamed to C through modifySpeaker.
        b.setModel("C");
        QVERIFY(SpeakerDatabase::modifySpeaker("V", "B", b));
        QCOMPARE(identities(readFile(user)), QStringList({"V/C", "V/A", "V/C"}));
        // The renamed entry keeps B's fs and gets the values the record holds, such as vas 0, in
        // attributeOrder.
        QVERIFY(readFile(user).contains("<speaker vendor=\"V\" model=\"C\" fs=\"30\" vas=\"0\""));
        // The photo child travels with the renamed entry.
        QVERIFY(readFile(user).contains("<photo file=\"b.png\"/>"));

        // A driver the database lacks is appended; an invalid record removes.
        QVERIFY(SpeakerDatabase::modifySpeaker("W", "new", driver("W", "new", 20)));
        QCOMPARE(identities(readFile(user)), QStringList({"V/C", "V/A", "V/C", "W/new"}));
        // A default Speaker under V/C removes both C entries.
        QVERIFY(SpeakerDatabase::modifySpeaker("V", "C", Speaker()));
        QCOMPARE(identities(readFile(user)), QStringList({"V/A", "W/new"}));

        // A damaged file is left alone.
        const QByteArray damaged = readFile(user).chopped(5);
        writeFile(user, damaged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("readUserDatabase"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("modifySpeaker"));
        QVERIFY(!SpeakerDatabase::modifySpeaker("V", "A", a));
        QCOMPARE(readFile(user), damaged);
    }

    void insertIntoMissingFile()
    {
        QVERIFY(!SpeakerDatabase::userDatabaseExists());
        // The empty old identity matches no entry, so the record is appended under its own names,
        // New/N1, and the missing file is created.
        QVERIFY(SpeakerDatabase::insertOrReplace("", "", driver("New", "N1", 25)));
        QVERIFY(SpeakerDatabase::userDatabaseExists());
        const QByteArray written = readFile(SpeakerDatabase::userDatabasePath());
        QVERIFY(written.startsWith(prologue + "<speakers>\n <speaker vendor=\"New\""));
        QCOMPARE(identities(written), QStringList({"New/N1"}));
    }

    void seesChangesByOthers()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        writeFile(user, database({entry("One", "1")}));
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"One"}));
        // After its own edit, the query sees the new entry.
        QVERIFY(SpeakerDatabase::insertOrReplace("Two", "2", driver("Two", "2", 30)));
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"One", "Two"}));
        // Another program rewrites the file in place.
        writeFile(user, database({entry("Three", "3"), entry("Four", "4")}));
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"Four", "Three"}));
        // Deleting the file empties the results.
        QFile::remove(user);
        QVERIFY(SpeakerDatabase::vendors().isEmpty());
    }

    // A reading started ahead on a worker answers the next query only while the file is
    // as it was read: a file replaced meanwhile is read again, an edit reads the file
    // itself, and a damaged file is reported as it would be without the worker. A merge
    // that is due is done on the worker.
    void preloadedReading()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        // The package is 100 s old and the user file is written now, so the user file is newer and
        // no merge is due until the file is removed at the end.
        writeFile(packaged, database({entry("Pkg", "P")}));
        setTime(packaged, QDateTime::currentDateTime().addSecs(-100));
        writeFile(user, database({entry("One", "1")}));
        // Starts a reading ahead; the query that follows takes its result.
        SpeakerDatabase::prepareUserDatabase();
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"One"}));
        // Current copy: nothing to read ahead.
        SpeakerDatabase::prepareUserDatabase();
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"One"}));

        writeFile(user, database({entry("Two", "2")}));
        SpeakerDatabase::prepareUserDatabase();
        // Time for the worker to finish, so that its reading is of the file replaced next.
        QThread::msleep(100);
        // The worker has already read Two/2 when the file changes, so the query has to drop that
        // reading and read Three and Four.
        writeFile(user, database({entry("Three", "3"), entry("Four", "4")}));
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"Four", "Three"}));

        writeFile(user, database({entry("Five", "5")}));
        // A reading is pending when the edit runs. The edit reads the file itself, so Six joins
        // Five, and the query shows the edited file, not the earlier reading.
        SpeakerDatabase::prepareUserDatabase();
        QVERIFY(SpeakerDatabase::insertOrReplace("Six", "6", driver("Six", "6", 30)));
        QCOMPARE(identities(readFile(user)), QStringList({"Five/5", "Six/6"}));
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"Five", "Six"}));

        // chopped(20) removes the closing root, both newlines and the last seven bytes of B's tag,
        // from the equals sign of model on, so only A is complete.
        const QByteArray damaged = database({entry("A", "1"), entry("B", "2")}).chopped(20);
        writeFile(user, damaged);
        SpeakerDatabase::prepareUserDatabase();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("readUserDatabase"));
        // The same as without a worker: A is delivered, the problem names the user file, and the
        // file stays as it was.
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"A"}));
        QCOMPARE(SpeakerDatabase::userDatabaseProblem().path, user);
        QCOMPARE(readFile(user), damaged);

        // A first start: the worker merges, and what it wrote is what queries see.
        QFile::remove(user);
        SpeakerDatabase::prepareUserDatabase();
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"Pkg"}));
        QCOMPARE(identities(readFile(user)), QStringList({"Pkg/P"}));
        QVERIFY(SpeakerDatabase::userDatabaseProblem().isEmpty());
    }

    void damagedUserFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("delivered");
        // Cut 70 bytes after the prologue: the root line takes 11, the blank and A's 32-byte entry
        // and its newline reach 45, and B starts at 46, so the cut falls 24 bytes into B's tag and
        // only A is delivered.
        QTest::newRow("truncated")
            << database({entry("A", "1"), entry("B", "2")}).left(prologue.size() + 70)
            << QStringList{"A"};
        // Both entries are complete, but an extra element is opened and the root never closed, so
        // both are delivered.
        QTest::newRow("not closed")
            << QByteArray(prologue + "<speakers>\n" + entry("A", "1") + entry("B", "2") + "<x>")
            << QStringList{"A", "B"};
        QTest::newRow("garbage") << QByteArray("this is no XML at all") << QStringList{};
        // A file declaring an entity in an internal subset is refused whole; nothing is delivered.
        QTest::newRow("entity in internal subset")
            << QByteArray("<!DOCTYPE s [<!ENTITY e \"ee\">]><speakers>" + entry("A", "1") +
                          "</speakers>")
            << QStringList{};
        // 200 nested a elements around the entry; nothing is delivered.
        QTest::newRow("deep nesting")
            << QByteArray("<a>").repeated(200) + entry("A", "1") + QByteArray("</a>").repeated(200)
            << QStringList{};
        // The guard stops at the undeclared prefix; the depth is still watched after it.
        QTest::newRow("deep nesting after an undeclared prefix")
            << QByteArray("<speakers><speaker n:x=\"1\" vendor=\"A\" model=\"1\"/>" +
                          QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200) +
                          "</speakers>")
            << QStringList{};
        // One speaker tag with 5000 empty attributes.
        QByteArray crowded = "<speakers><speaker vendor=\"A\" model=\"1\"";
        for (int i = 0; i < 5000; ++i)
            crowded += " a" + QByteArray::number(i) + "=\"\"";
        QTest::newRow("thousands of attributes in one tag")
            << crowded + "/></speakers>" << QStringList{};
        // The nesting sits inside an entry instead of around it.
        QTest::newRow("deep inside a speaker element")
            << QByteArray("<speakers><speaker vendor=\"A\" model=\"1\">" +
                          QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200) +
                          "</speaker></speakers>")
            << QStringList{};
    }

    void damagedUserFileIsKept()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, delivered);
        const QString user = SpeakerDatabase::userDatabasePath();
        writeFile(user, data);
        writeFile(packaged, database({entry("Pkg", "P")}));
        // The user file is made 100 s old, so the package is newer and a merge would be due; the
        // damaged file must still not be replaced.
        setTime(user, QDateTime::currentDateTime().addSecs(-100));

        // The first query reads the file, warns, and delivers the entries read before the damage.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("readUserDatabase"));
        QCOMPARE(SpeakerDatabase::vendors(), delivered);
        QVERIFY(!SpeakerDatabase::userDatabaseProblem().isEmpty());
        QCOMPARE(SpeakerDatabase::userDatabaseProblem().path, user);

        // Merge, insert and remove each warn and refuse, and the bytes stay exactly as written.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("mergePackagedDatabase"));
        SpeakerDatabase::updateUserDatabase();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insertOrReplace"));
        QVERIFY(!SpeakerDatabase::insertOrReplace("N", "1", driver("N", "1", 30)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("removeSpeaker"));
        QVERIFY(!SpeakerDatabase::removeSpeaker("A", "1"));
        QCOMPARE(readFile(user), data);

        // Once the file is gone (or repaired) the database works again.
        QFile::remove(user);
        QVERIFY(SpeakerDatabase::userDatabaseProblem().isEmpty());
        QVERIFY(SpeakerDatabase::insertOrReplace("N", "1", driver("N", "1", 30)));
    }

    // Markup that costs a parser far more than its bytes: within the size cap, the work
    // and memory a file may take grow with its size, so these are refused.
    void denseMarkupIsRefused_data()
    {
        QTest::addColumn<QByteArray>("data");
        // The program's document type line, so the refusal is not caused by the header.
        const QByteArray dtd = "<!DOCTYPE Ventaro PUBLIC \"-//ORVANE//DTD Ventaro 1.0 //EN\" "
                               "\"http://ventaro.orvane.org/DTD/ventaro1.dtd\">\n";
        const QByteArray open = dtd + "<speakers><speaker vendor=\"V\" model=\"M\">";
        const QByteArray close = "</speaker></speakers>";
        // 1 << 20 empty children make 4 MiB of markup.
        QTest::newRow("empty children") << open + QByteArray("<a/>").repeated(1 << 20) + close;
        // 600000 empty comments of seven bytes each, 4.2 MB in all.
        QTest::newRow("comments") << open + QByteArray("<!---->").repeated(600000) + close;
        // 1 << 20 references of three bytes each, 3 MiB.
        QTest::newRow("entity references") << open + QByteArray("&e;").repeated(1 << 20) + close;
        // 400000 empty speaker elements of ten bytes each.
        QTest::newRow("empty speakers")
            << dtd + "<speakers>" + QByteArray("<speaker/>").repeated(400000) + "</speakers>";
        QTest::newRow("elements outside speakers")
            << dtd + "<speakers>" + QByteArray("<a/>").repeated(1 << 20) + "</speakers>";
        // An element with 64 empty attributes, repeated 10000 times outside any speaker.
        QByteArray crowded = "<a";
        for (int i = 0; i < 64; ++i)
            crowded += " a" + QByteArray::number(i) + "=\"\"";
        QTest::newRow("attributes outside speakers")
            << dtd + "<speakers>" + (crowded + "/>").repeated(10000) + "</speakers>";
    }

    void denseMarkupIsRefused()
    {
        QFETCH(QByteArray, data);
        // Read from memory through DatabaseReader alone, without touching the user file.
        const DatabaseReader::Result result = DatabaseReader::readData(data);
        // Each row is refused with the Hostile status, no partial entries and a reason.
        QCOMPARE(int(result.status), int(DatabaseReader::Status::Hostile));
        QVERIFY(result.entries.isEmpty());
        QVERIFY(!result.reason.isEmpty());
    }

    void largeOrdinaryFileIsRead()
    {
        QByteArray data = prologue + "<speakers>\n";
        // 100000 entries, 25 per vendor by i / 25, so 4000 vendors, each line with every
        // attribute.
        for (int i = 0; i < 100000; ++i) {
            data += " <speaker vendor=\"Vendor " + QByteArray::number(i / 25) + "\" model=\"W" +
                    QByteArray::number(i) +
                    "-8\" fs=\"27.5\" vas=\"40.1235\" re=\"3.2\" qts=\"0.38\" sd=\"0.0133\" "
                    "xmax=\"6.5\" z=\"8\" le=\"0.45\" qms=\"3.1\" qes=\"0.42\" spl=\"88.5\" "
                    "pe=\"150\" bl=\"7.25\" dia=\"0.185\" vc=\"1\"/>\n";
        }
        data += "</speakers>\n";
        // The whole file reads Good, up to the last model W99999-8, so the limits above do not
        // stop an ordinary large database.
        const DatabaseReader::Result result = DatabaseReader::readData(data);
        QCOMPARE(int(result.status), int(DatabaseReader::Status::Good));
        QCOMPARE(result.entries.size(), 100000);
        QCOMPARE(result.entries.last().model(), QString("W99999-8"));
    }

    void hugeUserFileIsRefused()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        {
            QFile file(user);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // resize makes a 65 MiB file of zero bytes without writing them; the scope closes the
            // file before it is read.
            QVERIFY(file.resize(qint64(65) * 1024 * 1024));
        }
        // Refused by size: no vendors and a problem recorded.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("readUserDatabase"));
        QVERIFY(SpeakerDatabase::vendors().isEmpty());
        QVERIFY(!SpeakerDatabase::userDatabaseProblem().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insertOrReplace"));
        // The insert fails and the file keeps its size.
        QVERIFY(!SpeakerDatabase::insertOrReplace("N", "1", driver("N", "1", 30)));
        QCOMPARE(QFileInfo(user).size(), qint64(65) * 1024 * 1024);
        // Deleted at once, so the large file does not stay until the next init().
        QFile::remove(user);
    }

    void emptyUserFileIsAnEmptyDatabase()
    {
        // A zero-byte file counts as an empty database, not a damaged one, and an insert then
        // fills it.
        writeFile(SpeakerDatabase::userDatabasePath(), QByteArray());
        QVERIFY(SpeakerDatabase::vendors().isEmpty());
        QVERIFY(SpeakerDatabase::userDatabaseProblem().isEmpty());
        QVERIFY(SpeakerDatabase::insertOrReplace("N", "1", driver("N", "1", 30)));
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"N"}));
    }

    void failedWriteKeepsOldFile()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        // The edit creates the file holding A, whose bytes are the size baseline.
        QVERIFY(SpeakerDatabase::insertOrReplace("A", "1", driver("A", "1", 30)));
        const QByteArray before = readFile(user);

        // A full disk, as far as this process can tell: files may not grow beyond
        // the size of the old database.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        // The soft limit allows the old size plus 16 bytes, too little for a file that also holds
        // B.
        small.rlim_cur = rlim_t(before.size() + 16);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insertOrReplace.*could not write"));
        const bool written = SpeakerDatabase::insertOrReplace("B", "2", driver("B", "2", 40));
        // Restored right after the edit, before any check that could return early and leave the
        // limit in force.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

        QVERIFY(!written);
        // The old bytes are intact.
        QCOMPARE(readFile(user), before);
        // Only the database file is in the folder, so nothing is left over from the failed write.
        QCOMPARE(QDir(QFileInfo(user).path()).entryList(QDir::Files),
                 QStringList("ventaro_db.xml"));
        // A failed write does not count as a damaged file, and queries still show A.
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"A"}));
        QVERIFY(SpeakerDatabase::userDatabaseProblem().isEmpty());
    }

    void textsXmlCannotCarry_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("stored");
        // Control characters 0x01 and 0x1B and the noncharacter U+FFFE; each becomes U+FFFD in the
        // stored model.
        const QString bad = QString("W") + QChar(0x01) + "1" + QChar(0xFFFE) + "0" + QChar(0x1B);
        const QString replacement(QChar::ReplacementCharacter);
        QTest::newRow("control characters and U+FFFE")
            << bad << "W" + replacement + "1" + replacement + "0" + replacement;
        // A lone high surrogate is replaced too.
        QTest::newRow("unpaired surrogate") << QString("A") + QChar(0xD800) << "A" + replacement;
        // Tab, line feed and carriage return are allowed in XML and stay.
        QTest::newRow("tab, line feed, carriage return kept") << "a\tb\nc\rd"
                                                              << "a\tb\nc\rd";
        QTest::newRow("markup characters") << "<&>\"']]>"
                                           << "<&>\"']]>";
    }

    void textsXmlCannotCarry()
    {
        QFETCH(QString, model);
        QFETCH(QString, stored);
        QVERIFY(SpeakerDatabase::insertOrReplace("V", model, driver("V", model, 30)));
        const QByteArray written = readFile(SpeakerDatabase::userDatabasePath());
        QDomDocument doc;
        // The written file parses with the DOM, and XmlGuard rates it Safe.
        QVERIFY(doc.setContent(written));
        QCOMPARE(int(XmlGuard::inspect(written, {1 << 20, 32})), int(XmlGuard::Verdict::Safe));
        // The stored model holds the replacements.
        QCOMPARE(SpeakerDatabase::modelsOfVendor("V"), QStringList(stored));
        QCOMPARE(SpeakerDatabase::findSpeaker("V", stored).getFs(), 30.0);
        // A lookup by the original model finds the stored one, so the name is cleaned the same way
        // when looking up.
        QCOMPARE(SpeakerDatabase::findSpeaker("V", model).getModel(), stored);

        // The file loads again when read from disk by a fresh reading.
        QFile::copy(SpeakerDatabase::userDatabasePath(), packaged);
        QFile::remove(SpeakerDatabase::userDatabasePath());
        SpeakerDatabase::mergePackagedDatabase(packaged);
        QVERIFY(SpeakerDatabase::userDatabaseProblem().isEmpty());
        QCOMPARE(SpeakerDatabase::modelsOfVendor("V"), QStringList(stored));

        // And it is removed by the name it was given.
        QVERIFY(SpeakerDatabase::removeSpeaker("V", model));
        QVERIFY(SpeakerDatabase::vendors().isEmpty());
    }

    // Qt's stream reader passes an undeclared entity reference whose name holds a
    // character XML cannot carry through as text when the file has an external DTD
    // id (as ours do). Such a file reads fine; what is written back must read again.
    void unwritableTextsAreCleaned_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        const QString r(QChar::ReplacementCharacter);
        // Each row places an undeclared entity reference holding a character XML cannot carry
        // somewhere else: a numeric attribute, an unknown attribute, the vendor, the model or a
        // child's attribute.
        QTest::newRow("number attribute")
            << QByteArray("<speaker vendor=\"V\" model=\"M\" fs=\"&q\x01;\"/>") << "V"
            << "M";
        QTest::newRow("unknown attribute")
            << QByteArray("<speaker vendor=\"V\" model=\"M\" note=\"a&q\x02;b\"/>") << "V"
            << "M";
        // In vendor and model the reference text stays and only the bad character becomes U+FFFD,
        // which gives the expected names.
        QTest::newRow("vendor") << QByteArray("<speaker vendor=\"V&q\x1b;\" model=\"M\"/>")
                                << "V&q" + r + ";"
                                << "M";
        QTest::newRow("model") << QByteArray("<speaker vendor=\"V\" model=\"M&q\x1f;\"/>") << "V"
                               << "M&q" + r + ";";
        QTest::newRow("attribute of a child")
            << QByteArray("<speaker vendor=\"V\" model=\"M\"><x a=\"&r\x0b;\"/></speaker>") << "V"
            << "M";
    }

    void unwritableTextsAreCleaned()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        const QString user = SpeakerDatabase::userDatabasePath();
        // The row's element follows a plain entry, so the plain entry is at(0) and the row's at(1)
        // when read again.
        writeFile(user, database({entry("A", "1"), element}));
        // Read without complaint, under the cleaned names.
        QCOMPARE(SpeakerDatabase::findSpeaker(vendor, model).getModel(), model);
        QVERIFY(SpeakerDatabase::userDatabaseProblem().isEmpty());

        // Any edit rewrites every entry, the row's included.
        QVERIFY(SpeakerDatabase::insertOrReplace("N", "1", driver("N", "1", 30)));
        const QByteArray written = readFile(user);
        // No byte below 0x20 is left except tab, newline and carriage return.
        for (const char c : written)
            QVERIFY2(uchar(c) >= 0x20 || c == '\n' || c == '\t' || c == '\r', written.constData());
        // The written file reads Good, with A, the row's entry and N, and the row's names
        // unchanged.
        const DatabaseReader::Result again = DatabaseReader::readData(written);
        QCOMPARE(int(again.status), int(DatabaseReader::Status::Good));
        QCOMPARE(again.entries.size(), 3);
        QCOMPARE(again.entries.at(1).vendor(), vendor);
        QCOMPARE(again.entries.at(1).model(), model);
        QCOMPARE(SpeakerDatabase::findSpeaker(vendor, model).getModel(), model);
        // Removal by the cleaned names works.
        QVERIFY(SpeakerDatabase::removeSpeaker(vendor, model));
        QCOMPARE(SpeakerDatabase::vendors(), QStringList({"A", "N"}));
    }

    // The stream reader also takes characters XML cannot carry inside names, and some
    // that names cannot hold, where cleaning is no repair (two attributes could end up
    // with one name, and the order of attributes changes): such a file counts as
    // damaged and is left alone.
    void namesXmlCannotCarry_data()
    {
        QTest::addColumn<QByteArray>("element");
        // Two attribute names that are only distinct through their bad characters.
        QTest::newRow("attribute name")
            << QByteArray("<speaker vendor=\"V\" model=\"M\" q\x1a\x1ats=\"1\" q.ms=\"2\"/>");
        QTest::newRow("two attribute names")
            << QByteArray("<speaker vendor=\"V\" model=\"M\" a\x01=\"1\" a\x02=\"2\"/>");
        // Bad names are caught inside a child element too.
        QTest::newRow("attribute of a child")
            << QByteArray("<speaker vendor=\"V\" model=\"M\"><x a\x01=\"1\"/></speaker>");
        QTest::newRow("entity reference in a child")
            << QByteArray("<speaker vendor=\"V\" model=\"M\"><x>&r\x02;</x></speaker>");
        // Passes the reader here, is refused once written again.
        QTest::newRow("processing instruction target")
            << QByteArray("<speaker vendor=\"V\" model=\"M\"><?app$data?></speaker>");
    }

    void namesXmlCannotCarry()
    {
        QFETCH(QByteArray, element);
        // The bad element sits between A and B.
        const QByteArray data = database({entry("A", "1"), element, entry("B", "1")});
        const DatabaseReader::Result result = DatabaseReader::readData(data);
        // Malformed: reading stops at the bad element, so only A is delivered and B is lost.
        QCOMPARE(int(result.status), int(DatabaseReader::Status::Malformed));
        QCOMPARE(result.entries.size(), 1);
        // As the user file, it is marked a problem, edits are refused, and the bytes stay.
        writeFile(SpeakerDatabase::userDatabasePath(), data);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("readUserDatabase"));
        QVERIFY(!SpeakerDatabase::userDatabaseProblem().isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insertOrReplace"));
        QVERIFY(!SpeakerDatabase::insertOrReplace("N", "1", driver("N", "1", 30)));
        QCOMPARE(readFile(SpeakerDatabase::userDatabasePath()), data);
    }

    // Each file is fine on its own; merged, the file would hold more elements than
    // its size allows, so the reader would refuse it: the merge is not written.
    void unreadableMergeIsNotWritten()
    {
        QList<QByteArray> mine, theirs;
        // 60000 entries each; merged, there would be 120000 entries, more than the reader allows
        // for a file of that size, although each file alone reads Good.
        for (int i = 0; i < 60000; ++i) {
            mine << entry("u", QByteArray::number(i).constData());
            theirs << entry("p", QByteArray::number(i).constData());
        }
        const QString user = SpeakerDatabase::userDatabasePath();
        writeFile(user, database(mine));
        writeFile(packaged, database(theirs));
        QCOMPARE(int(DatabaseReader::readFile(packaged).status), int(DatabaseReader::Status::Good));
        QCOMPARE(SpeakerDatabase::modelsOfVendor("u").size(), 60000);

        const QByteArray before = readFile(user);
        // The merge warns that it was not written, and the failure kind is NotVerified.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("mergePackagedDatabase.*not written"));
        SpeakerDatabase::mergePackagedDatabase(packaged);
        QCOMPARE(readFile(user), before);
        QCOMPARE(int(SpeakerDatabase::lastEditFailure()),
                 int(SpeakerDatabase::EditFailure::NotVerified));
        // The user file itself is not marked a problem, and its 60000 models remain.
        QVERIFY(SpeakerDatabase::userDatabaseProblem().isEmpty());
        QCOMPARE(SpeakerDatabase::modelsOfVendor("u").size(), 60000);

        // Edits that keep the file readable go on.
        QVERIFY(SpeakerDatabase::insertOrReplace("N", "1", driver("N", "1", 30)));
        // A successful edit resets the failure kind to None.
        QCOMPARE(int(SpeakerDatabase::lastEditFailure()), int(SpeakerDatabase::EditFailure::None));
    }

    // A database that would be larger than the reader takes is not written, and the
    // failure says so: not "cannot write", which sends one looking at the disk.
    void tooLargeIsNotWritten()
    {
        QVERIFY(SpeakerDatabase::insertOrReplace("A", "1", driver("A", "1", 30)));
        const QString user = SpeakerDatabase::userDatabasePath();
        const QByteArray before = readFile(user);
        // Two entries with a note of maxBytes / 2 characters each; together with their other
        // attributes they exceed maxBytes.
        QList<DatabaseEntry> entries;
        for (const char *model : {"1", "2"}) {
            QDomDocument doc;
            QDomElement element = driver("Big", model, 30).toDomElement(doc);
            element.setAttribute("note", QString(DatabaseReader::maxBytes / 2, u'n'));
            entries << DatabaseEntry::fromElement(element);
        }
        // The warning starts with insertOrReplace and states the byte count and that it is over
        // the limit.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^insertOrReplace could not write "
                                                              ".* bytes, more than"));
        // The list form of insertOrReplace takes entries directly instead of a record.
        QVERIFY(!SpeakerDatabase::insertOrReplace(entries));
        QCOMPARE(int(SpeakerDatabase::lastEditFailure()),
                 int(SpeakerDatabase::EditFailure::TooLarge));
        // The error names the user file, and the file keeps its old bytes.
        QCOMPARE(SpeakerDatabase::lastEditError().path, user);
        QCOMPARE(readFile(user), before);
        // A later edit that fits succeeds and clears the error.
        QVERIFY(SpeakerDatabase::insertOrReplace("A", "2", driver("A", "2", 30)));
        QVERIFY(SpeakerDatabase::lastEditError().isEmpty());
    }

    // Every driver shipped with the program: named, once, with the parameters the curves
    // need, and Qts agreeing with Qes and Qms where both are published.
    void packagedDatabaseIsValid()
    {
        // The database shipped with the program, from the source tree.
        const QString path = QStringLiteral(VENTARO_SOURCE_DATA_DIR "/ventaro_db.xml");
        const QByteArray data = readFile(path);
        QVERIFY(!data.isEmpty());
        // Starts with the same header the program writes.
        QVERIFY(data.startsWith(prologue + "<speakers"));
        QDomDocument doc;
        QVERIFY(doc.setContent(data));
        // The shipped file is byte for byte its own DOM rewrite.
        QCOMPARE(data, domRewrite(data)); // exactly as the program writes it
        const QDomNodeList speakers = doc.elementsByTagName("speaker");
        QVERIFY(speakers.count() > 0);
        // Upper-cased vendor plus model names already seen, so duplicates differing only in case
        // are caught.
        QSet<QString> seen;
        int checkedQts = 0;
        for (int i = 0; i < speakers.count(); ++i) {
            Speaker s;
            s.fromDomElement(speakers.at(i).toElement());
            const QString name = s.getVendor() + " " + s.getModel();
            QVERIFY2(s.isValid(), qPrintable(name));
            QVERIFY2(!seen.contains(name.toUpper()), qPrintable(name));
            seen.insert(name.toUpper());
            // The parameters the curves need must be positive.
            QVERIFY2(s.getFs() > 0 && s.getVas() > 0 && s.getQts() > 0, qPrintable(name));
            if (s.getQes() > 0 && s.getQms() > 0) {
                // Qts from Qes and Qms in parallel: Qes 0.42 and Qms 3.1 give 1.302 / 3.52 =
                // 0.3699, and a published Qts of 0.38 lies within 3 % of that, 0.0111.
                const double qts = s.getQes() * s.getQms() / (s.getQes() + s.getQms());
                QVERIFY2(
                    std::abs(s.getQts() - qts) <= 0.03 * qts,
                    qPrintable(name +
                               QString(": qts %1, from qes and qms %2").arg(s.getQts()).arg(qts)));
                ++checkedQts;
            }
        }
        // At least one entry publishes both Qes and Qms, so the Qts check above ran.
        QVERIFY(checkedQts > 0);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestSpeakerDatabase)
#include "tst_speakerdatabase.moc"
