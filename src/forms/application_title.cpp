#include "application_title.h"

namespace forms {

QString applicationTitle(const QString &programPath)
{
    QString title = programPath.left(255);
    title = title.mid(title.lastIndexOf(u'/') + 1);
    const qsizetype fullStop = title.indexOf(u'.');
    if (fullStop >= 0)
        title.truncate(fullStop);
    if (title.size() > 1)
        title = title.left(1) + title.mid(1).toLower();
    return title;
}

}  // namespace forms
