// What the translators wrote, read from the translation sources themselves, so that a test can
// tell whether the program shows it.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The languages the program speaks besides English, as the build lists them: "de", "pt_BR"...
QStringList ShippedLanguages();

// One language's translations/mirel_LANGUAGE.ts.
class TranslationSource
{
public:
    explicit TranslationSource(const QString &language);

    // The finished translation of a text, or a note saying there is none.
    QString Of(const char *context, const char *text) const;
    int Count() const { return int(m_translations.size()); }

private:
    QHash<QString, QString> m_translations; // by context and source text
};
