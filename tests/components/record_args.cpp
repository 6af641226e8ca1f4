// Test helper: writes its arguments (after the program name), each followed by a NUL byte, to
// the file named by QS_RECORD_FILE, then sleeps QS_RECORD_SLEEP_MS milliseconds.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (const char *file = std::getenv("QS_RECORD_FILE")) {
        std::FILE *out = std::fopen(file, "wb");
        if (!out)
            return 1;
        for (int i = 1; i < argc; ++i) {
            std::fputs(argv[i], out);
            std::fputc('\0', out);
        }
        std::fclose(out);
    }
    if (const char *ms = std::getenv("QS_RECORD_SLEEP_MS"))
        usleep(static_cast<useconds_t>(std::atoi(ms)) * 1000);
    return 0;
}
