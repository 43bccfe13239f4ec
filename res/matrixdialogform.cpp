#include "res/matrixdialogform.h"

#include "framework/cmdtarget.h"
#include "res/resource.h"

namespace {

using enum ControlKind;

constexpr unsigned kPushButton = WS_TABSTOP;
constexpr unsigned kPickList = CBS_SORT | WS_TABSTOP; // items only
constexpr unsigned kTypeList = CBS_DROPDOWN | CBS_SORT | WS_TABSTOP; // with an edit field
constexpr unsigned kOutput = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;

// In template order, which is also the tab order. Positions and sizes in dialog units; a
// list's height is its height when dropped down.
constexpr ControlTemplate kControls[] = {
    {IDOK,                        Button,   "Done",                263, 236, 50, 14,  BS_DEFPUSHBUTTON | WS_TABSTOP},
    {-1,                          GroupBox, "Matrix A",            7,   7,   88, 173, 0                            },
    {IDC_COMBO_A,                 ComboBox, "",                    7,   19,  44, 75,  kPickList                    },
    {IDC_COMBO_B,                 ComboBox, "",                    50,  19,  44, 69,  kPickList                    },
    {IDC_COMBO_D,                 ComboBox, "",                    49,  32,  44, 70,  kTypeList                    },
    {IDC_MAKE_DETERMINANT_1,      Button,   "Make Determinant 1",  11,  55,  80, 14,  kPushButton                  },
    {IDC_CALCULATE,               Button,   "Calculate",           24,  160, 50, 14,  kPushButton                  },
    {-1,                          GroupBox, "Powers of A",         265, 7,   48, 231, 0                            },
    {IDC_POWER1,                  Edit,     "",                    267, 17,  40, 33,  kOutput                      },
    {IDC_POWER2,                  Edit,     "",                    268, 53,  40, 33,  kOutput                      },
    {IDC_POWER3,                  Edit,     "",                    268, 88,  40, 33,  kOutput                      },
    {IDC_POWER4,                  Edit,     "",                    267, 124, 40, 33,  kOutput                      },
    {IDC_POWER5,                  Edit,     "",                    267, 161, 40, 33,  kOutput                      },
    {-1,                          GroupBox, "Action On Vectors",   188, 7,   76, 221, 0                            },
    {IDC_ACTION1,                 Edit,     "",                    190, 17,  71, 33,  kOutput                      },
    {IDC_ACTION2,                 Edit,     "",                    190, 53,  71, 33,  kOutput                      },
    {IDC_ACTION3,                 Edit,     "",                    190, 88,  71, 33,  kOutput                      },
    {IDC_ACTION4,                 Edit,     "",                    190, 124, 71, 33,  kOutput                      },
    {IDC_ACTION5,                 Edit,     "",                    190, 161, 71, 33,  kOutput                      },
    {IDC_COMBO_C,                 ComboBox, "",                    7,   32,  44, 71,  kTypeList                    },
    {IDC_POWER6,                  Edit,     "",                    267, 194, 40, 33,  kOutput                      },
    {IDC_ACTION6,                 Edit,     "",                    190, 194, 71, 33,  kOutput                      },
    {IDC_MAKE_DETERMINANT_2,      Button,   "Make Determinant 2",  11,  82,  80, 14,  kPushButton                  },
    {IDC_MAKE_DETERMINANT_MINUS1, Button,   "Make Determinant -1", 11,  109, 80, 14,  kPushButton                  },
    {IDC_MAKE_DETERMINANT_MINUS2, Button,   "Make Determinant -2", 11,  136, 80, 14,  kPushButton                  },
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

// Buttons and group boxes are named by their text; lists and fields are named here.
constexpr AccessibleName kAccessibleNames[] = {
    {IDC_COMBO_A, "A, top left"      },
    {IDC_COMBO_B, "A, top right"     },
    {IDC_COMBO_C, "A, bottom left"   },
    {IDC_COMBO_D, "A, bottom right"  },
    {IDC_POWER1,  "A"                },
    {IDC_POWER2,  "A squared"        },
    {IDC_POWER3,  "A cubed"          },
    {IDC_POWER4,  "A to the fourth"  },
    {IDC_POWER5,  "A to the fifth"   },
    {IDC_POWER6,  "A to the sixth"   },
    {IDC_ACTION1, "Action on (1, 0)" },
    {IDC_ACTION2, "Action on (0, 1)" },
    {IDC_ACTION3, "Action on (1, 1)" },
    {IDC_ACTION4, "Action on (1, 2)" },
    {IDC_ACTION5, "Action on (1, -2)"},
    {IDC_ACTION6, "Action on (1, -1)"},
};

// The entries are the news after a command; the results, which follow from them, are named
// by their groups only where no entry changed.
constexpr int kInputs[] = {IDC_COMBO_A, IDC_COMBO_B, IDC_COMBO_C, IDC_COMBO_D};
constexpr int kResults[] = {IDC_POWER1, IDC_POWER2, IDC_POWER3, IDC_POWER4, IDC_POWER5, IDC_POWER6,
    IDC_ACTION1, IDC_ACTION2, IDC_ACTION3, IDC_ACTION4, IDC_ACTION5, IDC_ACTION6};

} // namespace

const DialogTemplate kMatrixDialogTemplate = {
    .caption = "Mirel",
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
