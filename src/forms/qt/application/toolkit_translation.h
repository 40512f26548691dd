#pragma once

class QLocale;

namespace forms {

// Qt's own texts (the fields' editing menu, the standard buttons) in the
// language of `locale`, from the translations installed with Qt; where none
// is installed for that language, Qt keeps its default English texts. Each
// call replaces the translation of the call before. The layout stays left to
// right in every language.
void loadToolkitTranslation(const QLocale &locale);

}  // namespace forms
