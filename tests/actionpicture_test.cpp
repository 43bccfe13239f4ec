/*
 * Drives the real dialog as a user would and checks the picture window that belongs to it: opening
 * by F2 or a context menu, following later calculations, closing, speaking to a screen reader and
 * saving. Each test runs a CMatrixDlg with a function that works its controls, and reads the
 * results through the picture's View(), either as a model or as a drawing. The action fields have
 * to be filled by Calculate before the picture has arrows to show. One parameterised test covers
 * the cases the dialog can make; the others set up their own situation.
 */
#include "app/matrixdlg.h"

#include "app/picture/actionview.h"
#include "app/picture/actionwindow.h"
#include "res/resource.h"
#include "tests/actioncases.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"
#include "tests/savedialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// MenuEntry compares the whole text, so this must match the action's text exactly, case included.
constexpr char kMenuEntry[] = "Show the action as a picture";

// Null until the picture is first asked for. A picture closed with Esc is still found, since the
// tests expect F2 to bring back the same object; check isVisible() to learn whether it is open.
CActionWindow *PictureOf(const DialogUser &user)
{
    return user.Window()->findChild<CActionWindow *>();
}

// A = [[2, 1], [1, 1]], whose action is a 5-cycle and a fixed point.
void CalculateTheWorkedExample(DialogUser &user)
{
    // Making the matrix fills no action field; the picture has arrows only after Calculate.
    MakeTheTypicalMatrix(user);
    user.Click(IDC_CALCULATE);
}

// Presses F2 where the keyboard is in the dialog, and waits for the picture to have it.
CActionWindow *PressF2(DialogUser &user)
{
    user.Press(Qt::Key_F2);
    // Looked up after the key press, which may be what creates the window. Null goes back to the
    // caller, which has to assert on it.
    CActionWindow *picture = PictureOf(user);
    if (picture) {
        // An EXPECT, because a GoogleTest ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(picture));
    }
    return picture;
}

QStringList ImagesShown(const CActionWindow *picture)
{
    QStringList images;
    const CActionModel &model = picture->View()->Model();
    for (int point = 0; point < CActionModel::kPoints; ++point) {
        const int image = model.ImageOf(point);
        // An empty string keeps the place of a point without an arrow, so that later entries stay
        // at their own point's index.
        images << (image == CActionModel::kNoPoint ? QString() : CActionModel::Label(image));
    }
    return images;
}

// Brings a case's expected images into the form ImagesShown returns, with an empty string for
// nullptr, so that one comparison covers all the points.
QStringList ImagesOf(const ActionCase &c)
{
    QStringList images;
    for (const char *image : c.images)
        images << (image ? QString::fromUtf8(image) : QString());
    return images;
}

// The entries are picked before the button is pressed, as the determinant command works on them.
// Pass only cases the dialog can make: kNotMadeByTheDialog is not filtered out here and would be
// clicked as if it were a control's number.
void MakeTheMatrixOf(DialogUser &user, const ActionCase &c)
{
    PickEntries(user, c.a, c.b, c.c, c.d);
    if (c.determinantButton != kCalculateOnly)
        user.Click(c.determinantButton);
    user.Click(IDC_CALCULATE);
}

// Every case the dialog can make: its fields show the case's texts, and F2 pictures them.
class ActionPictureOfTheDialog : public testing::TestWithParam<ActionCase>
{
};

TEST_P(ActionPictureOfTheDialog, ShowsTheArrowsAndCyclesOfTheFields)
{
    const ActionCase &c = GetParam();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&c](DialogUser &user) {
        MakeTheMatrixOf(user, c);
        // The fields are compared first, so that a wrong calculation is not mistaken for a wrong
        // picture. A failed ASSERT leaves only this lambda, not the test function around it.
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(user.FieldText(kActionFields[i]), c.fields[i]) << "field " << i + 1;
        CActionWindow *picture = PressF2(user);
        ASSERT_NE(picture, nullptr) << "F2 opened no picture";
        EXPECT_EQ(picture->windowTitle(), "Action of A");
        EXPECT_EQ(ImagesShown(picture), ImagesOf(c));
        EXPECT_EQ(picture->View()->Model().CyclesLine(), c.cyclesLine);
        EXPECT_EQ(picture->View()->Model().Order(), c.order);
    });
}

std::vector<ActionCase> CasesTheDialogMakes()
{
    std::vector<ActionCase> cases;
    for (const ActionCase &c : kActionCases) {
        // Cases with kCalculateOnly stay in: they need no determinant button, but the dialog does
        // make them.
        if (c.determinantButton != kNotMadeByTheDialog)
            cases.push_back(c);
    }
    return cases;
}

// GoogleTest evaluates the generator after main has started, when kActionCases, defined in another
// source file, is already initialised. The case's name becomes part of the test's name, so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ActionPictureOfTheDialog, testing::ValuesIn(CasesTheDialogMakes()),
    [](const testing::TestParamInfo<ActionCase> &info) { return std::string(info.param.name); });

TEST(ActionPicture, NothingOfItExistsBeforeItIsAskedFor)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CalculateTheWorkedExample(user);
        // The list includes hidden widgets and those without a parent, so a picture made early but
        // not yet shown would be found as well.
        for (QWidget *widget : QApplication::allWidgets()) {
            EXPECT_EQ(qobject_cast<CActionWindow *>(widget), nullptr);
            EXPECT_EQ(qobject_cast<CActionView *>(widget), nullptr);
        }
    });
}

TEST(ActionPicture, BeforeAnyCalculateSaysSoInsteadOfDrawing)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user); // a determinant command alone fills no action field
        CActionWindow *picture = PressF2(user);
        ASSERT_NE(picture, nullptr);
        const CActionDrawing drawing = picture->View()->Drawing();
        // The message is the only text: no point's label is drawn with it.
        ASSERT_EQ(drawing.Texts().size(), 1u);
        EXPECT_EQ(
            drawing.Texts()[0].text, "Nothing calculated yet: press Calculate in the main window.");
        EXPECT_TRUE(drawing.ArrowOutlines().empty());
    });
}

TEST(ActionPicture, FollowsEachLaterCalculateWhileOpen)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CalculateTheWorkedExample(user);
        CActionWindow *picture = PressF2(user);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->View()->Model().Order(), 5);
        // The identity's bottom row, completed: the fields keep the last Calculate's actions
        // until Calculate runs again, and so does the picture.
        PickEntries(user, "1", "0", "0", nullptr);
        // With 1, 0 and 0 picked, the determinant 1*d - 0*0 is 1 for d = 1, which gives the
        // identity.
        user.Click(IDC_MAKE_DETERMINANT_1);
        EXPECT_EQ(picture->View()->Model().Order(), 5);
        user.Click(IDC_CALCULATE);
        // F2 is not pressed again before this, so Calculate itself has to pass the new fields on
        // to the open picture.
        EXPECT_EQ(picture->View()->Model().CyclesLine(), "Identity, order 1");
        EXPECT_TRUE(picture->isVisible());
    });
}

TEST(ActionPicture, F2OpensOrRaisesItAndEscClosesOnlyIt)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CalculateTheWorkedExample(user);
        user.TabTo(IDC_ACTION3); // F2 works from a field as from a button
        CActionWindow *picture = PressF2(user);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), picture->View());

        // Back in the dialog, F2 brings the same window to the front with the keyboard.
        user.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(user.Window()));
        EXPECT_EQ(PressF2(user), picture);
        // PictureOf returns a single window even if there are several, so the count is what rules
        // out a second one.
        EXPECT_EQ(user.Window()->findChildren<CActionWindow *>().size(), 1);

        user.PressOn(picture, Qt::Key_Tab); // to Save, where the keyboard stays till it closes
        user.PressOn(picture, Qt::Key_Escape);
        // Closing must hide the window and not delete it: this pointer is used again below and
        // compared with what the next F2 shows.
        EXPECT_FALSE(picture->isVisible());
        EXPECT_TRUE(user.Window()->isVisible());
        // The dialog gets the keyboard back, whether or not a window manager hands it back.
        ASSERT_TRUE(QTest::qWaitForWindowActive(user.Window()));
        // Opened again, it shows the fields as they are, with the keyboard on the picture.
        EXPECT_EQ(PressF2(user), picture);
        // The keyboard was on Save when the window closed, so opening it again has to move the
        // focus back to the picture.
        EXPECT_EQ(QApplication::focusWidget(), picture->View());
        EXPECT_EQ(picture->View()->Model().Order(), 5);
        user.PressOn(picture, Qt::Key_Escape);
        EXPECT_TRUE(user.Window()->isVisible());
    });
}

// The entry that opens the picture in a field's context menu, opened as a right click does;
// nullptr when the menu lacks it.
QAction *MenuEntry(QPlainTextEdit *field, QMenu **menu)
{
    // A text edit takes its mouse events through its viewport, so the position is in the
    // viewport's coordinates, and the event goes there too.
    const QPoint at = field->viewport()->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, field->viewport()->mapToGlobal(at));
    // sendEvent returns only when the handler has finished. The menu therefore has to open without
    // waiting for a choice, or the lookup below would not be reached while it is open.
    QApplication::sendEvent(field->viewport(), &click);
    *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // The caller can tell two failures apart: a null menu means none opened, while a menu with a
    // null result means it lacks the entry.
    if (!*menu)
        return nullptr;
    for (QAction *action : (*menu)->actions()) {
        if (action->text() == QLatin1String(kMenuEntry))
            return action;
    }
    return nullptr;
}

TEST(ActionPicture, EveryResultFieldsContextMenuOpensItAndShowsF2)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CalculateTheWorkedExample(user);
        for (int id : kOutputFields) {
            SCOPED_TRACE(id);
            QMenu *menu = nullptr;
            QAction *entry = MenuEntry(user.Control<QPlainTextEdit>(id), &menu);
            ASSERT_NE(menu, nullptr) << "no context menu opened";
            ASSERT_NE(entry, nullptr) << "the menu lacks \"" << kMenuEntry << "\"";
            EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F2));
            // The field's own entries stay, above it.
            EXPECT_FALSE(menu->actions().first()->text().isEmpty());
            // Closes this menu before the next field's is opened, so that the next lookup of the
            // active popup cannot find this one.
            QTest::keyClick(menu, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        // Opening the menus without choosing the entry must not create a picture.
        EXPECT_EQ(PictureOf(user), nullptr);

        QMenu *menu = nullptr;
        QAction *entry = MenuEntry(user.Control<QPlainTextEdit>(IDC_ACTION1), &menu);
        // Covers the menu as well: an entry is returned only when a menu was found.
        ASSERT_NE(entry, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QCoreApplication::processEvents();
        // Uses PictureOf because PressF2 would open the picture itself and hide an entry that does
        // nothing.
        CActionWindow *picture = PictureOf(user);
        ASSERT_NE(picture, nullptr) << "the menu entry opened no picture";
        EXPECT_TRUE(QTest::qWaitForWindowActive(picture));
        EXPECT_EQ(picture->View()->Model().Order(), 5);
    });
}

TEST(ActionPicture, TellsAScreenReaderTheCyclesAndWhereEachPointGoes)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        // Calculates from the entries the dialog starts with, before any pick or determinant
        // command; the description below expects no permutation from them.
        user.Click(IDC_CALCULATE);
        CActionWindow *picture = PressF2(user);
        ASSERT_NE(picture, nullptr);
        // Qt owns the interface, so it is not deleted here. It is fetched once and read again
        // after the second Calculate, so its description has to follow the fields and not stay as
        // it was when the picture opened.
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(picture->View());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->text(QAccessible::Name), "Picture of the action");
        EXPECT_TRUE(
            view->text(QAccessible::Description)
                .startsWith("Not a permutation: not every point goes to a point of the "
                            "line. (1, 0) goes to no point: its field shows 1 over Error. "))
            << view->text(QAccessible::Description).toStdString();
        EXPECT_TRUE(view->state().focused);

        CalculateTheWorkedExample(user);
        EXPECT_EQ(view->text(QAccessible::Description),
            "((1, 0) (1, -2) (0, 1) (1, 1) (1, -1)), order 5. (1, 0) goes to (1, -2). "
            "(0, 1) goes to (1, 1). (1, 1) goes to (1, -1). (1, 2) goes to (1, 2). "
            "(1, -2) goes to (0, 1). (1, -1) goes to (1, 0).");
    });
}

TEST(ActionPicture, SavesAsSvgAndPngAtTheWindowsSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&folder](DialogUser &user) {
        CalculateTheWorkedExample(user);
        CActionWindow *picture = PressF2(user);
        ASSERT_NE(picture, nullptr);
        picture->resize(520, 430); // resizable: the saved picture has the size it has now

        const QString svg = folder.filePath("action.svg");
        AnswerTheSaveDialog([&] { user.PressOn(picture, Qt::Key_S, Qt::ControlModifier); }, svg);
        QFile written(svg);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "Ctrl+S wrote no SVG";
        const QByteArray content = written.readAll();
        QXmlStreamReader xml(content);
        while (!xml.atEnd())
            xml.readNext();
        // The reader reports only errors it has reached, hence the loop over all the tokens; it
        // also ends at the first error, so a broken file cannot keep it going.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(content.contains("<title>Action of A</title>"));
        EXPECT_TRUE(content.contains("order 5"));
        QSvgRenderer renderer(content);
        EXPECT_TRUE(renderer.isValid());
        // The SVG is measured in the window's logical pixels, while the PNG below has the
        // screen's: at a device pixel ratio of 2 this window gives an image of 1040 by 860.
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 520, 430));

        const QString png = folder.filePath("action.png");
        // Searches by type alone, so a further push button in the window could be taken for Save.
        QPushButton *save = picture->findChild<QPushButton *>();
        ASSERT_NE(save, nullptr);
        AnswerTheSaveDialog([&] { QTest::mouseClick(save, Qt::LeftButton); }, png);
        const QImage image(png);
        ASSERT_FALSE(image.isNull()) << "the Save button wrote no PNG";
        EXPECT_EQ(image.size(), picture->size() * picture->devicePixelRatio());
        // A save that succeeds shows no message box.
        EXPECT_TRUE(user.Messages().empty());
    });
}

TEST(ActionPicture, AFailedOrRefusedSaveSaysWhyAndKeepsThePicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder that is a file: no picture can be written inside it.
    QFile notAFolder(folder.filePath("not-a-folder"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.write("kept");
    // Closing writes the content out, so that the comparison at the end reads what was on disk
    // before the saves.
    notAFolder.close();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&folder](DialogUser &user) {
        CalculateTheWorkedExample(user);
        CActionWindow *picture = PressF2(user);
        ASSERT_NE(picture, nullptr);
        const auto ctrlS = [&] { user.PressOn(picture, Qt::Key_S, Qt::ControlModifier); };

        // A path that leads through a plain file cannot be opened whatever rights the user has,
        // which a write-protected folder would not ensure.
        const QString inside = folder.filePath("not-a-folder/action.svg");
        AnswerTheSaveDialog(ctrlS, inside);
        // Stops here if there is no message, since the lines below read the first one.
        ASSERT_EQ(user.Messages().size(), 1u) << "a failed write said nothing";
        // The system's reason follows.
        const QString failed = "The picture could not be saved as " + inside + ": ";
        EXPECT_TRUE(user.Messages()[0].text.startsWith(failed))
            << user.Messages()[0].text.toStdString();
        // Only checks that some reason follows the colon, as its wording depends on the system.
        EXPECT_GT(user.Messages()[0].text.size(), failed.size());
        EXPECT_EQ(user.Messages()[0].icon, QMessageBox::Warning);

        const QString jpeg = folder.filePath("action.jpg");
        AnswerTheSaveDialog(ctrlS, jpeg);
        // The first message is still in the list, so the refusal is the second, at index 1.
        ASSERT_EQ(user.Messages().size(), 2u) << "a refused name said nothing";
        EXPECT_TRUE(user.Messages()[1].text.startsWith("The picture was not saved: " + jpeg))
            << user.Messages()[1].text.toStdString();
        // The refusal must leave no file behind, not even an empty one.
        EXPECT_FALSE(QFile::exists(jpeg));

        QFile kept(folder.filePath("not-a-folder"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The failed save must not have replaced or emptied the file that stood in its way.
        EXPECT_EQ(kept.readAll(), "kept");
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->View()->Model().Order(), 5);
    });
}

} // namespace
