// qs_cmp: compresses a file into a ".CMP" stream and expands one again, for tests and
// benchmarks. The output file is replaced whole, or left alone when anything fails.
//
//   qs_cmp c INPUT OUTPUT    compress
//   qs_cmp x INPUT OUTPUT    expand
//   qs_cmp t INPUT           expand and discard: checks that the stream is whole
#include "components/lzh_codec.h"
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: qs_cmp c|x INPUT OUTPUT\n       qs_cmp t INPUT\n");
    return 2;
}

bool readAll(const char *path, std::vector<std::uint8_t> &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "qs_cmp: cannot open %s: %s\n", path, std::strerror(errno));
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "qs_cmp: cannot read %s\n", path);
        return false;
    }
    return true;
}

// Replaces the target whole through a file beside it, so a failure leaves the old file.
bool writeAll(const char *path, const std::vector<std::uint8_t> &bytes)
{
    const QString error = qs::writeFileAtomically(
        QFile::decodeName(path), QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
    if (error.isEmpty())
        return true;
    std::fprintf(stderr, "qs_cmp: %s\n", error.toLocal8Bit().constData());
    return false;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    if ((mode == "c" || mode == "x") ? argc != 4 : (mode != "t" || argc != 3))
        return usage();
    std::vector<std::uint8_t> input;
    if (!readAll(argv[2], input))
        return 1;
    try {
        if (mode == "c")
            return writeAll(argv[3], qs::lzhCompress(input.data(), input.size())) ? 0 : 1;
        const std::vector<std::uint8_t> out = qs::lzhDecompress(input.data(), input.size());
        if (mode == "t") {
            std::printf("%s: %zu bytes, whole\n", argv[2], out.size());
            return 0;
        }
        return writeAll(argv[3], out) ? 0 : 1;
    } catch (const qs::ECompress &e) {
        std::fprintf(stderr, "qs_cmp: %s: %s\n", argv[2], e.what());
        return 1;
    }
}
