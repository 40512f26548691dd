#include "application/toolkit_translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace forms {

void loadToolkitTranslation(const QLocale &locale)
{
    // Owned by the application object, so it goes with it; the pointer
    // forgets it then.
    static QPointer<QTranslator> translator;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    // The widgets' texts live in qtbase's catalogue.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    // A catalogue of a right-to-left language would also turn the layout
    // direction of the whole application, since Qt takes it from the
    // catalogue while the direction is left to choose itself; the windows'
    // layout is stored left to right, whatever the language of Qt's texts.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace forms
