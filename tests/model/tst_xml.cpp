/*
 * Checks the XML layer end to end: XmlGuard rates raw bytes as Safe, Malformed or Hostile before
 * any DOM parse, XmlWriter writes a QDomDocument to bytes, and XmlText formats, reads and cleans
 * text and numbers. Data-driven slots pair a _data slot, which adds named rows, with a slot of the
 * same stem that reads each row through QFETCH. The guard is checked both in one call and fed
 * piece by piece through a Scanner, which must agree with itself. The writer is compared byte for
 * byte against QDomDocument::toByteArray(1), and XmlText::appendNumber against XmlText::number.
 */
#include "model/fileerror.h"
#include "model/xmlguard.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include "model/speaker.h"
#include "testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

class TestXml : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data()
    {
        // Verdicts go into an int column, so each row casts the enum and the check compares ints.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("verdict");
        const int safe = int(XmlGuard::Verdict::Safe);
        const int malformed = int(XmlGuard::Verdict::Malformed);
        const int hostile = int(XmlGuard::Verdict::Hostile);

        // A DOCTYPE that names a public and a system identifier but has no bracketed subset
        // passes.
        QTest::newRow("database doctype")
            << QByteArray("<!DOCTYPE Ventaro PUBLIC \"-//ORVANE//DTD Ventaro 1.0 //EN\" "
                          "\"http://ventaro.orvane.org/DTD/ventaro1.dtd\">\n"
                          "<!--Ventaro db of Thiele-Small parameters-->\n<speakers/>\n")
            << safe;
        QTest::newRow("project doctype")
            << QByteArray("<!DOCTYPE VentaroProject>\n<project>\n <box type=\"sealed\"/>\n"
                          "</project>\n")
            << safe;
        QTest::newRow("no doctype") << QByteArray("<a><b/></a>") << safe;
        QTest::newRow("not closed") << QByteArray("<a><b></a>") << malformed;
        QTest::newRow("empty") << QByteArray() << malformed;
        // Any internal subset is refused, whatever it declares: entities, attribute defaults, and
        // even the empty "[]" row below.
        QTest::newRow("internal entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY x \"xxxxxxxx\">]><a>&x;&x;</a>") << hostile;
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>")
            << hostile;
        QTest::newRow("attribute defaults")
            << QByteArray("<!DOCTYPE a [<!ATTLIST a b CDATA \"1\">]><a/>") << hostile;
        QTest::newRow("empty subset") << QByteArray("<!DOCTYPE a []><a/>") << hostile;
        // Forty nested levels exceed the depth of 32 that verdicts() passes in its limits.
        QTest::newRow("deep") << QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40)
                              << hostile;
        // 100000 open tags with no end tag are rated Hostile rather than Malformed, so the depth
        // limit decides before the missing end tags do.
        QTest::newRow("deep and unclosed") << QByteArray("<a>").repeated(100000) << hostile;
        // Exactly 32 levels pass, so the depth limit is inclusive.
        QTest::newRow("at depth limit")
            << QByteArray("<a>").repeated(32) + QByteArray("</a>").repeated(32) << safe;
        // An empty element one level inside 32 open ones makes depth 33, so an empty element
        // counts as a level too.
        QTest::newRow("empty element below the depth limit")
            << QByteArray("<a>").repeated(32) + "<b/>" + QByteArray("</a>").repeated(32) << hostile;
        // Builds one element with 65 attributes, a0 to a64, one more than the 64 among the limits
        // that verdicts() uses.
        QByteArray wide = "<a";
        for (int i = 0; i < 65; ++i)
            wide += " a" + QByteArray::number(i) + "='1'";
        QTest::newRow("attributes in one element") << wide + "/>" << hostile;
        // Equals signs and tag-like text inside attribute values, comments and CDATA must not be
        // read as markup.
        QTest::newRow("attribute marks in values and comments")
            << QByteArray("<a b='=====' c=\"> = = =\"><!-- = = <x y=1> --><![CDATA[ <z a=1 b=2> ]]>"
                          "x = y</a>")
            << safe;
        // With the root, 102 elements are counted, one over the 101 in verdicts()' limits.
        QTest::newRow("too many elements")
            << QByteArray("<a>") + QByteArray("<b/><!-- <c/> -->").repeated(101) + "</a>"
            << hostile;
        // 60 elements with two attributes each make 120 attributes in total, while no single
        // element comes near the per-element cap.
        QTest::newRow("too many attributes")
            << QByteArray("<a>") + QByteArray("<b x='1' y='2'/>").repeated(60) + "</a>" << hostile;
        // 70000 bytes of text exceed the 65536 size limit.
        QTest::newRow("too big") << QByteArray("<a>") + QByteArray(70000, 'x') + "</a>" << hostile;
        // The counts do not stop at the first error a parser would report.
        QTest::newRow("deep behind an undeclared prefix")
            << QByteArray("<a><q:z/>") + QByteArray("<b>").repeated(40) +
                   QByteArray("</b>").repeated(40) + "</a>"
            << hostile;
        // The mismatched end tag does not end the scan: the 40 open tags after it still trip the
        // depth limit, so the verdict is Hostile, not Malformed.
        QTest::newRow("deep behind a wrong end tag")
            << QByteArray("<a></x>") + QByteArray("<b>").repeated(40) << hostile;
        QTest::newRow("crowded behind an undeclared prefix")
            << QByteArray("<a><q:z/>") + QByteArray("<b/>").repeated(101) + "</a>" << hostile;
        // 300 comments add no element yet still exceed a count limit.
        QTest::newRow("too many comments")
            << QByteArray("<a>") + QByteArray("<!-- x -->").repeated(300) + "</a>" << hostile;
        // A system DOCTYPE is allowed, but each reference to an undeclared entity is counted, and
        // 300 of them are refused.
        QTest::newRow("too many entity references")
            << QByteArray("<!DOCTYPE a SYSTEM \"a.dtd\"><a>") + QByteArray("&e;").repeated(300) +
                   "</a>"
            << hostile;
        // 1200 predefined and numeric character references stay Safe, so these are not counted as
        // entity references.
        QTest::newRow("predefined and character references are text")
            << QByteArray("<a>") + QByteArray("&lt;&#x41;&#66;&amp;").repeated(300) + "</a>"
            << safe;
        // The "[" sits inside a quoted system identifier and must not be taken as the start of an
        // internal subset.
        QTest::newRow("bracket in a quoted identifier")
            << QByteArray("<!DOCTYPE a SYSTEM \"[x].dtd\"><a/>") << safe;
        QTest::newRow("UTF-8 declaration")
            << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>") << safe;
        // Another encoding would show a parser other markup than the byte scan sees.
        QTest::newRow("other encoding declared")
            << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a/>") << hostile;
        // A UTF-16 byte order mark and a NUL byte both make the input Malformed.
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe<\0a\0/\0>\0", 10) << malformed;
        QTest::newRow("NUL byte") << QByteArray("<a>x\0y</a>", 10) << malformed;
    }

    void verdicts()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, verdict);
        // The same limits serve every row; the second is the depth of 32 and the first the
        // 65536-byte size that the rows above are built around.
        const XmlGuard::Limits limits{65536, 32, 101, 100, 64, 200};
        QString reason;
        // Any verdict other than Safe must come with a non-empty reason.
        QCOMPARE(int(XmlGuard::inspect(xml, limits, &reason)), verdict);
        if (verdict != int(XmlGuard::Verdict::Safe))
            QVERIFY(!reason.isEmpty());

        // Scanned in pieces of any size, the bytes give the same verdict and, unless
        // refused (where nothing is used), the same counts and bytes to pass on.
        XmlGuard::Scanner whole(limits);
        // scan returns how many bytes it passes on; a single call over the whole input gives the
        // reference for the piecewise runs.
        const qsizetype passed = whole.scan(xml);
        for (qsizetype piece : {1, 2, 3, 7, 64}) {
            XmlGuard::Scanner scanner(limits);
            qsizetype total = 0;
            // Feeding stops once the scanner has stopped, and a piece may be taken only in part,
            // which the check below allows only for a stopped scanner.
            for (qsizetype at = 0; at < xml.size() && !scanner.stopped(); at += piece) {
                const QByteArrayView part =
                    QByteArrayView(xml).sliced(at, qMin(piece, xml.size() - at));
                const qsizetype taken = scanner.scan(part);
                total += taken;
                if (taken < part.size())
                    QVERIFY(scanner.stopped());
            }
            QCOMPARE(int(scanner.verdict()), int(whole.verdict()));
            // For a Hostile verdict only the verdict itself has to match, since nothing that was
            // passed on gets used.
            if (whole.verdict() == XmlGuard::Verdict::Hostile)
                continue;
            QCOMPARE(total, passed);
            QCOMPARE(scanner.elements(), whole.elements());
            QCOMPARE(scanner.attributes(), whole.attributes());
            QCOMPARE(scanner.nodes(), whole.nodes());
        }
    }

    void hostileLeavesDocumentUntouched()
    {
        QDomDocument doc;
        doc.setContent(QByteArray("<keep/>"));
        const QByteArray bomb = "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>";
        // A refused input must leave the document as it was: "keep" is still the root afterwards.
        QCOMPARE(XmlGuard::parse(bomb, {1 << 20, 32}, doc), XmlGuard::Verdict::Hostile);
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("keep"));
        // A Safe input replaces the document's content, so the root becomes "b".
        QCOMPARE(XmlGuard::parse("<b><c/></b>", {1 << 20, 32}, doc), XmlGuard::Verdict::Safe);
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("b"));
    }

    // With at most one attribute per element the DOM's own output is deterministic,
    // so our writer must match it byte for byte.
    void writerMatchesDom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Acme";
        QTest::newRow("markup") << "a<&>\"' ]]> b";
        QTest::newRow("line ends") << "one\ntwo\r\nthree\tfour";
        QTest::newRow("empty") << "";
        QTest::newRow("dash end") << "x-";
    }

    void writerMatchesDom()
    {
        QFETCH(QString, text);
        QDomImplementation impl;
        QDomDocument doc(impl.createDocumentType("Ventaro", "-//ORVANE//DTD Ventaro 1.0 //EN",
                                                 "http://example.org/DTD/ventaro1.dtd"));
        // An empty text would give an empty comment, so "c" stands in for it; simplified()
        // collapses the line ends and tabs before the text goes into the comment.
        doc.appendChild(doc.createComment(text.isEmpty() ? QString("c") : text.simplified()));
        QDomElement root = doc.createElement("project");
        doc.appendChild(root);
        QDomElement a = doc.createElement("box");
        a.setAttribute("type", text);
        root.appendChild(a);
        QDomElement inner = doc.createElement("box");
        // The inner box gets a single attribute, keeping at most one attribute per element so that
        // the DOM's own attribute order cannot vary.
        inner.setAttribute("volume", "1");
        a.appendChild(inner);
        QDomElement props = doc.createElement("properties");
        root.appendChild(props);
        QDomElement title = doc.createElement("title");
        title.appendChild(doc.createTextNode(text));
        props.appendChild(title);
        QDomElement note = doc.createElement("note");
        // An element whose only child is an empty text node is part of the comparison as well.
        note.appendChild(doc.createTextNode(""));
        props.appendChild(note);
        root.appendChild(doc.createElement("state"));
        // No attribute order is given, and the indent of 1 passed to toByteArray is the reference
        // layout.
        QCOMPARE(XmlWriter::toByteArray(doc, {}), doc.toByteArray(1));

        // A document type with a name only, no public or system identifier, must also match.
        QDomDocument plain("VentaroProject");
        plain.appendChild(plain.createElement("project"));
        QCOMPARE(XmlWriter::toByteArray(plain, {}), plain.toByteArray(1));
    }

    void writerOrdersAttributes()
    {
        Speaker s;
        s.setVendor("Acme");
        s.setModel("W10");
        s.setFs(27.5);
        s.setVas(0.000012);
        s.setRe(1234567);
        s.setVc(2);
        QDomDocument doc;
        QDomElement e = s.toDomElement(doc);
        // Two attributes outside Speaker::attributeOrder are added out of name order; the expected
        // bytes place them last, sorted by name ("extra" before "zzz").
        e.setAttribute("zzz", "1");
        e.setAttribute("extra", "2");
        doc.appendChild(e);
        // Numbers are written with six significant digits, so 0.000012 gives "1.2e-05" and 1234567
        // gives "1.23457e+06"; fields never set appear as "0".
        QCOMPARE(XmlWriter::toByteArray(doc, Speaker::attributeOrder()),
                 QByteArray("<speaker vendor=\"Acme\" model=\"W10\" fs=\"27.5\" vas=\"1.2e-05\" "
                            "re=\"1.23457e+06\" qts=\"0\" sd=\"0\" xmax=\"0\" z=\"0\" le=\"0\" "
                            "qms=\"0\" qes=\"0\" spl=\"0\" pe=\"0\" bl=\"0\" dia=\"0\" vc=\"2\" "
                            "extra=\"2\" zzz=\"1\"/>\n"));
    }

    // The bytes are checked before anything is written: a refusal keeps the old file.
    void saveVerifiesFirst()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.xml");
        // The first save has no verifier and writes "<old/>" as the file that a refused save has
        // to keep.
        QVERIFY(XmlWriter::save(path, "<old/>"));
        QByteArray seen;
        // The verifier receives the exact bytes and a reason to fill; returning false refuses the
        // write.
        auto refuse = [&seen](const QByteArray &data, QString *reason) {
            seen = data;
            *reason = QStringLiteral("not ours");
            return false;
        };
        FileError error;
        QVERIFY(!XmlWriter::save(path, "<new/>", &error, refuse));
        QCOMPARE(seen, QByteArray("<new/>"));
        QCOMPARE(error.kind, FileError::Kind::NotVerified);
        QCOMPARE(error.path, path);
        QVERIFY(error.detail.contains("not ours"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<old/>"));
        // Only the target file remains in the directory, hidden files included, so a refused save
        // leaves no temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("file.xml"));
        // A verifier that accepts lets the same save go through.
        QVERIFY(XmlWriter::save(path, "<new/>", &error,
                                [](const QByteArray &, QString *) { return true; }));
    }

    void writerCleansEverything()
    {
        // Whatever a document holds, the writer puts out only what XML can carry.
        QDomDocument doc;
        QDomElement root = doc.createElement("r");
        doc.appendChild(root);
        // U+0001, the noncharacter U+FFFF and the lone surrogate U+D800 are each not allowed in
        // XML, and the text puts them in an attribute, a text node and a comment.
        const QString bad = QString("a") + QChar(0x01) + QChar(0xFFFF) + QChar(0xD800) + "b";
        root.setAttribute("x", bad);
        root.appendChild(doc.createTextNode(bad));
        root.appendChild(doc.createComment(bad));
        // An entity reference whose name holds U+0002 must not bring that byte into the output
        // either.
        root.appendChild(doc.createEntityReference("e" + QString(QChar(0x02))));
        const QByteArray written = XmlWriter::toByteArray(doc, {});
        QCOMPARE(XmlText::isClean(QString::fromUtf8(written)), true);
        QVERIFY(!written.contains('\x01') && !written.contains('\x02'));
        QByteArray bytes;
        // Each invalid character turns into one U+FFFD, so three of them sit between "a" and "b".
        XmlWriter::appendEscaped(bytes, bad, true);
        QCOMPARE(QString::fromUtf8(bytes), QString("a\uFFFD\uFFFD\uFFFDb"));
    }

    // The order is the caller's: named attributes in its order, the rest by name.
    void writerTakesTheFormatsOrder()
    {
        QDomDocument doc;
        QDomElement e = doc.createElement("e");
        for (const char *name : {"zeta", "a", "m", "type", "vendor"})
            e.setAttribute(name, "1");
        doc.appendChild(e);
        // "m" and "zeta" come first in the given order, and "a", "type" and "vendor" follow by
        // name.
        QCOMPARE(XmlWriter::toByteArray(doc, {QLatin1String("m"), QLatin1String("zeta")}),
                 QByteArray("<e m=\"1\" zeta=\"1\" a=\"1\" type=\"1\" vendor=\"1\"/>\n"));
        // Of these five names the expected bytes put only "vendor" first, so it is the only one
        // that Speaker's order lists; the rest fall back to name order.
        QCOMPARE(XmlWriter::toByteArray(doc, Speaker::attributeOrder()),
                 QByteArray("<e vendor=\"1\" a=\"1\" m=\"1\" type=\"1\" zeta=\"1\"/>\n"));
    }

    void readDeviceCapsSize()
    {
        QByteArray big(1000, 'x');
        QBuffer buffer(&big);
        QByteArray data;
        // A cap of 999 under 1000 bytes fails, leaves data empty and closes the buffer.
        QVERIFY(!XmlGuard::readDevice(buffer, {999, 8}, data));
        QVERIFY(data.isEmpty());
        QVERIFY(!buffer.isOpen());
        // A cap equal to the size is accepted, so the limit is inclusive.
        QVERIFY(XmlGuard::readDevice(buffer, {1000, 8}, data));
        QCOMPARE(data.size(), 1000);
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 50.0 << "50";
        // Six significant digits: 12.345678 rounds to 12.3457.
        QTest::newRow("six digits") << 12.345678 << "12.3457";
        QTest::newRow("large") << 1234567.0 << "1.23457e+06";
        QTest::newRow("small") << 0.000012 << "1.2e-05";
        QTest::newRow("fraction") << 27.5 << "27.5";
    }

    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(XmlText::number(value), text);
        QCOMPARE(XmlText::toDouble(text), text.toDouble());
    }

    // The quick form is Qt's text, byte for byte: ties at the seventh digit (rounded
    // away from zero by Qt, to even by the standard library), the switches between fixed
    // and exponent form, signed zero, the largest and smallest values, non-finite ones.
    void appendedNumbers_data()
    {
        QTest::addColumn<double>("value");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const struct
        {
            const char *name;
            double value;
        } cases[] = {
            {"zero", 0.0},
            {"negative zero", -0.0},
            {"tie rounded up by Qt", 1234565.0},
            {"tie below", 1234575.0},
            {"negative tie", -2.5000005e6},
            {"tie in a fraction", 0.1234565},
            {"binary tie", 1.0000005},
            {"exponent threshold", 999999.5},
            {"small threshold", 0.0001},
            {"below small threshold", 0.00009999995},
            {"largest", std::numeric_limits<double>::max()},
            {"denormal", std::numeric_limits<double>::denorm_min()},
            {"infinity", inf},
            {"minus infinity", -inf},
            {"not a number", nan},
        };
        // One row per case, named after it.
        for (const auto &c : cases)
            QTest::newRow(c.name) << c.value;
    }

    void appendedNumbers()
    {
        QFETCH(double, value);
        QByteArray out("x");
        XmlText::appendNumber(out, value);
        // appendNumber adds to what is already in the array, here "x", and the added bytes must
        // equal number() in Latin-1.
        QCOMPARE(out, "x" + XmlText::number(value).toLatin1());
    }

    // A sweep over magnitudes and digit patterns, whole numbers with seven digits (where
    // every tie lies) among them.
    void appendedNumbersSweep()
    {
        // A fixed seed gives the same 200000 values on every run, so a failure can be repeated.
        QRandomGenerator random(20261213);
        for (int i = 0; i < 200000; ++i) {
            double value = 0;
            switch (i % 4) {
            case 0:
                // A fraction in [0, 1) scaled by a power of ten from 10^-30 to 10^29 (bounded's
                // upper end is exclusive).
                value = random.generateDouble() * std::pow(10.0, random.bounded(-30, 30));
                break;
            case 1:
                // Seven-digit whole numbers from 1000000 to 9999998, scaled by 10^-6 to 10^5, put
                // the tie at the seventh digit in many places.
                value = double(random.bounded(1000000, 9999999)) *
                        std::pow(10.0, random.bounded(-6, 6));
                break;
            case 2:
                value = -double(random.bounded(1000000, 9999999));
                break;
            default: {
                // A random 64-bit pattern read as a double also reaches NaNs, infinities,
                // denormals and negative values.
                const quint64 bits = random.generate64();
                std::memcpy(&value, &bits, sizeof value);
                break;
            }
            }
            QByteArray out;
            XmlText::appendNumber(out, value);
            const QByteArray expected = XmlText::number(value).toLatin1();
            // The first mismatch fails the test, showing the value with 17 significant digits next
            // to both texts.
            if (out != expected)
                QFAIL(
                    qPrintable(QStringLiteral("%1: %2 instead of %3")
                                   .arg(value, 0, 'g', 17)
                                   .arg(QString::fromLatin1(out), QString::fromLatin1(expected))));
        }
    }

    // What the quick reading takes, the locale reads as the same value; what it leaves,
    // the locale still decides.
    void plainNumbers()
    {
        QLocale c = QLocale::c();
        // The C locale, with group separators refused, is the reference that every accepted text
        // must read the same way.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        // Accepted forms are unsigned digits with an optional fraction and exponent; the 30-digit
        // integer shows that long mantissas are taken too.
        const char *const taken[] = {"0",   "7",      "27.5",  "0.001",
                                     "1e5", "1.5E-3", "2e+07", "123456789012345678901234567890"};
        for (const char *text : taken) {
            double value = -1;
            QVERIFY2(XmlText::readPlainNumber(QString::fromLatin1(text), &value), text);
            bool ok = false;
            QCOMPARE(value, c.toDouble(QString::fromLatin1(text), &ok));
            QVERIFY(ok);
        }
        // Refused: signs, leading zeros, a bare point at either end, an exponent without digits,
        // separators, spaces, overflow, nan, inf, hex and a second point.
        const char *const left[] = {"",    "-1", "+1", "007",   ".5",  "5.",  "1e",   "1e+",
                                    "1,5", " 1", "1 ", "1e400", "nan", "inf", "0x10", "1.2.3"};
        for (const char *text : left) {
            double value = -1;
            QVERIFY2(!XmlText::readPlainNumber(QString::fromLatin1(text), &value), text);
            // A refusal leaves the output untouched, still -1.
            QCOMPARE(value, -1.0);
        }
    }

    void readingNumbers()
    {
        // Without a fallback a failed read gives 0, and a comma is not taken as a decimal point.
        QCOMPARE(XmlText::toDouble("27,5"), 0.0);
        QCOMPARE(XmlText::toDouble("", 7.0), 7.0);
        QCOMPARE(XmlText::toDouble("abc", 7.0), 7.0);
        QCOMPARE(XmlText::toDouble(" 2.5 "), 2.5);
        // Non-finite results and overflow in either direction give the fallback.
        for (const char *text : {"nan", "inf", "-inf", "1e400", "-1e400"})
            QCOMPARE(XmlText::toDouble(text, 7.0), 7.0);
        // "-0" reads as positive zero.
        QVERIFY(!std::signbit(XmlText::toDouble("-0")));
        // A tiny but normal value such as 1e-300 is kept rather than replaced by the fallback.
        QCOMPARE(XmlText::toDouble("1e-300", 7.0), 1e-300);
    }

    void cleaning()
    {
        // A null string stays null instead of becoming empty.
        QVERIFY(XmlText::clean(QString()).isNull());
        // Tab, line feed and carriage return are the control characters XML allows, and they are
        // kept.
        QCOMPARE(XmlText::clean("tab\tline\ncr\r"), QString("tab\tline\ncr\r"));
        // NUL is not allowed in XML and becomes U+FFFD, as does the noncharacter U+FFFE below.
        QCOMPARE(XmlText::clean(QString("a") + QChar(0) + "b"), QString("a\uFFFDb"));
        QCOMPARE(XmlText::clean(QString(QChar(0xFFFE))), QString("\uFFFD"));
        // A surrogate pair for a character above U+FFFF is kept whole, while its high half alone
        // becomes one U+FFFD.
        const QString pair = QString::fromUcs4(U"\U0001F50A");
        QCOMPARE(XmlText::clean(pair), pair);
        QCOMPARE(XmlText::clean(pair.left(1)), QString("\uFFFD"));
    }
};

VENTARO_TEST_GUILESS_MAIN(TestXml)
#include "tst_xml.moc"
