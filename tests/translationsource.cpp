/*
 * Streams one translation source into a hash when constructed, and answers lookups from that hash
 * alone. The context, source and translation read last are carried from element to element and
 * stored when a message closes, so a context named once serves the messages after it. If the file
 * can't be opened the hash stays empty, and a lookup returns its note instead of a translation.
 */
#include "tests/translationsource.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QString Key(const QString &context, const QString &text)
{
    // The separator keeps pairs apart: without it "ab" with "c" and "a" with "bc" would share the
    // key "abc".
    return context + QChar(4) + text;
}

} // namespace

QStringList ShippedLanguages()
{
    return QStringLiteral(MIREL_LANGUAGES).split(QLatin1Char(','));
}

TranslationSource::TranslationSource(const QString &language)
{
    QFile file(QStringLiteral(MIREL_TRANSLATIONS_DIR "/mirel_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Must come before the start-element check below, which skips end elements.
        if (xml.isEndElement() && xml.name() == QLatin1String("message") && finished)
            m_translations.insert(Key(context, source), translation);
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            // Cleared so that a message with no translation element doesn't store the previous
            // one's text.
            finished = false;
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Unfinished, vanished and obsolete entries say so; a finished one has no type.
            finished = !xml.attributes().hasAttribute(QLatin1String("type"));
            translation = xml.readElementText();
            // An empty translation counts as unfinished even without a type.
            finished = finished && !translation.isEmpty();
        }
    }
}

QString TranslationSource::Of(const char *context, const char *text) const
{
    return m_translations.value(Key(QLatin1String(context), QString::fromUtf8(text)),
        QStringLiteral("<no finished translation of \"%1\">").arg(QString::fromUtf8(text)));
}
