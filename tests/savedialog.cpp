#include "tests/savedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

void AnswerTheSaveDialog(const std::function<void()> &ask, const QString &path)
{
    // Qt's file dialog opens in the folder it last saved to, kept with its history in the
    // user's Qt settings: each test keeps its own, so that tests running side by side never
    // open in one another's folders, which they remove as they end, nor leave theirs with the
    // user.
    static const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    bool answered = false;
    // A repeating timer, since the dialog opens inside the save's own loop.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files || !files->isVisible() || answered)
            return;
        answered = true;
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        // As typed into its name field, then its Save button. selectFile would leave the field
        // as it is once the field has the keyboard, which on a busy machine it may have by now.
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr) << "the file dialog has no name field";
        name->setText(path);
        QMetaObject::invokeMethod(files, "accept");
    });
    watch.start();
    ask();
    watch.stop();
    EXPECT_TRUE(answered) << "no file dialog opened";
}
