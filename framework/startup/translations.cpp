#include "framework/startup/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdlib>

namespace {

const Translations *installed = nullptr;

// The locale that messages follow, as the C library takes it. In the C and POSIX locales a
// program speaks its own language whatever LANGUAGE asks for, as gettext has it.
bool MessagesInTheCLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value) {
            const QString locale = QString::fromLocal8Bit(value);
            return locale == QLatin1String("C") || locale == QLatin1String("POSIX")
                || locale.startsWith(QLatin1String("C."));
        }
    }
    return true;
}

} // namespace

Translations::Translations(const QString &base)
{
    // Qt's system locale lists LANGUAGE's languages, then the one of LC_ALL, LC_MESSAGES or
    // LANG; only their names count, so a locale the system lacks still finds its language.
    if (!MessagesInTheCLocale())
        Load(base, QLocale::system());
}

Translations::Translations(const QString &base, const QLocale &locale)
{
    Load(base, locale);
}

void Translations::Load(const QString &base, const QLocale &locale)
{
    const QFileInfo file(base);
    if (base.isEmpty()
        || !m_program.load(locale, file.fileName(), QStringLiteral("_"), file.path()))
        return;
    // Qt's texts in the language the program speaks, not merely the first one asked for.
    (void)m_toolkit.load(QLocale(m_program.language()), QStringLiteral("qtbase"),
        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations()
{
    if (installed == this)
        installed = nullptr;
    // The translators take themselves out of the application object as they go.
}

void Translations::Install()
{
    if (!m_installed && !m_program.isEmpty()) {
        if (!m_toolkit.isEmpty())
            QCoreApplication::installTranslator(&m_toolkit);
        QCoreApplication::installTranslator(&m_program);
        m_installed = true;
    }
    installed = this;
}

QString Translations::Translate(const char *context, const char *text) const
{
    const QString translated = m_program.translate(context, text);
    return translated.isNull() ? QString::fromUtf8(text) : translated;
}

QString Translations::Language() const
{
    return m_program.isEmpty() ? QString() : m_program.language();
}

QString InstalledLanguage()
{
    return installed ? installed->Language() : QString();
}

QString FileInInstalledLanguage(const QString &path)
{
    const QFileInfo file(path);
    QString language = InstalledLanguage();
    while (!language.isEmpty()) {
        const QString translated
            = QStringLiteral("%1/%2_%3.%4")
                  .arg(file.path(), file.completeBaseName(), language, file.suffix());
        if (QFileInfo::exists(translated))
            return translated;
        language.truncate(qMax(0, language.lastIndexOf(QLatin1Char('_'))));
    }
    return path;
}
