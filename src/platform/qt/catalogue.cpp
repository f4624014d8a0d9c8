#include "platform/qt/catalogue.h"

#include <QCoreApplication>
#include <QLocale>

namespace zc {

namespace {

// The catalogues built into the program, as the build names them: zintra-calculator_LANGUAGE.qm,
// and Qt's own qtbase_LANGUAGE.qm beside each.
const char* const kCatalogueFolder = ":/i18n";
const char* const kCatalogueName = "zintra-calculator";
const char* const kQtCatalogueName = "qtbase";

bool LoadLanguage(QTranslator& translator, const QLocale& language, const char* name) {
    return translator.load(language, QLatin1String(name), QStringLiteral("_"), QLatin1String(kCatalogueFolder));
}

// The desktop's languages in the order the user prefers them (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG), up to the first that is English or has a catalogue; Qt's texts follow the same language.
bool LoadDesktopLanguage(QTranslator& translator, QTranslator& qtTranslator) {
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English) return false;
        if (LoadLanguage(translator, language, kCatalogueName)) {
            if (LoadLanguage(qtTranslator, language, kQtCatalogueName))
                QCoreApplication::installTranslator(&qtTranslator);
            return true;
        }
    }
    return false;
}

}  // namespace

Catalogue::Catalogue(const QString& path) {
    loaded_ = path.isEmpty() ? LoadDesktopLanguage(translator_, qtTranslator_) : translator_.load(path);
    if (loaded_) QCoreApplication::installTranslator(&translator_);
}

Catalogue::~Catalogue() {
    if (loaded_) QCoreApplication::removeTranslator(&translator_);
    if (!qtTranslator_.isEmpty()) QCoreApplication::removeTranslator(&qtTranslator_);
}

}  // namespace zc
