#include "window/installed_font_family.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>

namespace forms {

namespace {

// A missing family is given the one fontconfig matches for its class: its
// own rules class both stored names, "MS Sans Serif" and "Tahoma", as
// sans-serif, and any name they leave unclassed too. Qt's font database
// stands for that class under "Sans Serif", the application's default
// family on a bare X session: asked at the default font's size, it resolves
// through the font engine the menu bar draws with anyway, without a
// fontconfig search of our own. The face differs from fontconfig's own match
// only where a configuration aliases a stored name to a face of its own or
// classes it otherwise.
QString resolvedFamily(const char *storedFamily)
{
    const QString family = QString::fromUtf8(storedFamily);
    if (!QFontDatabase::styles(family).isEmpty())
        return family;
    QFont sansSerif = QGuiApplication::font();
    sansSerif.setFamily(QStringLiteral("Sans Serif"));
    return QFontInfo(sansSerif).family();
}

}  // namespace

QString installedFontFamily(const char *storedFamily)
{
    static QHash<QByteArray, QString> installed;
    const QByteArray key(storedFamily);
    auto found = installed.constFind(key);
    if (found == installed.constEnd())
        found = installed.insert(key, resolvedFamily(storedFamily));
    return *found;
}

}  // namespace forms
