// A dialog's form as data: its frame, its controls in tab order and the items of its lists.
#pragma once

#include <QtGlobal> // QT_TRANSLATE_NOOP, which marks a form's texts for translation

#include <span>

enum class ControlKind {
    Button,
    GroupBox,
    ComboBox,
    Edit, // a multi-line field
};

// The styles that change how a control behaves; sizes and positions are in dialog units.
enum ControlStyle : unsigned {
    WS_TABSTOP = 1u << 0,
    WS_BORDER = 1u << 1,
    BS_DEFPUSHBUTTON = 1u << 2,
    CBS_DROPDOWN = 1u << 3, // a list with an edit field; without it the user can only pick
    CBS_SORT = 1u << 4,
    ES_AUTOHSCROLL = 1u << 5,
    ES_READONLY = 1u << 6,
};

struct ControlTemplate
{
    int id; // -1 for a control no code refers to
    ControlKind kind;
    const char *text; // a button's or a group box's is translated, a field's is data
    int x, y, width, height;
    unsigned style;
};

// One text that the dialog's initialisation adds to one of its lists.
struct ListItem
{
    int listId;
    const char *text;
};

// What a screen reader says for a control whose text does not name it.
struct AccessibleName
{
    int controlId;
    const char *name;
};

struct DialogTemplate
{
    const char *caption; // the program's name, the same in every language
    // Button captions, group titles and accessible names are translated in this context, the
    // form's name; list items and field texts are data and stay as they are.
    const char *context;
    int width, height;
    const char *fontFace;
    int pointSize;
    bool fixedPitch; // where the face is missing, a fixed-pitch one stands in
    std::span<const ControlTemplate> controls;
    std::span<const ListItem> listItems; // in stored order; a sorted list collates them
    std::span<const AccessibleName> accessibleNames;
    // What a screen reader hears after a command: the new texts of the inputs, which hold what
    // the user sets up, or, where none changed, the groups of the results that follow from them.
    std::span<const int> inputs;
    std::span<const int> results;
};
