// Cross-check with an independent decoder: the encoder's streams, wrapped as "-lh1-" members
// of LHA archives, must extract with Debian's lha (lhasa) to exactly the input.
#include "components/lzh_codec.h"
#include "tests/components/lzh_archive.h"
#include "tests/components/lzh_fixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const char *const kLha = "/usr/bin/lha";

// Runs a program from an argument list in `dir` and returns its exit status.
int run(const fs::path &dir, std::vector<std::string> args)
{
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Bytes readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LzhLha : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The package list installs it; a missing decoder fails the test rather than skip it.
        ASSERT_TRUE(fs::exists(kLha)) << "lha (Debian package lhasa) is not installed";
        char pattern[] = "/tmp/qs_lzh_lha_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        if (!dir_.empty())
            fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(LzhLha, IndependentDecoderExtractsTheEncodersStreams)
{
    struct Case {
        const char *name;
        Bytes input;
    };
    const Bytes mixed = lzhfixtures::joined({lzhfixtures::htmlText(150'000, 51), lzhfixtures::randomBytes(60'000, 52)});
    const Case cases[] = {
        {"text.htm", lzhfixtures::htmlText(400'000)},
        {"random.bin", lzhfixtures::randomBytes(200'000)},
        {"repeat.txt", lzhfixtures::repetitive(1'000'000)},
        {"zeros.bin", Bytes(300'000, 0)},
        {"mixed.bin", mixed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = qs::lzhCompress(c.input.data(), c.input.size());
        const Bytes archive = lzharchive::lh1Archive(c.name, c.input, stream);
        const fs::path lzh = dir_ / (std::string(c.name) + ".lzh");
        std::ofstream(lzh, std::ios::binary).write(reinterpret_cast<const char *>(archive.data()),
                                                   static_cast<std::streamsize>(archive.size()));
        // "t" decodes and checks the CRC; "x" writes the member, which must equal the input.
        EXPECT_EQ(run(dir_, {kLha, "tq", lzh.string()}), 0);
        ASSERT_EQ(run(dir_, {kLha, "xqf", lzh.string()}), 0);
        EXPECT_TRUE(readFile(dir_ / c.name) == c.input);
    }
}

TEST_F(LzhLha, DamagedMemberFailsItsCheck)
{
    // Guards the check above: lha must notice a wrong stream rather than pass everything.
    const Bytes input = lzhfixtures::htmlText(120'000, 53);
    Bytes stream = qs::lzhCompress(input.data(), input.size());
    stream[stream.size() / 2] ^= 0x10;
    const Bytes archive = lzharchive::lh1Archive("bad.htm", input, stream);
    const fs::path lzh = dir_ / "bad.lzh";
    std::ofstream(lzh, std::ios::binary).write(reinterpret_cast<const char *>(archive.data()),
                                               static_cast<std::streamsize>(archive.size()));
    EXPECT_NE(run(dir_, {kLha, "tq", lzh.string()}), 0);
}

}  // namespace
