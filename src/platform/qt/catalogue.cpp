#include "platform/qt/catalogue.h"

#include <QCoreApplication>
#include <QLocale>

namespace zc {

namespace {

// The catalogues built into the program, as the build names them: zintra-calculator_LANGUAGE.qm.
const char* const kCatalogueFolder = ":/i18n";
const char* const kCatalogueName = "zintra-calculator";

// The desktop's languages in the order the user prefers them (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG), up to the first that is English or has a catalogue.
bool LoadDesktopLanguage(QTranslator& translator) {
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English) return false;
        if (translator.load(language, QLatin1String(kCatalogueName), QStringLiteral("_"),
                            QLatin1String(kCatalogueFolder)))
            return true;
    }
    return false;
}

}  // namespace

Catalogue::Catalogue(const QString& path) {
    loaded_ = path.isEmpty() ? LoadDesktopLanguage(translator_) : translator_.load(path);
    if (loaded_) QCoreApplication::installTranslator(&translator_);
}

Catalogue::~Catalogue() {
    if (loaded_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace zc
