// The ".CMP" codec beside zlib (levels 1, 6 and 9) and Debian's lha decoding the same stream,
// on HTML-like text, random data and repetitive data. After the Google Benchmark table a
// summary gives the two goals as ratios measured in this run:
//   decode speed / lha's decode speed on the same stream (goal: above 1)
//   HTML encode speed / zlib level 6 encode speed (goal: at least 0.8)
// lha runs as a process on an "-lh1-" archive holding the stream ("lha t" decodes and checks
// the CRC); its time includes the process start, so inputs are a few megabytes.
#include "bench/best_of.h"
#include "components/lzh_codec.h"
#include "tests/components/lzh_archive.h"
#include "tests/components/lzh_fixtures.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Packs three generated inputs once, then times packing and unpacking them with the project's
// codec, zlib and an external lha process. The inputs live in one shared list, and benchmarks
// refer to them by index. prepare() has to come first, because the decode runs read the streams
// and archives it produces. The closing summary takes its own timings with bestOf instead of
// reusing the benchmark table, and the work directory has to outlast it because lha reads its
// archives from there.
extern char **environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// 4 << 20 is 4,194,304, the size asked of each generator.
constexpr std::size_t kSize = 4 << 20;
const char *const kLha = "/usr/bin/lha";

// One input with its packed forms. Only name and data are set when the list is built; stream and
// archive stay empty until prepare() fills them. The name also ends the benchmark names and forms
// the archive's file name.
struct Corpus {
    const char *name;
    Bytes data;
    Bytes stream;
    fs::path archive;
};

std::vector<Corpus> &corpora()
{
    // Built on the first call and shared by every later one, so what prepare() stores is seen by
    // the benchmarks. The order matters: summary() takes index 0 as the HTML text.
    static std::vector<Corpus> all = [] {
        std::vector<Corpus> c;
        c.push_back({"html", lzhfixtures::htmlText(kSize), {}, {}});
        c.push_back({"random", lzhfixtures::randomBytes(kSize), {}, {}});
        c.push_back({"repetitive", lzhfixtures::repetitive(kSize), {}, {}});
        return c;
    }();
    return all;
}

fs::path &workDir()
{
    static fs::path dir;
    return dir;
}

void prepare()
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/qs_lzh_bench_XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    workDir() = pattern;
    for (Corpus &c : corpora()) {
        c.stream = qs::lzhCompress(c.data.data(), c.data.size());
        const Bytes archive = lzharchive::lh1Archive(std::string(c.name) + ".bin", c.data, c.stream);
        c.archive = workDir() / (std::string(c.name) + ".lzh");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the archive before lha opens it.
        std::ofstream(c.archive, std::ios::binary)
            .write(reinterpret_cast<const char *>(archive.data()), static_cast<std::streamsize>(archive.size()));
    }
}

bool runLha(const fs::path &archive)
{
    // posix_spawn takes pointers to non-const char, so the arguments are held in strings that own
    // writable storage and outlive the call.
    std::string prog = kLha, mode = "tq", file = archive.string();
    char *argv[] = {prog.data(), mode.data(), file.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's standard output to /dev/null to keep it out of the benchmark table; its
    // standard error still goes through.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, and pid is meaningful only when that is 0.
    const int rc = posix_spawn(&pid, kLha, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code is defined only after a normal exit, so a child ended by a signal counts as
    // failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Bytes zlibCompress(const Bytes &in, int level)
{
    // size goes in as the buffer's capacity, the worst case for this input, and comes back as the
    // packed length, to which the buffer is then cut.
    uLongf size = compressBound(in.size());
    Bytes out(size);
    compress2(out.data(), &size, in.data(), in.size(), level);
    out.resize(size);
    return out;
}

// The caller passes the unpacked size, since a zlib stream does not record it.
Bytes zlibExpand(const Bytes &in, std::size_t size)
{
    Bytes out(size);
    uLongf got = size;
    uncompress(out.data(), &got, in.data(), in.size());
    return out;
}

// Throughput counts unpacked bytes for encoding and decoding alike, so the rates compare directly.
// The ratio is packed over unpacked: 1 MiB from 4 MiB gives 0.25, and lower is better.
void report(benchmark::State &state, const Corpus &c, std::size_t packed)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.data.size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(c.data.size());
}

void lzhEncode(benchmark::State &state, int which)
{
    const Corpus &c = corpora()[which];
    std::size_t packed = 0;
    for (auto _ : state)
        packed = qs::lzhCompress(c.data.data(), c.data.size()).size();
    report(state, c, packed);
}

void lzhDecode(benchmark::State &state, int which)
{
    const Corpus &c = corpora()[which];
    for (auto _ : state)
        benchmark::DoNotOptimize(qs::lzhDecompress(c.stream.data(), c.stream.size()));
    report(state, c, c.stream.size());
}

void lhaDecode(benchmark::State &state, int which)
{
    const Corpus &c = corpora()[which];
    for (auto _ : state) {
        if (!runLha(c.archive)) {
            state.SkipWithError("lha failed or is not installed");
            return;
        }
    }
    report(state, c, c.stream.size());
}

void zlibEncode(benchmark::State &state, int which, int level)
{
    const Corpus &c = corpora()[which];
    std::size_t packed = 0;
    for (auto _ : state)
        packed = zlibCompress(c.data, level).size();
    report(state, c, packed);
}

void zlibDecode(benchmark::State &state, int which, int level)
{
    const Corpus &c = corpora()[which];
    // Packed once ahead of the loop, so only the unpacking is timed.
    const Bytes packed = zlibCompress(c.data, level);
    for (auto _ : state)
        benchmark::DoNotOptimize(zlibExpand(packed, c.data.size()));
    report(state, c, packed.size());
}

void registerAll()
{
    for (int i = 0; i < static_cast<int>(corpora().size()); ++i) {
        const std::string name = corpora()[i].name;
        benchmark::RegisterBenchmark(("lzh_encode/" + name).c_str(), lzhEncode, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("lzh_decode/" + name).c_str(), lzhDecode, i)->Unit(benchmark::kMillisecond);
        // Wall-clock time is needed here because the decoding happens in a child process, whose
        // work this process's CPU time leaves out.
        benchmark::RegisterBenchmark(("lha_decode/" + name).c_str(), lhaDecode, i)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        for (int level : {1, 6, 9}) {
            const std::string z = "zlib" + std::to_string(level);
            benchmark::RegisterBenchmark((z + "_encode/" + name).c_str(), zlibEncode, i, level)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((z + "_decode/" + name).c_str(), zlibDecode, i, level)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

using qs::bench::bestOf;

void summary()
{
    std::printf("\nGoals, as ratios of speeds measured here (best of 5):\n");
    for (const Corpus &c : corpora()) {
        const double ours = bestOf([&] { benchmark::DoNotOptimize(qs::lzhDecompress(c.stream.data(), c.stream.size())); });
        const double lha = bestOf([&] { runLha(c.archive); });
        // Both sides unpack the same bytes, so the speed ratio is the times inverted: 0.02 s for
        // ours and 0.05 s for lha give 2.50.
        std::printf("  decode %-10s  ours %7.1f MB/s  lha %7.1f MB/s  ours/lha %.2f\n", c.name,
                    c.data.size() / ours / 1e6, c.data.size() / lha / 1e6, lha / ours);
    }
    const Corpus &html = corpora()[0];
    const double enc = bestOf([&] { benchmark::DoNotOptimize(qs::lzhCompress(html.data.data(), html.data.size())); });
    const double z6 = bestOf([&] { benchmark::DoNotOptimize(zlibCompress(html.data, 6)); });
    std::printf("  encode html        ours %7.1f MB/s  zlib6 %7.1f MB/s  ours/zlib6 %.2f (goal 0.8)\n",
                html.data.size() / enc / 1e6, html.data.size() / z6 / 1e6, z6 / enc);
}

}  // namespace

int main(int argc, char **argv)
{
    prepare();
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();
    fs::remove_all(workDir());
    return 0;
}
