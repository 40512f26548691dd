#include "application/program_file.h"

#include <climits>
#include <cstring>
#include <langinfo.h>
#include <cwchar>
#include <string>
#include <unistd.h>

namespace forms {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "the C library's wide characters are taken as code points");

QString programFilePath()
{
    std::string path(PATH_MAX, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < path.size())
            return decodedFileName(QByteArray(path.data(), length));
        path.resize(path.size() * 2);
    }
}

QString decodedFileName(const QByteArray &name)
{
    // The C locale's character set is ASCII and names no other byte; it is
    // what a program gets when the user's locale is unset or not installed,
    // and there Qt and the rest of the desktop take names as UTF-8.
    if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0)
        return QString::fromUtf8(name);
    std::u32string characters;
    std::mbstate_t state{};
    const char *next = name.constData();
    const char *const end = next + name.size();
    while (next < end) {
        wchar_t character;
        const std::size_t used = std::mbrtowc(&character, next, static_cast<std::size_t>(end - next), &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            characters.push_back(U'\uFFFD');
            state = {};
            ++next;
            continue;
        }
        characters.push_back(static_cast<char32_t>(character));
        next += used == 0 ? 1 : used;
    }
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

}  // namespace forms
