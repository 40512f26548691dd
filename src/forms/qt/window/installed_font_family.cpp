#include "window/installed_font_family.h"

#include <QHash>
#include <fontconfig/fontconfig.h>

namespace forms {

namespace {

QString matchedFamily(const char *family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcChar8 *matched = nullptr;
    QString installed = QString::fromUtf8(family);
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        installed = QString::fromUtf8(reinterpret_cast<const char *>(matched));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return installed;
}

}  // namespace

QString installedFontFamily(const char *storedFamily)
{
    static QHash<QByteArray, QString> installed;
    const QByteArray key(storedFamily);
    auto found = installed.constFind(key);
    if (found == installed.constEnd())
        found = installed.insert(key, matchedFamily(storedFamily));
    return *found;
}

}  // namespace forms
