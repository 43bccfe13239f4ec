// The dialog in each language the program speaks, as its user sees it: every caption, title,
// name and message in that language's translation, each fitting its control at the dialog's
// font, and the arithmetic's texts the same as in English.
#include "app/matrixapp.h"
#include "app/matrixdlg.h"
#include "framework/dialogtemplate.h"
#include "framework/startup/translations.h"
#include "res/matrixdialogform.h"
#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"
#include "tests/textfit.h"
#include "tests/translationsource.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace {

constexpr char kProgramTranslations[] = ":/i18n/mirel";

std::string NameOf(const testing::TestParamInfo<QString> &info)
{
    return info.param.toStdString();
}

// Qt's own word for a message box's button in a language, from Qt's translation itself.
QString QtsOk(const QString &language)
{
    QTranslator qt;
    if (!qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return QStringLiteral("<no Qt translation for %1>").arg(language);
    return qt.translate("QPlatformTheme", "OK");
}

// The form's controls that have a text of their own, each with the widget that shows it:
// buttons by id, group boxes, which have none, in the order the form lists them.
std::vector<std::pair<const ControlTemplate *, QWidget *>> CaptionedControls(QDialog *window)
{
    std::vector<std::pair<const ControlTemplate *, QWidget *>> controls;
    const QList<QGroupBox *> groups = window->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
    qsizetype group = 0;
    for (const ControlTemplate &control : kMatrixDialogTemplate.controls) {
        if (control.kind == ControlKind::Button)
            controls.emplace_back(&control,
                window->findChild<QPushButton *>(
                    QString::number(control.id), Qt::FindDirectChildrenOnly));
        else if (control.kind == ControlKind::GroupBox)
            controls.emplace_back(&control, group < groups.size() ? groups[group++] : nullptr);
    }
    return controls;
}

QString TextOf(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    return static_cast<const QGroupBox *>(control)->title();
}

int RoomLeftIn(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return RoomLeft(button);
    return RoomLeft(static_cast<const QGroupBox *>(control));
}

// The refusals, one for each message.
void ProvokeBothMessages(DialogUser &user)
{
    PickEntries(user, "0", "0", nullptr, nullptr);
    user.Click(IDC_MAKE_DETERMINANT_1);
    PickEntries(user, nullptr, "1", nullptr, "");
    user.Click(IDC_MAKE_DETERMINANT_2);
}

QStringList TypicalResults()
{
    QStringList results;
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&results](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        results = AllFields(user);
    });
    return results;
}

// With the program's translation and Qt's own for the language installed, as the program
// installs them at start for a desktop in that language.
class InALanguage : public testing::TestWithParam<QString>
{
protected:
    InALanguage()
        : m_translations(QLatin1String(kProgramTranslations), QLocale(GetParam()))
    {
        m_translations.Install();
    }

    Translations m_translations;
};

class InItsLanguage : public InALanguage
{
protected:
    static void SetUpTestSuite() { s_english = new QStringList(TypicalResults()); }
    static void TearDownTestSuite() { delete s_english; }

    static const QStringList *s_english;
    const TranslationSource m_source{GetParam()};
};

const QStringList *InItsLanguage::s_english = nullptr;

TEST_P(InItsLanguage, ShowsEveryTextOfTheDialogInItsTranslationAndTheResultsAsInEnglish)
{
    ASSERT_TRUE(m_translations.Language().startsWith(GetParam())) << "no translation loaded";
    ASSERT_GT(m_source.Count(), 0) << "no translation source";
    ASSERT_FALSE(s_english->join(QString()).isEmpty());
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [this](DialogUser &user) {
        // The program's name is the same in every language.
        EXPECT_EQ(user.Window()->windowTitle(), "Mirel");
        for (const auto &[control, widget] : CaptionedControls(user.Window())) {
            ASSERT_NE(widget, nullptr) << control->text;
            EXPECT_EQ(TextOf(widget), m_source.Of(kMatrixDialogTemplate.context, control->text));
        }
        for (const AccessibleName &name : kMatrixDialogTemplate.accessibleNames) {
            const QWidget *control = user.Control<QWidget>(name.controlId);
            ASSERT_NE(control, nullptr) << name.controlId;
            EXPECT_EQ(
                control->accessibleName(), m_source.Of(kMatrixDialogTemplate.context, name.name));
        }
        // The residues are data, as are the results: the same texts as in English.
        EXPECT_EQ(user.Items(IDC_COMBO_A), QStringList({"0", "1", "-1", "2", "-2"}));
        EXPECT_EQ(user.Items(IDC_COMBO_D), QStringList({"", "0", "1", "-1", "2", "-2"}));
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(AllFields(user), *s_english);

        ProvokeBothMessages(user);
        ASSERT_EQ(user.Messages().size(), 2u);
        const char *messages[] = {kNoNonzeroTopEntry, kZeroNeedsItsDiagonal};
        for (std::size_t i = 0; i < 2; ++i) {
            const MessageSeen &seen = user.Messages()[i];
            EXPECT_EQ(seen.text, m_source.Of("CMatrixDlg", messages[i]));
            EXPECT_EQ(seen.buttons, QStringList{QtsOk(GetParam())});
            EXPECT_EQ(seen.caption, "dialog_test");
        }
    });
}

TEST_P(InItsLanguage, F1OpensTheHelpInItsLanguage)
{
    CMatrixApp app; // the real application object, with its help
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [this](DialogUser &user) {
        user.Press(Qt::Key_F1);
        const QTextBrowser *help = nullptr;
        for (const QDialog *window :
            user.Window()->findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
            if (window->isVisible() && window->findChild<QTextBrowser *>())
                help = window->findChild<QTextBrowser *>();
        }
        ASSERT_NE(help, nullptr);
        const QString text = help->toPlainText();
        // It quotes the messages, names the controls as the dialog shows them, and explains
        // the result texts, which are the same in every language.
        for (const QString &topic : {m_source.Of("CMatrixDlg", kNoNonzeroTopEntry),
                 m_source.Of("CMatrixDlg", kZeroNeedsItsDiagonal),
                 m_source.Of("MatrixDialog", "Calculate"),
                 m_source.Of("MatrixDialog", "Powers of A"),
                 m_source.Of("MatrixDialog", "Action On Vectors"), QStringLiteral("Error"),
                 QStringLiteral("rror"), QStringLiteral("->")})
            EXPECT_TRUE(text.contains(topic)) << topic.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("Make Determinant"))) << "the English help";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Translations, InItsLanguage, testing::ValuesIn(ShippedLanguages()), NameOf);

class FitsItsControls : public InALanguage
{
};

TEST_P(FitsItsControls, EveryCaptionTitleAndMessageAtTheDialogFont)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [this](DialogUser &user) {
        QString tightest;
        int least = INT_MAX;
        for (const auto &[control, widget] : CaptionedControls(user.Window())) {
            ASSERT_NE(widget, nullptr) << control->text;
            const int room = RoomLeftIn(widget);
            EXPECT_GE(room, 0) << "\"" << TextOf(widget).toStdString() << "\" is clipped by "
                               << -room << " pixels";
            if (room < least)
                std::tie(least, tightest) = std::make_pair(room, TextOf(widget));
        }
        ProvokeBothMessages(user);
        ASSERT_EQ(user.Messages().size(), 2u);
        for (const MessageSeen &seen : user.Messages()) {
            EXPECT_GE(seen.room, 0) << "\"" << seen.text.toStdString() << "\" or its button";
        }
        // A message box is as wide as its message needs: the form's controls are the tight ones.
        std::printf("%s: the tightest caption or title, \"%s\", has %d pixels left\n",
            qPrintable(GetParam()), qPrintable(tightest), least);
    });
}

QStringList EnglishAndShippedLanguages()
{
    return QStringList{QStringLiteral("en")} + ShippedLanguages();
}

INSTANTIATE_TEST_SUITE_P(
    Translations, FitsItsControls, testing::ValuesIn(EnglishAndShippedLanguages()), NameOf);

} // namespace
