#pragma once
// The program's texts in the user's language: the translation catalogue of the desktop's first
// language the program has one for, installed on the application while this lives. English, the
// language the program is written in, loads none.
#include <QString>
#include <QTranslator>

namespace zc {

class Catalogue {
public:
    // path: a catalogue file to load instead of the desktop language's (the tests' pseudo-language).
    explicit Catalogue(const QString& path = {});
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

}  // namespace zc
