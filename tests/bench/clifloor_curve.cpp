// The floor of `ventaro-cli curve PROJECT --box sealed --quantity response --freq LIST`:
// a core application (as any Qt command-line tool has) around a minimal loop. It reads
// the project file whole, takes the driver's fs, vas and qts, the sealed box's volume and
// the driver count from their attributes with a plain scan and std::from_chars, reads the
// --freq list with std::from_chars, computes the sealed box's level with the textbook
// second-order high-pass, and prints each line with std::to_chars into one buffer.
// Nothing is checked beyond what these inputs need.
#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string readWhole(const char *path)
{
    std::string data;
    if (FILE *file = std::fopen(path, "rb")) {
        char buffer[65536];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            data.append(buffer, n);
        std::fclose(file);
    }
    return data;
}

// The number in the attribute name="..." first found after from.
double attribute(std::string_view text, size_t from, std::string_view name)
{
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = text.find(key, from);
    double value = 0;
    if (at != std::string_view::npos) {
        const char *begin = text.data() + at + key.size();
        std::from_chars(begin, text.data() + text.size(), value);
    }
    return value;
}

void append(std::string &out, double value)
{
    char buffer[32];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, size_t(r.ptr - buffer));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const char *project = nullptr;
    const char *freq = "";
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--freq") == 0 && i + 1 < argc)
            freq = argv[++i];
        else if ((std::strcmp(argv[i], "--box") == 0 || std::strcmp(argv[i], "--quantity") == 0) &&
                 i + 1 < argc)
            ++i;
        else
            project = argv[i];
    }
    if (!project)
        return 2;
    const std::string text = readWhole(project);
    const size_t speaker = text.find("<speaker ");
    const size_t sealed = text.find("type=\"sealed\"");
    const size_t layout = text.find("<layout ");
    if (speaker == std::string::npos || sealed == std::string::npos)
        return 1;
    const double fs = attribute(text, speaker, "fs");
    const double vas = attribute(text, speaker, "vas");
    const double qts = attribute(text, speaker, "qts");
    const double volume = attribute(text, sealed, "volume");
    const double n = layout == std::string::npos ? 1 : attribute(text, layout, "sibling");

    std::vector<double> frequencies;
    for (const char *p = freq, *end = freq + std::strlen(freq); p < end;) {
        double f = 0;
        const std::from_chars_result r = std::from_chars(p, end, f);
        if (r.ec != std::errc() || f <= 0)
            return 2;
        frequencies.push_back(f);
        p = r.ptr + 1;
    }

    const double a = std::sqrt(1 + n * vas / volume);
    const double fc = fs * a;
    const double qtc = qts * a;
    std::string out;
    out.reserve(frequencies.size() * 24);
    for (const double f : frequencies) {
        const double y = (f / fc) * (f / fc);
        append(out, f);
        out += ' ';
        append(out, 10 * std::log10(y * y / ((y - 1) * (y - 1) + y / (qtc * qtc))));
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
