#include "res/matrixdialogcommands.h"

#include "res/resource.h"

#include <QtGlobal>

namespace {

constexpr Accelerator kAccelerators[] = {
    {VK_F2, ID_SHOW_ACTION_PICTURE},
};

constexpr MenuItem kFieldMenu[] = {
  //: Entry of a result field's context menu: opens a window that draws the six points of the
  //: projective line modulo 5 with an arrow from each to its image under the matrix A.
    {ID_SHOW_ACTION_PICTURE, QT_TRANSLATE_NOOP("MatrixDialog", "Show the action as a picture")},
};

} // namespace

const std::span<const Accelerator> kMatrixDialogAccelerators = kAccelerators;
const std::span<const MenuItem> kResultFieldMenu = kFieldMenu;
