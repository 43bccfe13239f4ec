#include "res/matrixdialogform.h"

#include "framework/cmdtarget.h"
#include "res/resource.h"

namespace {

using enum ControlKind;

constexpr unsigned kPushButton = WS_TABSTOP;
constexpr unsigned kPickList = CBS_SORT | WS_TABSTOP; // items only
constexpr unsigned kTypeList = CBS_DROPDOWN | CBS_SORT | WS_TABSTOP; // with an edit field
constexpr unsigned kOutput = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;

// What the buttons and group boxes say, translated where the form is shown.
//: Button that closes the window and ends the program; it must fit a button 50 dialog units wide
//: (12 characters of the fixed-pitch font, a Chinese character taking two).
constexpr char kDone[] = QT_TRANSLATE_NOOP("MatrixDialog", "Done");
//: Title of the group that holds the four entry lists of the matrix A; it must fit a box 88 dialog
//: units wide (22 characters).
constexpr char kMatrixA[] = QT_TRANSLATE_NOOP("MatrixDialog", "Matrix A");
//: Button that completes the bottom row of A so that det A is 1; it must fit a button 80 dialog
//: units wide (19 characters). Keep the number 1 as it is.
constexpr char kMakeDeterminant1[] = QT_TRANSLATE_NOOP("MatrixDialog", "Make Determinant 1");
//: Button that shows the powers of A and its action on the six points; it must fit a button 50
//: dialog units wide (12 characters).
constexpr char kCalculate[] = QT_TRANSLATE_NOOP("MatrixDialog", "Calculate");
//: Title of the column of fields showing A, A squared, ..., A to the sixth; it must fit a box 48
//: dialog units wide (12 characters).
constexpr char kPowersOfA[] = QT_TRANSLATE_NOOP("MatrixDialog", "Powers of A");
//: Title of the column of fields showing how A moves the six points of the projective line modulo
//: 5, each as vector -> image -> normal form; it must fit a box 76 dialog units wide (19
//: characters).
constexpr char kActionOnVectors[] = QT_TRANSLATE_NOOP("MatrixDialog", "Action On Vectors");
//: Button that completes the bottom row of A so that det A is 2; it must fit a button 80 dialog
//: units wide (19 characters). Keep the number 2 as it is.
constexpr char kMakeDeterminant2[] = QT_TRANSLATE_NOOP("MatrixDialog", "Make Determinant 2");
//: Button that completes the bottom row of A so that det A is -1; it must fit a button 80 dialog
//: units wide (19 characters). Keep -1 as it is.
constexpr char kMakeDeterminantMinus1[] = QT_TRANSLATE_NOOP("MatrixDialog", "Make Determinant -1");
//: Button that completes the bottom row of A so that det A is -2; it must fit a button 80 dialog
//: units wide (19 characters). Keep -2 as it is.
constexpr char kMakeDeterminantMinus2[] = QT_TRANSLATE_NOOP("MatrixDialog", "Make Determinant -2");

// In template order, which is also the tab order. Positions and sizes in dialog units; a
// list's height is its height when dropped down.
constexpr ControlTemplate kControls[] = {
    {IDOK,                        Button,   kDone,                  263, 236, 50, 14,  BS_DEFPUSHBUTTON | WS_TABSTOP},
    {-1,                          GroupBox, kMatrixA,               7,   7,   88, 173, 0                            },
    {IDC_COMBO_A,                 ComboBox, "",                     7,   19,  44, 75,  kPickList                    },
    {IDC_COMBO_B,                 ComboBox, "",                     50,  19,  44, 69,  kPickList                    },
    {IDC_COMBO_D,                 ComboBox, "",                     49,  32,  44, 70,  kTypeList                    },
    {IDC_MAKE_DETERMINANT_1,      Button,   kMakeDeterminant1,      11,  55,  80, 14,  kPushButton                  },
    {IDC_CALCULATE,               Button,   kCalculate,             24,  160, 50, 14,  kPushButton                  },
    {-1,                          GroupBox, kPowersOfA,             265, 7,   48, 231, 0                            },
    {IDC_POWER1,                  Edit,     "",                     267, 17,  40, 33,  kOutput                      },
    {IDC_POWER2,                  Edit,     "",                     268, 53,  40, 33,  kOutput                      },
    {IDC_POWER3,                  Edit,     "",                     268, 88,  40, 33,  kOutput                      },
    {IDC_POWER4,                  Edit,     "",                     267, 124, 40, 33,  kOutput                      },
    {IDC_POWER5,                  Edit,     "",                     267, 161, 40, 33,  kOutput                      },
    {-1,                          GroupBox, kActionOnVectors,       188, 7,   76, 221, 0                            },
    {IDC_ACTION1,                 Edit,     "",                     190, 17,  71, 33,  kOutput                      },
    {IDC_ACTION2,                 Edit,     "",                     190, 53,  71, 33,  kOutput                      },
    {IDC_ACTION3,                 Edit,     "",                     190, 88,  71, 33,  kOutput                      },
    {IDC_ACTION4,                 Edit,     "",                     190, 124, 71, 33,  kOutput                      },
    {IDC_ACTION5,                 Edit,     "",                     190, 161, 71, 33,  kOutput                      },
    {IDC_COMBO_C,                 ComboBox, "",                     7,   32,  44, 71,  kTypeList                    },
    {IDC_POWER6,                  Edit,     "",                     267, 194, 40, 33,  kOutput                      },
    {IDC_ACTION6,                 Edit,     "",                     190, 194, 71, 33,  kOutput                      },
    {IDC_MAKE_DETERMINANT_2,      Button,   kMakeDeterminant2,      11,  82,  80, 14,  kPushButton                  },
    {IDC_MAKE_DETERMINANT_MINUS1, Button,   kMakeDeterminantMinus1, 11,  109, 80, 14,  kPushButton                  },
    {IDC_MAKE_DETERMINANT_MINUS2, Button,   kMakeDeterminantMinus2, 11,  136, 80, 14,  kPushButton                  },
};

// In stored order; the sorted lists show them collated. The empty item of the bottom lists
// stands for an entry not given.
constexpr ListItem kListItems[] = {
    {IDC_COMBO_A, "0" },
    {IDC_COMBO_A, "1" },
    {IDC_COMBO_A, "2" },
    {IDC_COMBO_A, "-2"},
    {IDC_COMBO_A, "-1"},
    {IDC_COMBO_B, "0" },
    {IDC_COMBO_B, "1" },
    {IDC_COMBO_B, "2" },
    {IDC_COMBO_B, "-2"},
    {IDC_COMBO_B, "-1"},
    {IDC_COMBO_D, ""  },
    {IDC_COMBO_D, "0" },
    {IDC_COMBO_D, "1" },
    {IDC_COMBO_D, "2" },
    {IDC_COMBO_D, "-2"},
    {IDC_COMBO_D, "-1"},
    {IDC_COMBO_C, ""  },
    {IDC_COMBO_C, "0" },
    {IDC_COMBO_C, "1" },
    {IDC_COMBO_C, "2" },
    {IDC_COMBO_C, "-2"},
    {IDC_COMBO_C, "-1"},
};

// Buttons and group boxes are named by their text; lists and fields are named here. Every
// name is translated where it is given.
constexpr AccessibleName kAccessibleNames[] = {
  //: What a screen reader says for the list of the top left entry of the matrix A. Not shown.
    {IDC_COMBO_A, QT_TRANSLATE_NOOP("MatrixDialog", "A, top left")      },
 //: What a screen reader says for the list of the top right entry of the matrix A. Not shown.
    {IDC_COMBO_B, QT_TRANSLATE_NOOP("MatrixDialog", "A, top right")     },
 //: What a screen reader says for the list of the bottom left entry of the matrix A. Not shown.
    {IDC_COMBO_C, QT_TRANSLATE_NOOP("MatrixDialog", "A, bottom left")   },
 //: What a screen reader says for the list of the bottom right entry of the matrix A. Not shown.
    {IDC_COMBO_D, QT_TRANSLATE_NOOP("MatrixDialog", "A, bottom right")  },
 //: What a screen reader says for the field that shows the matrix A itself. Not shown.
    {IDC_POWER1,  QT_TRANSLATE_NOOP("MatrixDialog", "A")                },
 //: What a screen reader says for the field that shows A to the power 2. Not shown.
    {IDC_POWER2,  QT_TRANSLATE_NOOP("MatrixDialog", "A squared")        },
 //: What a screen reader says for the field that shows A to the power 3. Not shown.
    {IDC_POWER3,  QT_TRANSLATE_NOOP("MatrixDialog", "A cubed")          },
 //: What a screen reader says for the field that shows A to the power 4. Not shown.
    {IDC_POWER4,  QT_TRANSLATE_NOOP("MatrixDialog", "A to the fourth")  },
 //: What a screen reader says for the field that shows A to the power 5. Not shown.
    {IDC_POWER5,  QT_TRANSLATE_NOOP("MatrixDialog", "A to the fifth")   },
 //: What a screen reader says for the field that shows A to the power 6. Not shown.
    {IDC_POWER6,  QT_TRANSLATE_NOOP("MatrixDialog", "A to the sixth")   },
 //: What a screen reader says for the field that shows the image under A of the vector (1, 0), a
  //: point of the projective line modulo 5. Not shown; keep (1, 0) as it is.
    {IDC_ACTION1, QT_TRANSLATE_NOOP("MatrixDialog", "Action on (1, 0)") },
 //: What a screen reader says for the field that shows the image under A of the vector (0, 1), a
  //: point of the projective line modulo 5. Not shown; keep (0, 1) as it is.
    {IDC_ACTION2, QT_TRANSLATE_NOOP("MatrixDialog", "Action on (0, 1)") },
 //: What a screen reader says for the field that shows the image under A of the vector (1, 1), a
  //: point of the projective line modulo 5. Not shown; keep (1, 1) as it is.
    {IDC_ACTION3, QT_TRANSLATE_NOOP("MatrixDialog", "Action on (1, 1)") },
 //: What a screen reader says for the field that shows the image under A of the vector (1, 2), a
  //: point of the projective line modulo 5. Not shown; keep (1, 2) as it is.
    {IDC_ACTION4, QT_TRANSLATE_NOOP("MatrixDialog", "Action on (1, 2)") },
 //: What a screen reader says for the field that shows the image under A of the vector (1, -2),
  //: a point of the projective line modulo 5. Not shown; keep (1, -2) as it is.
    {IDC_ACTION5, QT_TRANSLATE_NOOP("MatrixDialog", "Action on (1, -2)")},
 //: What a screen reader says for the field that shows the image under A of the vector (1, -1),
  //: a point of the projective line modulo 5. Not shown; keep (1, -1) as it is.
    {IDC_ACTION6, QT_TRANSLATE_NOOP("MatrixDialog", "Action on (1, -1)")},
};

// The entries are the news after a command; the results, which follow from them, are named
// by their groups only where no entry changed.
constexpr int kInputs[] = {IDC_COMBO_A, IDC_COMBO_B, IDC_COMBO_C, IDC_COMBO_D};
constexpr int kResults[] = {IDC_POWER1, IDC_POWER2, IDC_POWER3, IDC_POWER4, IDC_POWER5, IDC_POWER6,
    IDC_ACTION1, IDC_ACTION2, IDC_ACTION3, IDC_ACTION4, IDC_ACTION5, IDC_ACTION6};

} // namespace

const DialogTemplate kMatrixDialogTemplate = {
    .caption = "Mirel",
    .context = "MatrixDialog",
    .width = 320,
    .height = 257,
    .fontFace = "Courier New",
    .pointSize = 12,
    .fixedPitch = true, // the results line their columns up with blanks
    .controls = kControls,
    .listItems = kListItems,
    .accessibleNames = kAccessibleNames,
    .inputs = kInputs,
    .results = kResults,
};
