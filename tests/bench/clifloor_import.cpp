// The floor of `ventaro-cli db import FILE.csv --database DB.xml`: a core application
// (as any Qt command-line tool has) around the least a program must do for the same
// file. It reads the CSV whole, splits each line at its commas (the benchmark's table
// has no quoted fields), converts the numbers with std::from_chars, reads the database
// whole and finds each speaker element's vendor and model with a plain scan, keeps the
// elements whose driver the table does not replace as the bytes they are, appends the
// table's drivers written with std::to_chars, and writes the file beside the old one,
// syncs it and renames it over the old one. No checks beyond what these inputs need.
#include <QCoreApplication>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string readWhole(const char *path)
{
    std::string data;
    const int fd = open(path, O_RDONLY);
    if (fd < 0)
        return data;
    char buffer[1 << 16];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        data.append(buffer, size_t(n));
    close(fd);
    return data;
}

std::string_view attribute(std::string_view element, std::string_view name)
{
    const size_t at = element.find(name);
    if (at == std::string_view::npos)
        return {};
    const size_t begin = at + name.size();
    return element.substr(begin, element.find('"', begin) - begin);
}

struct Row
{
    std::string_view vendor;
    std::string_view model;
    double values[14] = {}; // fs vas re qts sd xmax z le qms qes spl pe bl dia
    int vc = 1;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const char *csvPath = nullptr;
    const char *dbPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--database") == 0 && i + 1 < argc)
            dbPath = argv[++i];
        else if (std::strcmp(argv[i], "db") != 0 && std::strcmp(argv[i], "import") != 0)
            csvPath = argv[i];
    }
    if (!csvPath || !dbPath)
        return 2;

    // The CSV: its header gives the place of each column.
    const std::string csv = readWhole(csvPath);
    static const char *const written[] = {"fs", "vas", "re",  "qts", "sd", "xmax", "z",
                                          "le", "qms", "qes", "spl", "pe", "bl",   "dia"};
    std::vector<int> target; // per CSV column: -2 vendor, -3 model, -4 vc, 0..13 a value
    size_t pos = csv.find('\n');
    {
        std::string_view header(csv.data(), pos);
        while (!header.empty()) {
            const size_t comma = header.find(',');
            const std::string_view name = header.substr(0, comma);
            int t = -1;
            if (name == "vendor")
                t = -2;
            else if (name == "model")
                t = -3;
            else if (name == "vc")
                t = -4;
            for (int k = 0; k < 14; ++k) {
                if (name == written[k])
                    t = k;
            }
            target.push_back(t);
            header =
                comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        }
    }
    std::vector<Row> rows;
    std::unordered_set<std::string_view> identities;
    std::string keys; // vendor '\t' model of every row, one after the other
    keys.reserve(csv.size() / 4);
    std::vector<std::pair<size_t, size_t>> keySpans;
    for (++pos; pos < csv.size();) {
        const size_t end = csv.find('\n', pos);
        const char *p = csv.data() + pos;
        const char *lineEnd = csv.data() + (end == std::string::npos ? csv.size() : end);
        Row row;
        for (size_t column = 0; column < target.size() && p <= lineEnd; ++column) {
            const char *comma = static_cast<const char *>(std::memchr(p, ',', size_t(lineEnd - p)));
            const char *fieldEnd = comma ? comma : lineEnd;
            const int t = target[column];
            if (t == -2)
                row.vendor = std::string_view(p, size_t(fieldEnd - p));
            else if (t == -3)
                row.model = std::string_view(p, size_t(fieldEnd - p));
            else if (t == -4 && fieldEnd > p)
                std::from_chars(p, fieldEnd, row.vc);
            else if (t >= 0 && fieldEnd > p)
                std::from_chars(p, fieldEnd, row.values[t]);
            p = fieldEnd + 1;
        }
        keySpans.emplace_back(keys.size(), row.vendor.size() + 1 + row.model.size());
        keys.append(row.vendor).append(1, '\t').append(row.model);
        rows.push_back(row);
        pos = end == std::string::npos ? csv.size() : end + 1;
    }
    for (const auto &[at, size] : keySpans)
        identities.insert(std::string_view(keys.data() + at, size));

    // The database: every element kept as it stands unless the table replaces it.
    const std::string db = readWhole(dbPath);
    std::string out;
    out.reserve(db.size() + rows.size() * 224);
    const size_t rootEnd = db.find("<speakers>");
    out.append(db, 0, rootEnd == std::string::npos ? 0 : rootEnd);
    out += "<speakers>\n";
    std::string key;
    for (size_t at = db.find(" <speaker "); at != std::string::npos;
         at = db.find(" <speaker ", at)) {
        const size_t end = db.find('\n', at) + 1;
        const std::string_view element(db.data() + at, end - at);
        key.assign(attribute(element, "vendor=\""))
            .append(1, '\t')
            .append(attribute(element, "model=\""));
        if (!identities.count(key))
            out.append(element);
        at = end;
    }
    char number[32];
    for (const Row &row : rows) {
        out += " <speaker vendor=\"";
        out += row.vendor;
        out += "\" model=\"";
        out += row.model;
        out += '"';
        for (int k = 0; k < 14; ++k) {
            out += ' ';
            out += written[k];
            out += "=\"";
            const std::to_chars_result r = std::to_chars(
                number, number + sizeof number, row.values[k], std::chars_format::general, 6);
            out.append(number, size_t(r.ptr - number));
            out += '"';
        }
        out += " vc=\"";
        out += std::to_string(row.vc);
        out += "\"/>\n";
    }
    out += "</speakers>\n";

    const std::string temporary = std::string(dbPath) + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || write(fd, out.data(), out.size()) != ssize_t(out.size()) || fsync(fd) != 0)
        return 1;
    close(fd);
    return std::rename(temporary.c_str(), dbPath) == 0 ? 0 : 1;
}
