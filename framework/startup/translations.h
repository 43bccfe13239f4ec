// The program's translation and Qt's own, chosen by the desktop's language.
#pragma once

#include <QString>
#include <QTranslator>

class QLocale;

// The program's translation for the first of the desktop's languages that has one, and Qt's own
// for the same language, so that Qt's buttons speak it too. Without one, and in the C locale,
// both stay unloaded and every text is the program's own English. They load before the
// application object exists, which Qt's translate() needs, and serve the start's own lines from
// then on; Install() hands them to the application object once it is there.
class Translations
{
public:
    // base: the program's translation files without language and suffix, as ":/i18n/mirel".
    // The desktop's languages: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
    explicit Translations(const QString &base);
    // Languages as a locale lists them, for a user who set them.
    Translations(const QString &base, const QLocale &locale);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // From now until these go, tr() and Qt's own texts speak the language found.
    void Install();
    // A text of the program in the language found, even before the application object exists.
    QString Translate(const char *context, const char *text) const;
    // The language found, as "de" or "pt_BR"; empty for the program's own English.
    QString Language() const;

private:
    void Load(const QString &base, const QLocale &locale);

    QTranslator m_program;
    QTranslator m_toolkit;
    bool m_installed = false;
};

// The language of the translations installed last and still there, as Translations::Language
// gives it: files that a window reads by itself, such as the help, follow it.
QString InstalledLanguage();

// The file for that language beside the given one: "help.html" becomes "help_pt_BR.html" or
// else "help_pt.html" for "pt_BR", where one exists; otherwise the file itself.
QString FileInInstalledLanguage(const QString &path);
