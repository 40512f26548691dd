// Stands in for the browser in a Wine prefix of the tests' own: appends the
// address it is asked to open as one line to the log file.
//   url_recorder.exe LOG ADDRESS
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    std::FILE *log = std::fopen(argv[1], "ab");
    if (!log)
        return 1;
    std::fprintf(log, "%s\n", argv[2]);
    return std::fclose(log) == 0 ? 0 : 1;
}
