#include "app/picture/actionwindow.h"

#include "app/picture/actionview.h"
#include "framework/messagebox.h"
#include "framework/text.h"
#include "framework/widgets/bringtofront.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>

namespace {

constexpr char kDefaultName[] = "action-of-A.svg";

} // namespace

CActionWindow::CActionWindow(QWidget *owner)
    : QDialog(owner)
    // The points are written as the dialog's fields write them, in its font of fixed pitch.
    , m_view(new CActionView(
          owner ? owner->font() : QFontDatabase::systemFont(QFontDatabase::FixedFont), this))
{
    //: Title of the window that draws where the matrix A sends the six points.
    setWindowTitle(tr("Action of A"));
    //: Button that saves the picture as SVG or PNG; it opens a file dialog.
    auto *save = new QPushButton(tr("&Save…"), this);
    //: Tooltip of the Save button; %1 is its key, such as Ctrl+S.
    save->setToolTip(tr("Save the picture as SVG or PNG (%1)")
                         .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    // Enter on the picture saves nothing.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &CActionWindow::Save);
    connect(
        new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &CActionWindow::Save);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    setMinimumSize(260, 300);
    resize(460, 500);
    // The dialog gets the keyboard back as the picture closes, even where no window manager
    // hands it back.
    if (owner)
        connect(this, &QDialog::finished, owner, [owner] { owner->activateWindow(); });
}

void CActionWindow::ShowAction(const CActionModel::FieldTexts &fieldTexts)
{
    m_view->SetModel(CActionModel(fieldTexts));
}

void CActionWindow::Open()
{
    BringToFront(this);
    m_view->setFocus(Qt::OtherFocusReason);
}

void CActionWindow::Save()
{
    //: Title of the file dialog that saves the picture.
    QFileDialog dialog(this, tr("Save the picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    //: A kind of file in the save dialog.
    const QString svg = tr("SVG image") + QStringLiteral(" (*.svg)");
    //: A kind of file in the save dialog.
    const QString png = tr("PNG image") + QStringLiteral(" (*.png)");
    dialog.setNameFilters({svg, png});
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, png](const QString &filter) {
        dialog.setDefaultSuffix(filter == png ? QStringLiteral("png") : QStringLiteral("svg"));
    });
    dialog.selectFile(QLatin1String(kDefaultName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A failed write leaves the picture here and any file of that name as it was.
    if (const QString why = Write(dialog.selectedFiles().constFirst()); !why.isEmpty())
        AfxMessageBox(this, FromQString(why));
}

QString CActionWindow::Write(const QString &path) const
{
    const QString kind = QFileInfo(path).suffix().toLower();
    if (kind != QLatin1String("svg") && kind != QLatin1String("png"))
        //: Message when the file name chosen for the picture has another ending; %1 is the
        //: file's path.
        return tr("The picture was not saved: %1 ends in neither .svg nor .png, the two kinds "
                  "of picture that can be saved.")
            .arg(path);
    // Written beside the file and put in its place only when whole.
    QSaveFile file(path);
    //: Message when the picture cannot be written; %1 is the file's path, %2 the system's
    //: reason, such as "Permission denied".
    const QString failed = tr("The picture could not be saved as %1: %2");
    if (!file.open(QIODevice::WriteOnly))
        return failed.arg(path, file.errorString());
    const QSize size = this->size();
    const QPalette palette = m_view->palette();
    if (kind == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        // A pixel of the window is a pixel of the SVG, as CSS counts them: 96 to the inch.
        svg.setResolution(96);
        svg.setTitle(windowTitle());
        svg.setDescription(m_view->Model().Description());
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(), size), palette.color(QPalette::Base));
        m_view->Drawing(size).Paint(painter, palette);
    } else {
        // As many pixels as the window covers on the screen.
        const qreal ratio = devicePixelRatioF();
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(palette.color(QPalette::Base));
        {
            QPainter painter(&image);
            m_view->Drawing(size).Paint(painter, palette);
        }
        QImageWriter writer(&file, "png");
        if (!writer.write(image))
            return failed.arg(path, writer.errorString());
    }
    if (!file.commit())
        return failed.arg(path, file.errorString());
    return {};
}
