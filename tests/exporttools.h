#pragma once

// Running the programs that consume the exports (OpenSCAD, Gnuplot, poppler's tools) and
// reading what they make. A tool that is missing fails the test: the set-up installs it.

#include "testenvironment.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <tuple>

struct ToolRun
{
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool ok() const { return started && exitCode == 0; }
    QString describe() const
    {
        return QStringLiteral("exit %1\n%2\n%3")
            .arg(exitCode)
            .arg(QString::fromUtf8(out.right(2000)), QString::fromUtf8(err.right(2000)));
    }
};

inline QString toolPath(const char *name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        qWarning("%s is not installed (scripts/install-deps.sh installs it)", name);
    return path;
}

inline ToolRun runTool(const char *name, const QStringList &arguments, int timeoutMs = 120000)
{
    ToolRun run;
    const QString program = toolPath(name);
    if (program.isEmpty())
        return run;
    QProcess process;
    // OpenSCAD is a Qt program too: it exports without a display on the offscreen
    // platform, which the test registration sets.
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs) ||
        exitCodeOf(process) < 0) {
        process.kill();
        process.waitForFinished();
        run.err = process.readAllStandardError();
        return run;
    }
    run.started = true;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The numbers of the first line of text that matches pattern, each capture one number.
inline QList<double> matchedNumbers(const QString &text, const QString &pattern)
{
    QList<double> numbers;
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        numbers << match.captured(i).toDouble();
    return numbers;
}

// An ASCII STL mesh: its bounding box, and whether it is closed, every directed edge of
// a triangle met once in the opposite direction by exactly one other triangle.
struct Mesh
{
    int triangles = 0;
    bool closed = false;
    QVector3D lowest;
    QVector3D highest;
};

inline Mesh readStl(const QString &path)
{
    Mesh mesh;
    using Vertex = std::tuple<QByteArray, QByteArray, QByteArray>;
    std::map<std::pair<Vertex, Vertex>, int> edges;
    QList<Vertex> loop;
    const float inf = std::numeric_limits<float>::infinity();
    mesh.lowest = QVector3D(inf, inf, inf);
    mesh.highest = -mesh.lowest;
    for (const QByteArray &raw : fileContents(path).split('\n')) {
        const QList<QByteArray> words = raw.simplified().split(' ');
        if (words.size() == 4 && words[0] == "vertex") {
            loop.append({words[1], words[2], words[3]});
            const QVector3D v(words[1].toFloat(), words[2].toFloat(), words[3].toFloat());
            for (int i = 0; i < 3; ++i) {
                mesh.lowest[i] = std::min(mesh.lowest[i], v[i]);
                mesh.highest[i] = std::max(mesh.highest[i], v[i]);
            }
        } else if (words.value(0) == "endloop") {
            if (loop.size() != 3)
                return mesh;
            for (int i = 0; i < 3; ++i)
                ++edges[{loop[i], loop[(i + 1) % 3]}];
            loop.clear();
            ++mesh.triangles;
        }
    }
    mesh.closed = mesh.triangles > 0;
    for (const auto &[edge, count] : edges) {
        const auto opposite = edges.find({edge.second, edge.first});
        if (count != 1 || opposite == edges.end() || opposite->second != 1)
            mesh.closed = false;
    }
    return mesh;
}

// The closed outlines of a DXF drawing made of LINE entities: -1 when an end point is
// not shared by exactly an even number of lines, otherwise the number of separate
// outlines (panels and cutouts).
inline int dxfOutlines(const QString &path)
{
    const QList<QByteArray> lines = fileContents(path).split('\n');
    QHash<QByteArray, QByteArray> parent;
    QHash<QByteArray, int> degree;
    const std::function<QByteArray(const QByteArray &)> root = [&](const QByteArray &p) {
        QByteArray r = p;
        while (parent.value(r, r) != r)
            r = parent.value(r);
        return r;
    };
    int segments = 0;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].trimmed() != "LINE")
            continue;
        QHash<QByteArray, QByteArray> codes;
        int j = i + 1;
        for (; j + 1 < lines.size() && lines[j].trimmed() != "0"; j += 2)
            codes.insert(lines[j].trimmed(), lines[j + 1].trimmed());
        const QByteArray a = codes.value("10") + ',' + codes.value("20");
        const QByteArray b = codes.value("11") + ',' + codes.value("21");
        ++degree[a];
        ++degree[b];
        parent.insert(root(a), root(b));
        ++segments;
        i = j - 1;
    }
    if (segments == 0)
        return -1;
    QSet<QByteArray> roots;
    for (auto it = degree.cbegin(); it != degree.cend(); ++it) {
        if (it.value() % 2 != 0)
            return -1;
        roots.insert(root(it.key()));
    }
    return int(roots.size());
}
